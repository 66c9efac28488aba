#pragma once
/// The two folders the program reads and writes: the application folder (the program with its assets, data and
/// strings, read-only) and the storage folder (saves, settings and the error log). The host finds them at start
/// and sets them here; nothing looks at the working directory.

#include <filesystem>

namespace engine {

struct Paths {
    std::filesystem::path application;
    std::filesystem::path storage;

    /// The folders set at start; both empty before.
    static const Paths& get();
    static void set(Paths paths);
};

}  // namespace engine
