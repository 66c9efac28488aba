/*
 * Shows a skeleton in one of two sizes, chosen by the unit's level, and keeps the point its bone
 * leaves from in step with its facing. The layout is applied once in init and placed again before
 * each spriter render.
 */
#include "game/units/enemies/SkeletonView.h"

#include "game/core/Body.h"
#include "game/units/BaseUnit.h"

namespace game {

namespace {
constexpr double MUZZLE_RIGHT = -0.5;  // of the body's width from its left edge, facing right
constexpr double MUZZLE_LEFT = 0.35;   // facing left
constexpr double BIG_BAR_SCALE = 1;    // the big skeleton's bar is of full size

const UnitClipLayout& layoutOf(int level) {
    static const UnitClipLayout small{"skeleton", 1, 230, 240, 175, 120, 120, -40, 1.5, 0.1, "Skeleton_backfoot"};
    // The two layouts differ only in the clip and its scale, 1.5 against 1.
    static const UnitClipLayout big{"skeleton2", 1.5, 230, 240, 175, 120, 120, -40, 1.5, 0.1, "Skeleton_backfoot"};
    return level >= 2 ? big : small;
}
}  // namespace

void SkeletonView::init() {
    BaseUnitView::init();
    // A view without a unit counts as level 1, here and in renderSpriter.
    const int level = unit() != nullptr ? unit()->level : 1;
    if (level >= 2) {
        smallHealthScale = BIG_BAR_SCALE;
    }
    attackAnimDelay = THROW_TIME;
    basePlaybackSpeed = PLAYBACK_SPEED;
    layoutOf(level).apply(*this);
}

void SkeletonView::render() {
    if (entity != nullptr && entity->body) {
        const double bodyWidth = entity->body->width;
        // Set on each render because the facing can change: for a body 100 wide the point is at
        // -50 facing right and 35 facing left.
        setAttackPoint(engine::Point{(faceRight() ? MUZZLE_RIGHT : MUZZLE_LEFT) * bodyWidth, 0});
    }
    BaseUnitView::render();
}

void SkeletonView::renderSpriter() {
    layoutOf(unit() != nullptr ? unit()->level : 1).place(*this);
    BaseUnitView::renderSpriter();
}

void SkeletonView::positionHealthBar() {
    BaseUnitView::positionHealthBar();
    UnitClipLayout::placeBar(*this);
}

}  // namespace game
