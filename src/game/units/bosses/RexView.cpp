/*
 * Sets up the clip, shadow and body size once in init(), then in each render() hides pieces,
 * measures the beast's body and moves the shadow after it. The order in render() matters, since
 * the shadow's place comes from the body position just measured. Hiding is kept as flags and
 * applied again each frame, because the clip goes on animating its own pieces. The first flash
 * picks the rider's pieces as the flasher's targets.
 */
#include "game/units/bosses/RexView.h"

#include <algorithm>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/ViewSprite.h"
#include "game/effects/HitFlasher.h"
#include "game/hud/HealthBar.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr int CHARACTER_WIDTH = 1500;
constexpr int CHARACTER_HEIGHT = 1200;
constexpr double CUSTOM_SCALE = 1.1;  // of the world scale
// With an art scale of 1 the clip moves 0.2 * 1500 = 300 left and 0.25 * 1200 = 300 up.
constexpr double CLIP_BACK_X = 0.2;   // of the clip's width
constexpr double CLIP_BACK_Y = 0.25;  // of its height
constexpr double SHADOW_SCALE_X = 8;
constexpr double SHADOW_SCALE_Y = 3;
constexpr double SHADOW_BACK = 0.8;     // of the view's width, from the back foot
constexpr double SHADOW_UP = 0.1;       // of its height
constexpr double SHADOW_FOLLOW = 0.75;  // of the shadow's width, behind the body piece

/// The drawn pixels of a piece in the space of `target`.
engine::Rect drawnBounds(const engine::Image& piece, const engine::DisplayObject* target) {
    const auto& texture = piece.texture();
    engine::Point origin{};
    double w = piece.quadWidth();
    double h = piece.quadHeight();
    // A trimmed texture draws only part of its quad: a 60 by 40 region trimmed at (20, 10) covers
    // (20, 10) to (80, 50), whatever the quad's size.
    if (texture && texture->frame()) {
        origin = texture->trimOffset();
        w = texture->regionWidth();
        h = texture->regionHeight();
    }
    const auto to = [&piece, target](engine::Point local) { return target->globalToLocal(piece.localToGlobal(local)); };
    // All four corners are needed, since a turned or mirrored piece may have any of them
    // outermost.
    const engine::Point corners[] = {to(origin), to({origin.x + w, origin.y}), to({origin.x, origin.y + h}),
                                     to({origin.x + w, origin.y + h})};
    double left = corners[0].x;
    double right = left;
    double top = corners[0].y;
    double bottom = top;
    for (const engine::Point& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return {left, top, right - left, bottom - top};
}
}  // namespace

void RexView::init() {
    BaseUnitView::init();
    const double art = Game::textureScale;
    characterWidth = CHARACTER_WIDTH;
    characterHeight = CHARACTER_HEIGHT;
    spriter = hearth::Textures::getSpriterClip("rex");
    spriter->play("run");
    spriter->setX(-CLIP_BACK_X * CHARACTER_WIDTH * art);
    spriter->setY(-CLIP_BACK_Y * CHARACTER_HEIGHT * art);
    layer->addChild(spriter);
    if (shadow) {
        shadow->setScaleX(SHADOW_SCALE_X);
        shadow->setScaleY(SHADOW_SCALE_Y);
        const engine::Image* foot = spriter->getImage(BACK_FOOT);
        // Without the foot piece the shadow is placed from the clip's origin.
        const double footX = foot != nullptr ? foot->x() : 0;
        const double footY = foot != nullptr ? foot->y() : 0;
        shadow->setX(footX - SHADOW_BACK * CHARACTER_WIDTH * art);
        shadow->setY(footY - SHADOW_UP * CHARACTER_HEIGHT * art);
        // Index 0 puts the shadow beneath the clip.
        layer->addChildAt(shadow, 0);
    }
    // Has to come before the body is sized below, as scale() enters into it: at a scale of 0.5 a
    // 400 by 300 piece gives 200 by 150.
    setCustomScale(CUSTOM_SCALE);
    if (healthBar) {
        healthBar->setEnemyLevel(4);
    }
    if (const engine::Image* piece = spriter->getImage(BODY)) {
        const auto& texture = piece->texture();
        const double w = texture && texture->frame() ? texture->regionWidth() : piece->quadWidth();
        const double h = texture && texture->frame() ? texture->regionHeight() : piece->quadHeight();
        bodyWidth = static_cast<int>(engine::toInt(w * scale()));
        bodyHeight = static_cast<int>(engine::toInt(h * scale()));
    }
}

void RexView::measureBody() {
    const engine::Image* piece = spriter ? spriter->getImage(BODY) : nullptr;
    if (piece == nullptr || !sprite || sprite->parent() == nullptr || entity == nullptr || !entity->body) {
        // Leaves the last measured position in place.
        return;
    }
    const engine::Rect drawn = drawnBounds(*piece, sprite->parent());
    // An offset from the unit's body, so it is negative when the piece reaches further left: drawn
    // at 940 with the body at 1000 gives -60.
    bodyX = static_cast<int>(engine::toInt(drawn.x - entity->body->x));
    bodyY = static_cast<int>(engine::toInt(drawn.y - entity->body->y));
}

void RexView::render() {
    BaseUnitView::render();
    hidePieces();
    measureBody();
    if (shadow && spriter && scale() != 0) {
        // bodyX is measured outside the view's scale while the shadow lies inside it, hence the
        // division. With the clip at -300, bodyX 110, scale 1.1 and a shadow 400 wide, x is -300 +
        // 100 - 300 = -500.
        shadow->setX(spriter->x() + bodyX / scale() - SHADOW_FOLLOW * shadow->width());
    }
}

// Only ever hides. Clearing a flag shows nothing by itself; it just leaves the pieces to the clip
// again.
void RexView::hidePieces() {
    if (!spriter) {
        return;
    }
    if (_riderHidden) {
        for (const char* name : RIDER) {
            if (engine::Image* piece = spriter->getImage(name)) {
                piece->setVisible(false);
            }
        }
    }
    if (_projectileHidden) {
        for (const char* name : PROJECTILES) {
            if (engine::Image* piece = spriter->getImage(name)) {
                piece->setVisible(false);
            }
        }
    }
}

void RexView::hideRider() {
    // Nothing clears this flag, so the rider stays gone in every later animation.
    _riderHidden = true;
    hidePieces();
}

void RexView::hideProjectile(bool value) {
    _projectileHidden = value;
    hidePieces();
}

void RexView::blinkRed() {
    if (!hitFlasher) {
        return;
    }
    // The targets are gathered once. Without a clip the flag stays unset, and the next flash tries
    // again.
    if (!targetsSet && spriter) {
        targetsSet = true;
        HitFlasher::Images rider;
        for (const char* name : RIDER) {
            if (engine::Image* piece = spriter->getImage(name)) {
                rider.push_back(std::static_pointer_cast<engine::Image>(piece->self()));
            }
        }
        hitFlasher->externalFlash = nullptr;
        hitFlasher->setTarget(std::move(rider));
    }
    hitFlasher->flash();
}

}  // namespace game
