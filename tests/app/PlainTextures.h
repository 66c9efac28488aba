#pragma once
// Texture groups without atlases, for tests of the entry: every scene group is empty, so a scene change has nothing
// to load, and the curtain is drawn from plain swatches.

#include <map>
#include <memory>
#include <string>

#include "app/Pieces.h"

namespace app {

class PlainTextures final : public TexturePiece, public hearth::TextureGroupLoader {
public:
    void init(std::function<void()> done, std::function<void(const std::string&)> failed) override;
    hearth::TextureGroupLoader& groups() override { return *this; }
    screens::LoadingArt curtainArt() override;
    void setDeactivated(bool deactivated) override { _deactivated = deactivated; }
    void contextRestored() override { _restored.dispatch(); }
    engine::Signal<>& texturesRestored() override { return _restored; }

    void disposeAll() override {}
    void loadBatch(const std::string& group) override;
    engine::Signal<>& loadComplete() override { return _loadComplete; }

    const std::string& lastGroup() const { return _lastGroup; }
    bool deactivated() const { return _deactivated; }

private:
    std::shared_ptr<engine::Texture> swatch(const std::string& name, int width, int height, std::uint32_t color);

    std::map<std::string, std::shared_ptr<engine::Texture>> _swatches;
    engine::Signal<> _loadComplete;
    engine::Signal<> _restored;
    std::string _lastGroup;
    bool _deactivated = false;
};

}  // namespace app
