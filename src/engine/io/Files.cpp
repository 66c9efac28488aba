/*
 * Reads, writes and lists files on a POSIX system, reporting failed reads and writes as a
 * FileError that names the path. Reading loads a whole file after checking its size. Writing goes
 * through a temporary file beside the target, which is flushed, closed and then renamed over it,
 * so a reader finds either the old content or the new and not a mix. The text functions are thin
 * layers over the byte ones.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace engine {

namespace {

constexpr std::uintmax_t MAX_FILE_SIZE = std::uintmax_t{1} << 31;  // in bytes; no asset or save comes near it

// Must run straight after the failing call, before anything else can change errno.
std::string systemError() {
    return std::strerror(errno);
}

/// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // A failed close goes unreported here, so writeFile closes its descriptor itself to learn of
    // one.
    ~Descriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    int get() const { return _fd; }
    int release() { return std::exchange(_fd, -1); }

private:
    int _fd;
};

// Staying in the same folder keeps the rename within one file system. The process id and the
// counter keep writers apart: save.dat gives save.dat.tmp1234-0, then save.dat.tmp1234-1.
std::filesystem::path temporaryBeside(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = path;
    temporary += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temporary;
}

void writeAll(int fd, std::span<const std::uint8_t> bytes, const std::string& path) {
    std::size_t done = 0;
    // One write may take fewer bytes than asked, so the loop continues after those taken; a call
    // interrupted by a signal is simply repeated.
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FileError(path, "cannot write: " + systemError());
        }
        done += static_cast<std::size_t>(written);
    }
}

void syncFolder(const std::filesystem::path& folder) {
    // Makes the rename itself durable; a folder that cannot be opened for this still holds the file.
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) {
        ::fsync(fd.get());
    }
}

}  // namespace

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FileError(path.string(), fileExists(path) ? "cannot open" : "no such file");
    }
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MAX_FILE_SIZE) {
        throw FileError(path.string(), error ? "cannot read its size" : "too large");
    }
    Bytes bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Fewer bytes than the size promised, as when the file shrank in between, is an error; bytes
    // appended since then are not read.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        throw FileError(path.string(), "cannot read");
    }
    return bytes;
}

std::string readText(const std::filesystem::path& path) {
    Bytes bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const std::string name = path.string();
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        makeFolders(folder);
    }
    const std::filesystem::path temporary = temporaryBeside(path);
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        throw FileError(name, "cannot create: " + systemError());
    }
    // A failure up to and including the rename removes the temporary file and leaves the target's
    // content as it was. The message is built before unlink can change errno.
    try {
        writeAll(fd.get(), bytes, name);
        if (::fsync(fd.get()) != 0) {
            throw FileError(name, "cannot flush: " + systemError());
        }
        // release() gives up ownership first, so the destructor does not close the same number
        // again, which by then could belong to another thread's file.
        if (::close(fd.release()) != 0) {
            throw FileError(name, "cannot close: " + systemError());
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            throw FileError(name, "cannot replace: " + systemError());
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    syncFolder(folder);
}

void writeText(const std::filesystem::path& path, std::string_view text) {
    writeFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool fileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool folderExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::vector<std::string> listFolder(const std::filesystem::path& path) {
    std::error_code error;
    std::vector<std::string> names;
    // A failed step sets the error and ends the loop, and the check below then throws instead of
    // returning a partial list.
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    if (error) {
        throw FileError(path.string(), "cannot list: " + error.message());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void makeFolders(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // A folder that already exists passes. The second test catches a path that is still no folder
    // although no error was reported.
    if (error || !folderExists(path)) {
        throw FileError(path.string(), "cannot make the folder: " + (error ? error.message() : "a file is there"));
    }
}

}  // namespace engine
