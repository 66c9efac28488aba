#pragma once
/// The board at the top centre of a match: the campaign's mini map, survival's clock or the escape run's distance.
/// It is built with the HUD and refreshed every frame from then on, joins the screen a few seconds into the match,
/// and slides up out of sight while the wave map shows and at the end.

#include "hearth/views/SizableGpuView.h"

namespace game {

class Game;

class AbstractScoreboard : public hearth::SizableGpuView {
public:
    /// `width`: the panel's width in pixels.
    explicit AbstractScoreboard(int width) : _boardWidth(width) {}

    /// Takes what it needs of the match, once the match is set up; before `show`.
    virtual void start() {}
    /// Slides in from above.
    virtual void show() {}
    /// Slides up out of sight (true) or back.
    virtual void hide(bool) {}
    /// Every frame, also before the board is on screen.
    virtual void update(Game*) {}

    /// The panel's width, for the HUD's centring.
    virtual double boardWidth() const { return _boardWidth; }

private:
    int _boardWidth;
};

}  // namespace game
