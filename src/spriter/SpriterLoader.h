#pragma once
/// Plays loose animation files without a prepared atlas: loads the files and the pictures they name, packs the
/// pictures into one atlas, and reads a set from each file. Tools and previews work this way; the game itself
/// plays from the clip cache over its baked atlases.
///
/// Every load answers: `completed` follows each `load` once, also for an empty list. A file that cannot be read
/// is left out and its error kept; pictures that fail to load are left out of the atlas.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/io/Loader.h"
#include "spriter/AnimationSet.h"
#include "spriter/AtlasBuilder.h"

namespace spriter {

class SpriterLoader {
public:
    static constexpr int ATLAS_SIZE = 2048;  // pixels a side in high definition, scaled with the definition
    static constexpr int PADDING = 2;        // pixels around each picture

    explicit SpriterLoader(engine::Loader& loader) : _loader(loader) {}
    SpriterLoader(const SpriterLoader&) = delete;
    SpriterLoader& operator=(const SpriterLoader&) = delete;
    /// Loads still under way deliver nothing more.
    ~SpriterLoader();

    engine::Signal<SpriterLoader&> completed;
    /// One per file, in build order; a later load adds a set for every file loaded so far.
    std::vector<std::shared_ptr<AnimationSet>> animationSets;

    /// Starts loading these animation files; a file is named by its file name up to the first ".".
    void load(const std::vector<std::string>& sources, double scale = 1);

    /// The first set of that name, or null.
    std::shared_ptr<AnimationSet> getAnimationSet(const std::string& name) const;
    /// The packed atlas of the last build.
    const Atlas& atlas() const { return _atlas; }
    /// The regions whose names begin with `prefix`, in name order; `getRegion` answers the first.
    std::vector<const AtlasRegion*> getRegions(const std::string& prefix) const;
    const AtlasRegion* getRegion(const std::string& prefix) const;
    /// Why files were left out, each naming its file.
    const std::vector<std::string>& errors() const { return _errors; }

private:
    struct Document {
        std::string path;
        std::string text;
    };

    void documentsArrived(const engine::LoadGroup& group);
    void picturesArrived(const engine::LoadGroup& group, const std::vector<std::string>& names);
    void build();
    void track(const std::shared_ptr<engine::LoadGroup>& group);

    engine::Loader& _loader;
    double _scale = 1;
    std::map<std::string, Document> _documents;
    std::vector<NamedBitmap> _pieces;
    Atlas _atlas;
    std::vector<std::string> _errors;
    std::vector<std::weak_ptr<engine::LoadGroup>> _pending;
};

}  // namespace spriter
