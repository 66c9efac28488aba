/*
 * Loads the save file and replaces it through a checked temporary file. Both save calls end in
 * writeChecked, which reports a failure by throwing; save turns that into a log line and false.
 * load sends a read or decode failure to setAside, and when the file cannot be moved, _protected
 * makes later saves refuse. So load has to run before the first save for a damaged file to be
 * noticed.
 */
#include "game/model/SaveFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "game/model/SaveFormat.h"

namespace game {

namespace {

constexpr int MAX_SET_ASIDE_NAMES = 1000;  // tries at an unused name for a damaged file

std::string systemError() {
    return std::strerror(errno);
}

/// Closes the descriptor unless it was handed on.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

}  // namespace

int SaveFile::Disk::create(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

long SaveFile::Disk::write(int fd, const std::uint8_t* data, std::size_t size) {
    return ::write(fd, data, size);
}

int SaveFile::Disk::sync(int fd) {
    return ::fsync(fd);
}

int SaveFile::Disk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str());
}

SaveFile::SaveFile(std::filesystem::path path, std::shared_ptr<Disk> disk)
    : _path(std::move(path)), _disk(std::move(disk)) {}

std::filesystem::path SaveFile::temporaryPath() const {
    std::filesystem::path temporary = _path;
    temporary += ".tmp";
    return temporary;
}

SaveFile::Loaded SaveFile::load() {
    std::error_code error;
    // A missing file is Outcome::None, so a first run does not count as damage.
    if (!std::filesystem::exists(_path, error)) {
        return {};
    }
    try {
        engine::Bytes bytes = engine::readFile(_path);
        return {Outcome::Loaded, SaveFormat::decode(bytes), {}};
    } catch (const std::exception& failure) {
        setAside(failure.what());
        return {Outcome::Damaged, nullptr, failure.what()};
    }
}

void SaveFile::setAside(const std::string& error) {
    for (int n = 1; n <= MAX_SET_ASIDE_NAMES; ++n) {
        std::filesystem::path aside = _path;
        aside += ".damaged-" + std::to_string(n);
        std::error_code taken;
        // A rename would replace an existing file, so a name is used only when it is known to be
        // free; a failed check counts as taken.
        if (std::filesystem::exists(aside, taken) || taken) {
            continue;
        }
        if (_disk->rename(_path, aside) == 0) {
            engine::log("[GameModel] A damaged save was moved aside as {} ({})", aside.string(), error);
            return;
        }
        break;
    }
    // Reached when the rename fails or all 1000 names are taken; nothing here clears the flag
    // again.
    _protected = true;
    engine::log("[GameModel] A damaged save could not be moved aside ({}): {} is kept, and nothing is saved over it",
                systemError(), _path.string());
}

bool SaveFile::save(const SaveData& root) {
    return save(SaveFormat::encode(root));
}

bool SaveFile::save(std::span<const std::uint8_t> bytes) {
    if (_protected) {
        engine::log("[GameModel] Not saving over the damaged save {}", _path.string());
        return false;
    }
    try {
        writeChecked(bytes);
        return true;
    } catch (const std::exception& failure) {
        engine::log("[GameModel] Error Saving: {} (the last save is kept)", failure.what());
        return false;
    }
}

void SaveFile::writeChecked(std::span<const std::uint8_t> bytes) {
    const std::string name = _path.string();
    if (const std::filesystem::path folder = _path.parent_path(); !folder.empty()) {
        engine::makeFolders(folder);
    }
    const std::filesystem::path temporary = temporaryPath();
    try {
        // Declared inside the try block, so an exception closes the file before the handler
        // deletes it.
        Descriptor fd{_disk->create(temporary)};
        if (fd.fd < 0) {
            throw engine::FileError(name, "cannot create the temporary file: " + systemError());
        }
        // A write may take only a part: of 100 bytes the first call may store 60, and the next
        // starts at 60 with 40 left.
        for (std::size_t done = 0; done < bytes.size();) {
            long written = _disk->write(fd.fd, bytes.data() + done, bytes.size() - done);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            // Zero counts as a failure too, since a write that never advances would loop forever.
            if (written <= 0) {
                throw engine::FileError(name, "cannot write: " + systemError());
            }
            done += static_cast<std::size_t>(written);
        }
        // Flushed before the rename, or a power cut could leave the final name on data that never
        // reached the disk.
        if (_disk->sync(fd.fd) != 0) {
            throw engine::FileError(name, "cannot flush: " + systemError());
        }
        // The descriptor is taken from its owner first, so a failing close is not repeated by the
        // destructor on a number that may be in use again.
        const int closing = std::exchange(fd.fd, -1);
        if (::close(closing) != 0) {
            throw engine::FileError(name, "cannot close: " + systemError());
        }
        engine::Bytes written = engine::readFile(temporary);
        // The four-iterator form also compares the lengths, so a truncated file fails.
        if (!std::equal(written.begin(), written.end(), bytes.begin(), bytes.end())) {
            throw engine::FileError(name, "the written save reads back different");
        }
        if (_disk->rename(temporary, _path) != 0) {
            throw engine::FileError(name, "cannot replace: " + systemError());
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Makes the rename itself durable.
    Descriptor folder{
        ::open(_path.parent_path().empty() ? "." : _path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // The new save is already in place, so a failure here is not reported.
    if (folder.fd >= 0) {
        ::fsync(folder.fd);
    }
}

}  // namespace game
