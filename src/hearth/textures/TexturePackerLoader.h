#pragma once
/// Loads a given list of atlases by itself, outside the scene groups: for each, its description and either its
/// compressed picture or its plain one, scaled down on request, put on the GPU and kept by name for lookups. It
/// can release the pictures and build the compressed ones again from the bytes it keeps.
///
/// Every load answers: `completed` follows each `load` once, from a timer and never from inside it, also for an
/// empty list. A `load` made before the last one has answered takes its place, and only the new one answers. A file
/// that cannot be read leaves its atlas out, and its error, which names the file, is kept.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Timers.h"
#include "engine/io/Loader.h"
#include "engine/render/GlTexture.h"
#include "hearth/textures/AtlasDescription.h"
#include "hearth/textures/AtlasFiles.h"
#include "hearth/textures/TextureAtlas.h"

namespace hearth {

class TexturePackerLoader : public engine::Object {
public:
    struct Source {
        /// Without extension, or with the picture's ".png" or ".jpg".
        std::string path;
        /// The compressed picture, without suffix and extension; empty for none.
        std::string atfPath;
    };

    explicit TexturePackerLoader(engine::Loader& loader) : _loader(loader) {}
    ~TexturePackerLoader() override;

    /// Paths are relative to it; empty takes the application folder.
    std::filesystem::path folder;

    engine::Signal<TexturePackerLoader&> completed;
    std::map<std::string, std::shared_ptr<TextureAtlas>> atlasesByName;
    std::map<std::string, std::shared_ptr<engine::GlTexture>> texturesByName;

    /// `suffix` goes between each path and its extension ("-hd"). Plain pictures are drawn at `scale` of their
    /// size with their descriptions; compressed ones keep their pixels and take `scale` as their own.
    void load(const std::vector<Source>& sources, double scale = 1, const std::string& suffix = "",
              bool ignoreAtf = false);

    /// From the first atlas, in name order, that holds it; null when none does.
    std::shared_ptr<engine::Texture> getTexture(const std::string& name) const;
    /// From the first atlas that has any region of that prefix, those regions in name order; empty when none.
    std::vector<std::shared_ptr<engine::Texture>> getTextures(const std::string& prefix) const;

    /// Releases every atlas and its picture; the descriptions and the compressed pictures stay.
    void disposeTextures();
    /// Builds the atlases again from what is kept: after the first build, the compressed ones only.
    void restoreTextures();

    /// The files of the last load that could not be read, each message naming its file.
    const std::vector<std::string>& errors() const { return _errors; }

private:
    void finished(const engine::LoadGroup& group);

    engine::Loader& _loader;
    std::shared_ptr<engine::LoadGroup> _group;
    /// Of each source; its description and its picture follow each other in the load.
    std::vector<std::string> _names;
    double _textureScale = 1;
    std::map<std::string, std::shared_ptr<AtlasPicture>> _loadedBitmaps;
    std::map<std::string, std::shared_ptr<AtlasPicture>> _loadedAtfs;
    std::map<std::string, std::shared_ptr<const AtlasDescription>> _loadedXmls;
    std::vector<std::string> _errors;
    engine::TimerId _timer = 0;
};

/// The picture drawn at `scale` of its size, smoothed, in whole pixels.
engine::Bitmap scaleBitmap(const engine::Bitmap& bitmap, double scale);

}  // namespace hearth
