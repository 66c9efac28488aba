#include "hearth/textures/TextureManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/render/GlTexture.h"
#include "hearth/textures/AtlasDescription.h"
#include "hearth/textures/AtlasFiles.h"

namespace hearth {

namespace {
// Files decoded and waiting at once: a description and a picture for each of two atlases, so that one decodes while
// the other is uploaded and no more pixels than that are in memory beside the GPU's.
constexpr std::size_t FILES_AT_ONCE = 4;
}  // namespace

TextureManager::~TextureManager() {
    if (_group) {
        _group->cancel();
    }
}

void TextureManager::enqueue(const std::filesystem::path& path) {
    _queue.push_back(path.string());
}

void TextureManager::dropLoad() {
    if (_group) {
        _group->cancel();
        _group = nullptr;
    }
    for (std::size_t i = _loadStart; i < _atlases.size(); ++i) {
        _atlases[i].second->dispose();
    }
    _atlases.resize(std::min(_loadStart, _atlases.size()));
    _ranks.clear();
    _waiting.clear();
}

void TextureManager::loadQueue(Progress progress) {
    dropLoad();
    _errors.clear();
    _loadStart = _atlases.size();
    for (const std::string& path : _queue) {
        _ranks.try_emplace(assetName(path), _ranks.size());
    }
    _group = _loader.load(std::exchange(_queue, {}), atlasFileDecoder(engine::GlTexture::supportsBc3()), FILES_AT_ONCE);
    _group->loaded.add(this, &TextureManager::arrived);
    _group->progressed.add(this, [progress](double ratio) {
        if (ratio < 1 && progress) {
            progress(ratio);
        }
    });
    _group->completed.addOnce(this, [this, progress] { finished(progress); });
}

void TextureManager::arrived(const engine::LoadResult& result) {
    if (!result.ok()) {
        _errors.push_back(result.message());
        engine::log("[TextureManager] Unable to load: {}", result.message());
        return;
    }
    const std::string name = assetName(result.path);
    Halves& atlas = _waiting[name];
    if (result.path.ends_with(DESCRIPTION_EXTENSION)) {
        atlas.description = result.as<std::shared_ptr<const AtlasDescription>>();
    } else {
        atlas.picture = result.as<std::shared_ptr<AtlasPicture>>();
    }
    _group->release(result.index);
    if (!atlas.description || !atlas.picture) {
        return;
    }
    const Halves both = std::move(atlas);
    _waiting.erase(name);
    try {
        auto texture = engine::Texture::fromGl(uploadPicture(*both.picture));
        _atlases.emplace_back(name, std::make_shared<TextureAtlas>(texture, *both.description));
    } catch (const std::exception& error) {
        _errors.push_back(name + ": " + error.what());
        engine::log("[TextureManager] Unable to upload {}: {}", name, error.what());
    }
}

void TextureManager::finished(const Progress& progress) {
    _group = nullptr;
    // An atlas without its other half has nothing to show; the half that failed has said why.
    _waiting.clear();
    // Atlases went up as they came in; lookups go in the order they were queued.
    std::stable_sort(_atlases.begin() + static_cast<std::ptrdiff_t>(_loadStart), _atlases.end(),
                     [this](const auto& a, const auto& b) { return _ranks.at(a.first) < _ranks.at(b.first); });
    _ranks.clear();
    _loadStart = _atlases.size();
    if (progress) {
        progress(1);
    }
}

void TextureManager::purge() {
    dropLoad();
    _queue.clear();
    dispose();
    _atlases.clear();
    _loadStart = 0;
    // What the last scene drew from is free now; handing it back before the next scene decodes on the loader's
    // threads keeps the two scenes' pictures from counting at once.
    engine::returnFreedMemory();
}

void TextureManager::dispose() {
    for (auto& [name, atlas] : _atlases) {
        atlas->dispose();
    }
}

std::shared_ptr<engine::Texture> TextureManager::getTexture(const std::string& name) const {
    for (const auto& [atlasName, atlas] : _atlases) {
        if (auto texture = atlas->getTexture(name)) {
            return texture;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<engine::Texture>> TextureManager::getTextures(const std::string& prefix) const {
    if (_atlases.size() == 1) {
        return _atlases.front().second->getTextures(prefix);
    }
    // The first atlas that holds a name answers for it, as in `getTexture`.
    std::map<std::string, std::shared_ptr<engine::Texture>> found;
    for (const auto& [atlasName, atlas] : _atlases) {
        for (const std::string& name : atlas->getNames(prefix)) {
            found.try_emplace(name, atlas->getTexture(name));
        }
    }
    std::vector<std::shared_ptr<engine::Texture>> textures;
    textures.reserve(found.size());
    for (auto& [name, texture] : found) {
        textures.push_back(std::move(texture));
    }
    return textures;
}

std::shared_ptr<TextureAtlas> TextureManager::getAtlas(const std::string& name) const {
    for (const auto& [atlasName, atlas] : _atlases) {
        if (atlasName == name) {
            return atlas;
        }
    }
    return nullptr;
}

std::vector<std::string> TextureManager::atlasNames() const {
    std::vector<std::string> names;
    for (const auto& [name, atlas] : _atlases) {
        names.push_back(name);
    }
    return names;
}

void TextureManager::setDeactivated(bool value) {
    _deactivated = value;
    if (!_deactivated && _restorePending) {
        restoreTextures();
    }
}

void TextureManager::restoreTextures() {
    if (_deactivated) {
        _restorePending = true;
        return;
    }
    _restorePending = false;
    for (auto& [name, atlas] : _atlases) {
        atlas->texture()->glTexture()->restore();
    }
    texturesRestored.dispatch();
}

}  // namespace hearth
