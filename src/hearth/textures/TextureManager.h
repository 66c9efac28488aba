#pragma once
/// A set of atlases loaded together in the background: files are queued by path, decoded a couple of atlases at a
/// time on the loader's workers, each uploaded on the main thread as soon as both its files are in (its pixels then
/// freed), and looked up by region name. Each atlas is known by its files'
/// name without the extension, its picture and its description sharing it. After a lost GPU context it puts its
/// pictures back and says so.
///
/// Every load answers: progress reaches 1 exactly once, also for an empty queue or when files are missing or
/// damaged. Such a file is left out, and its error, which names it, is kept.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/display/Texture.h"
#include "engine/io/Loader.h"
#include "hearth/textures/AtlasFiles.h"
#include "hearth/textures/TextureAtlas.h"

namespace hearth {

class TextureManager : public engine::Object {
public:
    using Progress = std::function<void(double ratio)>;

    explicit TextureManager(engine::Loader& loader) : _loader(loader) {}
    /// A load still under way delivers nothing more.
    ~TextureManager() override;

    void enqueue(const std::filesystem::path& path);
    std::size_t queued() const { return _queue.size(); }
    /// Loads the queue and empties it. `progress` hears the ratio of files in, below 1, as they arrive, then 1
    /// once every atlas is on the GPU; never from inside this call.
    void loadQueue(Progress progress);
    bool loading() const { return _group != nullptr; }

    /// Forgets every atlas, releasing its picture, empties the queue and drops a load under way.
    void purge();
    /// Releases the pictures of every atlas; lookups still answer, with textures that draw nothing.
    void dispose();

    /// The region of that name in the first atlas (in queue order) that has one, or null.
    std::shared_ptr<engine::Texture> getTexture(const std::string& name) const;
    /// The regions of every atlas whose names begin with `prefix`, in name order; empty when none does.
    std::vector<std::shared_ptr<engine::Texture>> getTextures(const std::string& prefix) const;
    /// The atlas of that asset name, or null.
    std::shared_ptr<TextureAtlas> getAtlas(const std::string& name) const;
    std::vector<std::string> atlasNames() const;

    /// While deactivated, a restore waits for the application to come back.
    bool deactivated() const { return _deactivated; }
    void setDeactivated(bool value);
    /// Puts every picture back on the GPU after the context was lost and rebuilt, then `texturesRestored`.
    void restoreTextures();
    engine::Signal<> texturesRestored;

    /// The files of the last load that could not be read, each message naming its file.
    const std::vector<std::string>& errors() const { return _errors; }

private:
    /// The two files of one atlas as they arrive.
    struct Halves {
        std::shared_ptr<const AtlasDescription> description;
        std::shared_ptr<AtlasPicture> picture;
    };

    void arrived(const engine::LoadResult& result);
    void finished(const Progress& progress);
    /// Drops what a load under way has uploaded so far.
    void dropLoad();

    engine::Loader& _loader;
    std::vector<std::string> _queue;
    std::shared_ptr<engine::LoadGroup> _group;
    std::vector<std::pair<std::string, std::shared_ptr<TextureAtlas>>> _atlases;
    // The load under way: its atlases' places in the queue, their halves still waiting for the other, and where
    // its uploaded atlases begin in `_atlases`.
    std::map<std::string, std::size_t> _ranks;
    std::map<std::string, Halves> _waiting;
    std::size_t _loadStart = 0;
    std::vector<std::string> _errors;
    bool _deactivated = false;
    bool _restorePending = false;
};

}  // namespace hearth
