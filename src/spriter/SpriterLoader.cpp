/*
 * Builds animation sets and one atlas from source documents in three steps: the documents are
 * read, then the pictures they name, then `build` packs the pictures and parses the sets. Each
 * step starts from the completion of the one before and is skipped ahead when there is nothing to
 * load. Failures are gathered in `_errors` and do not stop the rest, so `completed` is dispatched
 * at the end even when some files failed.
 */
#include "spriter/SpriterLoader.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "engine/io/ImageFile.h"
#include "engine/io/Xml.h"

namespace spriter {

SpriterLoader::~SpriterLoader() {
    // The completion listeners hold a bare `this`, so groups still alive are cancelled first.
    for (const auto& weak : _pending) {
        if (auto group = weak.lock()) {
            group->cancel();
        }
    }
}

void SpriterLoader::track(const std::shared_ptr<engine::LoadGroup>& group) {
    // Finished groups are dropped here, which keeps the list from growing with each load.
    std::erase_if(_pending, [](const auto& weak) { return weak.expired(); });
    _pending.push_back(group);
}

void SpriterLoader::load(const std::vector<std::string>& sources, double scale) {
    _scale = scale;
    if (sources.empty()) {
        // With no sources `completed` is dispatched inside this call, so listeners must be added
        // before it.
        build();
        return;
    }
    auto group = _loader.load(sources, [](const std::string& path) -> std::any { return engine::readText(path); });
    // The listener takes a plain pointer: a shared one, kept in the group's own signal, would make
    // the group hold itself alive.
    group->completed.add(engine::application(), [this, group = group.get()] { documentsArrived(*group); });
    track(group);
}

void SpriterLoader::documentsArrived(const engine::LoadGroup& group) {
    std::vector<std::string> paths;
    std::vector<std::string> names;
    std::set<std::string> named;
    for (const engine::LoadResult& result : group.results()) {
        const std::filesystem::path path(result.path);
        const std::string file = path.filename().string();
        // The set name ends at the first dot, so `hero.v2.scml` gives `hero`. Documents with the
        // same set name share one entry, and the later replaces the earlier.
        const std::string setName = file.substr(0, file.find('.'));
        if (!result.ok()) {
            _errors.push_back("[SpriterLoader] Unable to load SCML file for: " + setName + " (" + result.message() +
                              ")");
            engine::log(_errors.back());
            continue;
        }
        Document& document = _documents[setName];
        document = {result.path, result.as<std::string>()};
        try {
            pugi::xml_document xml = engine::parseXml(document.text, result.path);
            for (pugi::xpath_node node : xml.select_nodes("//file")) {
                const std::string attribute = node.node().attribute("name").value();
                const std::string name = regionName(attribute);
                // One picture is loaded per region name across all documents; the first path met
                // wins.
                if (named.insert(name).second) {
                    // Joining a path that starts with a slash would discard the folder. Without
                    // it, `/arm.png` named in `art/hero.scml` becomes `art/arm.png`.
                    const std::string relative = attribute.starts_with('/') ? attribute.substr(1) : attribute;
                    paths.push_back((path.parent_path() / relative).string());
                    names.push_back(name);
                }
            }
        } catch (const engine::Error& error) {
            _errors.push_back(error.what());
        }
    }
    if (paths.empty()) {
        build();
        return;
    }
    auto pictures = _loader.load(paths, [](const std::string& path) -> std::any {
        return std::make_shared<engine::Bitmap>(engine::readImageFile(path));
    });
    // `names` runs parallel to `paths` and is copied into the listener, since the local one is
    // gone when the pictures arrive.
    pictures->completed.add(engine::application(),
                            [this, pictures = pictures.get(), names] { picturesArrived(*pictures, names); });
    track(pictures);
}

void SpriterLoader::picturesArrived(const engine::LoadGroup& group, const std::vector<std::string>& names) {
    for (const engine::LoadResult& result : group.results()) {
        if (!result.ok()) {
            _errors.push_back(result.message());
            continue;
        }
        // `result.index` leads back to the requested path, so names still match when other
        // pictures failed.
        _pieces.push_back({names[result.index], *result.as<std::shared_ptr<engine::Bitmap>>()});
    }
    build();
}

void SpriterLoader::build() {
    // The atlas side shrinks or grows with the scale, as the pictures and the sets do.
    const int size = static_cast<int>(engine::toInt(ATLAS_SIZE * _scale));
    _atlas = buildAtlas(_pieces, {.scale = _scale, .padding = PADDING, .width = size, .height = size});
    for (const auto& [name, document] : _documents) {
        // Caught per document, so one that cannot be read costs only its own set.
        try {
            auto set = readAnimationSet(document.text, document.path, _scale);
            // The set is named after its file, the name `getAnimationSet` looks for.
            set->name = name;
            animationSets.push_back(set);
        } catch (const engine::Error& error) {
            _errors.push_back(error.what());
        }
    }
    completed.dispatch(*this);
}

std::shared_ptr<AnimationSet> SpriterLoader::getAnimationSet(const std::string& name) const {
    for (const auto& set : animationSets) {
        if (set->name == name) {
            return set;
        }
    }
    return nullptr;
}

std::vector<const AtlasRegion*> SpriterLoader::getRegions(const std::string& prefix) const {
    std::vector<const AtlasRegion*> found;
    for (const AtlasRegion& region : _atlas.regions) {
        if (region.name.starts_with(prefix)) {
            // The pointers lead into `_atlas.regions` and hold only until the atlas is built
            // again.
            found.push_back(&region);
        }
    }
    // Plain character order: `arm10` comes before `arm2`, so numbered frames need leading zeros to
    // sort by number.
    std::sort(found.begin(), found.end(), [](const auto* a, const auto* b) { return a->name < b->name; });
    return found;
}

const AtlasRegion* SpriterLoader::getRegion(const std::string& prefix) const {
    // Of several matches the first by name is returned: with `arm_b` and `arm_a`, the prefix `arm`
    // gives `arm_a`.
    std::vector<const AtlasRegion*> found = getRegions(prefix);
    return found.empty() ? nullptr : found.front();
}

}  // namespace spriter
