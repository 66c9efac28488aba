#pragma once
/// The game's texture groups as the start-up and the focus handlers use them: the baked atlases of the application
/// folder, decoded in the background, with the curtain's pictures from the loading atlas that stays for the run.

#include <functional>
#include <string>

#include "app/Pieces.h"
#include "engine/io/Loader.h"

namespace app {

class AtlasTextures final : public TexturePiece {
public:
    /// `windowSize` reads the saved desktop window size, which the panels' corners follow.
    AtlasTextures(engine::Loader& loader, std::function<std::string()> windowSize)
        : _loader(loader), _windowSize(std::move(windowSize)) {}

    void init(std::function<void()> done, std::function<void(const std::string&)> failed) override;
    hearth::TextureGroupLoader& groups() override;
    screens::LoadingArt curtainArt() override;
    void setDeactivated(bool deactivated) override;
    void contextRestored() override;
    engine::Signal<>& texturesRestored() override;

private:
    engine::Loader& _loader;
    std::function<std::string()> _windowSize;
    std::shared_ptr<engine::Object> _owner = engine::make<engine::Object>();
};

}  // namespace app
