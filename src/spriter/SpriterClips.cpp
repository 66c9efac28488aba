/*
 * Fills the store from one cache file, either at once or through the loader, and hands out sets by
 * name. Both ways decode only the wanted definition, replace `_sets` as a whole and log the time
 * taken. The background way decodes on a worker and touches the store only in the listener.
 */
#include "spriter/SpriterClips.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/io/Files.h"

namespace spriter {

namespace {

// Only exactly 1 selects the high definition; 0.5 and 2 both give the standard sets.
bool highDefinition(double textureScale) {
    return textureScale == 1;
}

}  // namespace

SpriterClips::~SpriterClips() {
    // The listener holds a bare `this`, so a load still pending must be cancelled before the store
    // goes.
    if (auto pending = _pending.lock()) {
        pending->cancel();
    }
}

void SpriterClips::load(const std::filesystem::path& file, double textureScale) {
    const engine::Ms start = engine::clock().now();
    _sets = decodeCache(engine::readFile(file), highDefinition(textureScale), file.string());
    loadedAfter(start);
}

std::shared_ptr<engine::LoadGroup> SpriterClips::load(engine::Loader& loader, const std::string& file,
                                                      double textureScale) {
    const bool high = highDefinition(textureScale);
    const engine::Ms start = engine::clock().now();
    // Captures only the flag, so the worker shares no state with the store.
    auto group = loader.load({file}, [high](const std::string& path) -> std::any {
        return std::make_shared<SetsByName>(decodeCache(engine::readFile(path), high, path));
    });
    group->loaded.add(engine::application(), [this, start](const engine::LoadResult& result) {
        if (!result.ok()) {
            // The sets held before stay in use after a failure.
            failed.dispatch(result.message());
            return;
        }
        // Stored before `loaded` is dispatched, so its listeners can already call `get`.
        _sets = *result.as<std::shared_ptr<SetsByName>>();
        loadedAfter(start);
        loaded.dispatch();
    });
    _pending = group;
    return group;
}

void SpriterClips::loadedAfter(engine::Ms since) {
    engine::log("[SpriterClip] Cached Animations loaded: {}ms", engine::toInt((engine::clock().now() - since).count()));
}

std::shared_ptr<const AnimationSet> SpriterClips::get(const std::string& name) const {
    auto found = _sets.find(name);
    if (found == _sets.end()) {
        throw engine::Error("[SpriterClips] Unable to find spriterClip: " + name);
    }
    return found->second;
}

void SpriterClips::write(const std::filesystem::path& file, const SetsByName& standard, const SetsByName& high) {
    engine::writeFile(file, encodeCache(standard, high));
}

}  // namespace spriter
