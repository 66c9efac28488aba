#pragma once
/// The store of every character's animation sets, loaded once at start-up from the prepared cache that holds
/// them in both definitions; only the sets of the definition in use are kept. Clips are made from it by name,
/// and every clip of one name shares its set.
///
/// A missing or damaged cache never leaves the game waiting: every load answers, with the sets or with an error
/// that names the file.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/io/Loader.h"
#include "spriter/AnimationValues.h"

namespace spriter {

class SpriterClips {
public:
    SpriterClips() = default;
    SpriterClips(const SpriterClips&) = delete;
    SpriterClips& operator=(const SpriterClips&) = delete;
    /// A background load still under way delivers nothing more.
    ~SpriterClips();

    /// Where the application folder keeps the cache.
    static constexpr const char* CACHE_FILE = "assets/spriter/scmlCache.bin";

    /// After a background load: exactly one of them, once.
    engine::Signal<> loaded;
    engine::Signal<const std::string&> failed;

    /// Reads the cache at once and keeps the high-definition sets when `textureScale` is 1, else the standard
    /// ones. Throws a FileError naming the file.
    void load(const std::filesystem::path& file, double textureScale);
    /// The same on the loader's workers; `loaded` or `failed` follows when the loader delivers.
    std::shared_ptr<engine::LoadGroup> load(engine::Loader& loader, const std::string& file, double textureScale);

    bool has(const std::string& name) const { return _sets.contains(name); }
    /// Throws an Error naming the clip when the cache lacks it.
    std::shared_ptr<const AnimationSet> get(const std::string& name) const;
    const SetsByName& sets() const { return _sets; }
    /// Keeps these sets instead of loading them (the runtime packing path and tests).
    void adopt(SetsByName sets) { _sets = std::move(sets); }

    /// Writes a cache file with the sets of both definitions, as the content baker does.
    static void write(const std::filesystem::path& file, const SetsByName& standard, const SetsByName& high);

private:
    void loadedAfter(engine::Ms since);

    SetsByName _sets;
    std::weak_ptr<engine::LoadGroup> _pending;
};

}  // namespace spriter
