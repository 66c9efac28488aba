/*
 * Loads a list of atlases, each a description with a picture, and turns them into GPU textures
 * that are looked up by region name. Data runs from `load`, which lays the files out in pairs, to
 * `finished`, which sorts the results by index and scales the plain pictures, and on to
 * `restoreTextures`, which uploads them. A timer then sends `completed`. `_group` and `_timer`
 * mark a load that has not answered yet, so a new load and the destructor cancel both.
 */
#include "hearth/textures/TexturePackerLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace hearth {

namespace {
constexpr engine::Ms COMPLETION_DELAY{1};  // the completion always comes from a timer
constexpr const char* COMPRESSED_EXTENSION = ".atf";

std::int64_t since(engine::Ms start) {
    return engine::toInt((engine::clock().now() - start).count());
}

enum class Kind { Description, Plain, Compressed };

// Needs a picture that holds either compressed bytes or a bitmap. The compressed branch captures
// the shared pointer, so the bytes live as long as the texture's upload callback does; the plain
// branch keeps nothing to upload again.
std::shared_ptr<engine::GlTexture> upload(const std::shared_ptr<AtlasPicture>& picture) {
    if (picture->compressed) {
        return engine::GlTexture::fromCompressed(*picture->compressed, [picture](engine::GlTexture& texture) {
            texture.uploadCompressed(*picture->compressed);
        });
    }
    return engine::GlTexture::fromBitmap(*picture->bitmap, {.mipmaps = false, .keepForRestore = false});
}
}  // namespace

// Box filter: at scale 0.5, target row 3 averages source rows 6 and 7. At 0.4, target row 1 covers
// 2.5 to 5 and takes rows 2, 3 and 4 whole, so neighbouring blocks may share a row. The scale must
// be above 0, since the code divides by it.
engine::Bitmap scaleBitmap(const engine::Bitmap& bitmap, double scale) {
    const int width = static_cast<int>(engine::toInt(bitmap.width * scale));
    const int height = static_cast<int>(engine::toInt(bitmap.height * scale));
    engine::Bitmap scaled(width, height);
    scaled.premultiplied = true;
    // Each target pixel averages the source pixels under it, colours weighted by their opacity.
    for (int y = 0; y < height; ++y) {
        const int top = static_cast<int>(std::floor(y / scale));
        // `top + 1` keeps the block at least one row high, so the count divided by below is not 0;
        // the upper bound stops a rounded-up edge from reading past the last row.
        const int bottom = std::clamp(static_cast<int>(std::ceil((y + 1) / scale)), top + 1, bitmap.height);
        for (int x = 0; x < width; ++x) {
            const int left = static_cast<int>(std::floor(x / scale));
            const int right = std::clamp(static_cast<int>(std::ceil((x + 1) / scale)), left + 1, bitmap.width);
            double sum[4] = {0, 0, 0, 0};
            for (int sy = top; sy < bottom; ++sy) {
                for (int sx = left; sx < right; ++sx) {
                    const std::uint8_t* p = bitmap.at(sx, sy);
                    // Colours that are already premultiplied carry their opacity, so weighting
                    // them again would darken soft edges.
                    const double alpha = bitmap.premultiplied ? 1 : p[3] / 255.0;
                    sum[0] += p[0] * alpha;
                    sum[1] += p[1] * alpha;
                    sum[2] += p[2] * alpha;
                    sum[3] += p[3];
                }
            }
            // Dividing by the number of pixels, not by the summed opacity, is what makes the
            // result premultiplied: one opaque red pixel among three clear ones gives 255 / 4, so
            // red and alpha both become 64.
            const double count = static_cast<double>((bottom - top) * (right - left));
            std::uint8_t* out = scaled.at(x, y);
            for (int c = 0; c < 4; ++c) {
                out[c] = static_cast<std::uint8_t>(std::lround(sum[c] / count));
            }
        }
    }
    return scaled;
}

// The group's handlers and the timer's callback use `this`, so neither may fire after destruction.
TexturePackerLoader::~TexturePackerLoader() {
    if (_group) {
        _group->cancel();
    }
    if (_timer != 0) {
        engine::cancel(_timer);
    }
}

void TexturePackerLoader::load(const std::vector<Source>& sources, double scale, const std::string& suffix,
                               bool ignoreAtf) {
    // A new load takes the place of the last one, also when that one's completion is still on its way.
    if (_group) {
        _group->cancel();
        _group = nullptr;
    }
    if (_timer != 0) {
        engine::cancel(_timer);
        _timer = 0;
    }
    _textureScale = scale;
    atlasesByName.clear();
    texturesByName.clear();
    _loadedBitmaps.clear();
    _loadedAtfs.clear();
    _loadedXmls.clear();
    _errors.clear();
    const std::filesystem::path root = folder.empty() ? engine::Paths::get().application : folder;
    std::vector<std::string> files;
    _names.clear();
    for (const Source& source : sources) {
        std::string base = source.path;
        std::string extension = ".png";
        // "ui/icons.jpg" splits into base "ui/icons" and extension ".jpg"; a path naming neither
        // format is taken whole and gets ".png".
        if (source.path.find(".jpg") != std::string::npos || source.path.find(".png") != std::string::npos) {
            const std::size_t dot = source.path.rfind('.');
            extension = source.path.substr(dot);
            base = source.path.substr(0, dot);
        }
        const std::size_t slash = base.rfind('/');
        // The name is the key of all the maps here. It leaves out the folder and the suffix, so
        // sources are told apart by file name alone.
        _names.push_back(slash == std::string::npos ? base : base.substr(slash + 1));
        // The description goes first and the picture right after it: source 3 owns files 6 and 7.
        // `finished` relies on this, so each source must add exactly two files.
        files.push_back((root / (base + suffix + DESCRIPTION_EXTENSION)).string());
        engine::log("[XMLLoader] Loading: {}{}{}", source.path, suffix, DESCRIPTION_EXTENSION);
        const std::filesystem::path compressed = root / (source.atfPath + suffix + COMPRESSED_EXTENSION);
        // The plain picture is the fallback when the compressed one is not named, not wanted or
        // not on disk.
        if (!source.atfPath.empty() && !ignoreAtf && engine::fileExists(compressed)) {
            files.push_back(compressed.string());
        } else {
            files.push_back((root / (base + suffix + extension)).string());
        }
    }
    const engine::Ms start = engine::clock().now();
    _group = _loader.load(std::move(files), atlasFileDecoder(engine::GlTexture::supportsBc3()));
    // Only records failures; the results themselves are read from the group once it is complete.
    _group->loaded.add(this, [this](const engine::LoadResult& result) {
        if (!result.ok()) {
            _errors.push_back(result.message());
            engine::log("[TexturePackerLoader] {} Load Failed: {}",
                        result.path.ends_with(DESCRIPTION_EXTENSION) ? "XML" : "Image", result.message());
        }
    });
    _group->completed.addOnce(this, [this, start] {
        engine::log("[TexturePackerLoader] Bitmaps / XML Loaded: {}ms", since(start));
        // `_group` is emptied before `finished` runs, while the temporary pointer keeps the group
        // alive until it returns.
        finished(*std::exchange(_group, nullptr));
    });
}

void TexturePackerLoader::finished(const engine::LoadGroup& group) {
    std::map<std::string, std::shared_ptr<AtlasPicture>> pictures;
    std::map<std::string, bool> compressed;
    for (const engine::LoadResult& result : group.results()) {
        if (!result.ok()) {
            continue;
        }
        // Undoes the pairing made in `load`: index 7 gives name 3, and being odd it is the
        // picture.
        const std::string& name = _names[result.index / 2];
        if (result.index % 2 == 0) {
            _loadedXmls[name] = result.as<std::shared_ptr<const AtlasDescription>>();
        } else {
            pictures[name] = result.as<std::shared_ptr<AtlasPicture>>();
            compressed[name] = result.path.ends_with(COMPRESSED_EXTENSION);
        }
    }
    for (auto& [name, picture] : pictures) {
        if (!_loadedXmls.contains(name)) {
            continue;  // its description has said why it failed
        }
        (compressed[name] ? _loadedAtfs : _loadedBitmaps)[name] = picture;
    }
    // Only plain pictures are resampled; the compressed ones get the scale when their texture is
    // made.
    if (_textureScale != 1) {
        const engine::Ms start = engine::clock().now();
        for (auto& [name, picture] : _loadedBitmaps) {
            if (picture->bitmap) {
                const engine::Ms drawStart = engine::clock().now();
                picture->bitmap = scaleBitmap(*picture->bitmap, _textureScale);
                engine::log("[TexturePackerLoader] bitmapData.draw() compleded: {}ms", since(drawStart));
            }
            // The loaded description is const and shared, so a copy is scaled and put in its
            // place. It must shrink with the bitmap, or the regions would point at the wrong
            // pixels.
            auto description = std::make_shared<AtlasDescription>(*_loadedXmls[name]);
            description->scale(_textureScale);
            _loadedXmls[name] = description;
        }
        engine::log("[TexturePackerLoader] Textures Resized: {}ms", since(start));
    }
    const engine::Ms start = engine::clock().now();
    restoreTextures();
    engine::log("[TexturePackerLoader] Textures uploaded: {}ms", since(start));
    _timer = engine::after(this, COMPLETION_DELAY, [this] {
        // Cleared before the dispatch, because a handler may call `load`, which would otherwise
        // try to cancel a timer that has already fired.
        _timer = 0;
        completed.dispatch(*this);
    });
}

// Serves both the first upload and later rebuilds. A failed upload is recorded under its atlas
// name and the other atlases still go ahead.
void TexturePackerLoader::restoreTextures() {
    const auto build = [this](const std::string& name, const std::shared_ptr<AtlasPicture>& picture, double scale) {
        try {
            auto gl = upload(picture);
            // The right side is evaluated first, so if it throws no null atlas is left in the map
            // for the lookups to dereference.
            atlasesByName[name] =
                std::make_shared<TextureAtlas>(engine::Texture::fromGl(gl, scale), *_loadedXmls.at(name));
            texturesByName[name] = gl;
        } catch (const std::exception& error) {
            _errors.push_back(name + ": " + error.what());
            engine::log("[TexturePackerLoader] Upload Failed: {}: {}", name, error.what());
        }
    };
    // Plain pictures go once: they are on the GPU, and a later rebuild has only the compressed ones.
    for (auto& [name, picture] : _loadedBitmaps) {
        // Scale 1, because the bitmap and its description have already been resized.
        build(name, picture, 1);
    }
    _loadedBitmaps.clear();
    for (auto& [name, picture] : _loadedAtfs) {
        build(name, picture, _textureScale);
    }
}

void TexturePackerLoader::disposeTextures() {
    for (auto& [name, texture] : texturesByName) {
        // Disposed explicitly, since callers may still hold regions that keep the texture object
        // alive after the maps are cleared.
        texture->dispose();
    }
    atlasesByName.clear();
    texturesByName.clear();
}

std::shared_ptr<engine::Texture> TexturePackerLoader::getTexture(const std::string& name) const {
    for (const auto& [atlasName, atlas] : atlasesByName) {
        if (auto texture = atlas->getTexture(name)) {
            return texture;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<engine::Texture>> TexturePackerLoader::getTextures(const std::string& prefix) const {
    for (const auto& [atlasName, atlas] : atlasesByName) {
        auto textures = atlas->getTextures(prefix);
        // Stops at the first atlas with a match: a prefix spread over two atlases yields only the
        // first one's share.
        if (!textures.empty()) {
            return textures;
        }
    }
    return {};
}

}  // namespace hearth
