#pragma once
/// The board at the top centre of a match: the campaign's mini map, survival's clock or the escape run's distance.
/// It is built with the HUD and refreshed every frame from then on, joins the screen a few seconds into the match,
/// and slides up out of sight while the wave map shows and at the end. The boards of the modes stand on one
/// panel, which slides the same way on each.

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "hearth/views/SizableGpuView.h"

namespace game {

class Game;

class AbstractScoreboard : public hearth::SizableGpuView {
public:
    /// `width`: the panel's width in pixels.
    explicit AbstractScoreboard(int width) : _boardWidth(width) {}

    void destroy() override;

    /// Takes what it needs of the match, once the match is set up; before `show`.
    virtual void start() {}
    /// Slides in from above.
    virtual void show();
    /// Slides up out of sight (true) or back.
    virtual void hide(bool value);
    /// Every frame, also before the board is on screen.
    virtual void update(Game*) {}

    /// The panel's width, for the HUD's centring.
    virtual double boardWidth() const;

protected:
    /// Makes the panel, "hud/map" at the board's width and in proportion, as the lowest part of the layer that
    /// slides. A board that makes none neither shows nor slides.
    void buildPanel();

    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::Image> _bg;

private:
    int _boardWidth;
};

}  // namespace game
