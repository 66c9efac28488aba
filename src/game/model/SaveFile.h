#pragma once
/// The file `saves.dat`, written so that a save is never lost: the new save goes to a temporary file beside it,
/// reaches the disk, is read back and checked, and only then takes the old one's place. A kill at any moment leaves
/// the old save or the new one. A file that cannot be read, or holds no save, is never written over: it is moved
/// aside under an unused name, and when even that fails, the store leaves it alone for the rest of the run.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/io/Files.h"
#include "game/model/SaveData.h"

namespace game {

class SaveFile {
public:
    /// The system calls that a save makes, so that a test can fail them as a full disk or a read-only folder does.
    /// Each returns what the system call returns and sets errno.
    class Disk {
    public:
        virtual ~Disk() = default;
        virtual int create(const std::filesystem::path& path);
        virtual long write(int fd, const std::uint8_t* data, std::size_t size);
        virtual int sync(int fd);
        virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
    };

    explicit SaveFile(std::filesystem::path path, std::shared_ptr<Disk> disk = std::make_shared<Disk>());

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path temporaryPath() const;

    enum class Outcome { None, Loaded, Damaged };
    struct Loaded {
        Outcome outcome = Outcome::None;
        std::shared_ptr<SaveData> root;  // when loaded
        std::string error;               // when damaged
    };
    /// The root in the file. A damaged file is moved aside first (or, failing that, protected from later saves).
    Loaded load();

    /// Writes the root; a failure is logged and leaves the old file as it was. Returns whether the save landed.
    bool save(const SaveData& root);
    bool save(std::span<const std::uint8_t> bytes);

    /// Whether a damaged file that could not be moved aside keeps the saves from this file.
    bool isProtected() const { return _protected; }

private:
    void setAside(const std::string& error);
    void writeChecked(std::span<const std::uint8_t> bytes);

    std::filesystem::path _path;
    std::shared_ptr<Disk> _disk;
    bool _protected = false;
};

}  // namespace game
