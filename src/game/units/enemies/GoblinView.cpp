/*
 * Fits the goblin's clip to its level through one shared layout table, applied once at init and
 * placed again before each render of the clip. The magical look is a swapped body piece, undone by
 * the matching restore.
 */
#include "game/units/enemies/GoblinView.h"

#include <algorithm>

#include "game/units/BaseUnit.h"

namespace game {

namespace {
constexpr const char* MAGIC_BODY = "goblin_body_magic";

const UnitClipLayout& layoutOf(int level) {
    static const UnitClipLayout layouts[] = {
        {"goblin0", 1, 180, 230, 175, 60, 120, -40, 1.5, 0, "goblin_footsmall"},
        {"goblin", 1.25, 180, 230, 175, 60, 120, -40, 1.5, 0, "goblin_footsmall"},
        {"goblin2", 1.45, 180, 230, 175, 60, 120, -40, 1.5, 0, "goblin_footsmall"},
    };
    // The clamp keeps the index inside the table; a view with no unit asks for level 1.
    return layouts[std::clamp(level, 0, 2)];
}
}  // namespace

void GoblinView::init() {
    BaseUnitView::init();
    layoutOf(unit() != nullptr ? unit()->level : 1).apply(*this);
}

void GoblinView::renderSpriter() {
    layoutOf(unit() != nullptr ? unit()->level : 1).place(*this);
    BaseUnitView::renderSpriter();
}

void GoblinView::swapMagicBody() {
    if (spriter) {
        // Flag and piece change together here, and restorePlainBody must undo both.
        spriter->playback().constantTimeline = true;
        spriter->swapPiece("goblin_body", MAGIC_BODY);
    }
}

void GoblinView::restorePlainBody() {
    if (spriter) {
        spriter->playback().constantTimeline = false;
        spriter->unswapPiece("goblin_body");
    }
}

void GoblinView::positionHealthBar() {
    BaseUnitView::positionHealthBar();
    UnitClipLayout::placeBar(*this);
}

}  // namespace game
