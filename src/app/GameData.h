#pragma once
/// The game's data documents read at start-up: the tuning, the units and the shop's catalogue, from the data cache
/// of the application folder (or loose files beside it, which win).

#include <filesystem>

namespace app {

class GameData {
public:
    GameData() = delete;

    /// Throws a FileError naming the document or the cache that is missing or damaged.
    static void read(const std::filesystem::path& applicationFolder);
};

}  // namespace app
