/*
 * Lays out the floater's clip and turns points on its pieces into world coordinates. Each render
 * runs the base view's step first, then places the clip and settles whether the ball piece shows.
 * ballPlace() and maw() read pieces of that same clip and return nothing while the clip, the piece
 * or the world's sprite is absent, so callers must handle an empty result.
 */
#include "game/units/bosses/FloaterBossView.h"

#include "game/core/Game.h"
#include "game/units/enemies/UnitClipLayout.h"

namespace game {

namespace {
constexpr double CLIP_Y = -40;  // art px
const UnitClipLayout LAYOUT{"floaterboss", 2.8, 380, 600, 180, 250, 150, CLIP_Y, 1, 0, ""};
constexpr double MAW_X = 0.5;  // of the head piece
constexpr double MAW_Y = 0.7;

/// Through the stage, whatever lies between the piece and the world's sprite.
engine::Point toWorld(const engine::Image& piece, engine::Point local) {
    return Game::worldSprite->globalToLocal(piece.localToGlobal(local));
}
}  // namespace

void FloaterBossView::init() {
    BaseUnitView::init();
    LAYOUT.apply(*this);
    hideShadow();
}

void FloaterBossView::renderSpriter() {
    BaseUnitView::renderSpriter();
    LAYOUT.place(*this);
    if (engine::Image* ball = spriter ? spriter->getImage(BALL) : nullptr) {
        // The flag can only hide: even with it set, a ball that is already invisible stays so.
        ball->setVisible(showOrbPiece && ball->visible());
    }
}

void FloaterBossView::positionHealthBar() {
    BaseUnitView::positionHealthBar();
    UnitClipLayout::placeBar(*this);
}

std::optional<FloaterBossView::BallPlace> FloaterBossView::ballPlace(double, double) const {
    engine::Image* ball = spriter ? spriter->getImage(BALL) : nullptr;
    if (ball == nullptr || !Game::worldSprite) {
        return std::nullopt;
    }
    // The middle of the ball's drawn pixels: its picture keeps the whole canvas around it.
    const auto& texture = ball->texture();
    engine::Point origin{};
    double w = ball->quadWidth();
    double h = ball->quadHeight();
    if (texture && texture->frame()) {
        origin = texture->trimOffset();
        w = texture->regionWidth();
        h = texture->regionHeight();
    }
    // Opposite corners average to the centre even when the piece is turned or mirrored. Drawn
    // pixels 40 by 40 at offset (30, 20) give corners (30, 20) and (70, 60), so the point found is
    // that of (50, 40).
    const engine::Point a = toWorld(*ball, origin);
    const engine::Point b = toWorld(*ball, {origin.x + w, origin.y + h});
    // A mirrored clip turns the other way on screen, so the angle changes sign.
    const bool mirrored = faceRight();
    return BallPlace{{(a.x + b.x) / 2, (a.y + b.y) / 2},
                     mirrored ? -ball->rotation() : ball->rotation(),
                     ball->scaleX(),
                     ball->scaleY()};
}

std::optional<engine::Point> FloaterBossView::maw() const {
    engine::Image* head = spriter ? spriter->getImage(HEAD) : nullptr;
    if (head == nullptr || !Game::worldSprite) {
        return std::nullopt;
    }
    return toWorld(*head, {MAW_X * head->quadWidth(), MAW_Y * head->quadHeight()});
}

}  // namespace game
