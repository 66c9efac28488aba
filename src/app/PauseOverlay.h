#pragma once
/// What the player sees while the game comes back from having lost its GPU context: a backdrop over everything
/// and the game's logo in the middle, until the textures are restored.

#include <memory>

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"

namespace app {

class PauseOverlay final : public engine::Sprite {
public:
    /// `logo` may be null while the build has no overlay art.
    explicit PauseOverlay(std::shared_ptr<engine::Texture> logo) : _logoPicture(std::move(logo)) {}
    void init() override;

    /// Covers a stage of this size, the logo centred at a fifth of its height.
    void layOut(double stageWidth, double stageHeight);

    engine::Quad& bg() const { return *_bg; }
    engine::Sprite& logo() const { return *_logo; }

private:
    std::shared_ptr<engine::Texture> _logoPicture;
    std::shared_ptr<engine::Quad> _bg;
    std::shared_ptr<engine::Sprite> _logo;
};

}  // namespace app
