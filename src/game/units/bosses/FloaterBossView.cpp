#include "game/units/bosses/FloaterBossView.h"

#include "game/core/Game.h"
#include "game/units/enemies/UnitClipLayout.h"

namespace game {

namespace {
const UnitClipLayout LAYOUT{"floaterboss", 2.8, 380, 600, 180, 250, 150, -40, 1, 0, ""};
constexpr double MAW_X = 0.5;  // of the head piece
constexpr double MAW_Y = 0.7;

engine::Point toWorld(const engine::Image& piece, engine::Point local) {
    const engine::DisplayObject* space = Game::worldSprite.get();
    return piece.getTransformationMatrix(space).apply(local);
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
        ball->setVisible(showOrbPiece && ball->visible());
    }
}

void FloaterBossView::positionHealthBar() {
    BaseUnitView::positionHealthBar();
    UnitClipLayout::placeBar(*this);
}

std::optional<FloaterBossView::BallPlace> FloaterBossView::ballPlace(double ballWidth, double ballHeight) const {
    engine::Image* ball = spriter ? spriter->getImage(BALL) : nullptr;
    if (ball == nullptr || !Game::worldSprite) {
        return std::nullopt;
    }
    // The ball hangs from its pivot, its top corner beside it on the side the art faces.
    const engine::Point local{ball->pivotX() - ballWidth / 2, ball->pivotY() + ballHeight / 2};
    const bool mirrored = faceRight();
    return BallPlace{toWorld(*ball, local), mirrored ? -ball->rotation() : ball->rotation(), ball->scaleX(),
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
