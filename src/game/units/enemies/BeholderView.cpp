#include "game/units/enemies/BeholderView.h"

#include "game/units/BaseUnit.h"
#include "game/units/enemies/UnitClipLayout.h"

namespace game {

namespace {
constexpr double BIG_BAR_SCALE = 0.8;
constexpr double BAR_SCALE = 1;

const UnitClipLayout& layoutOf(int level) {
    // This eye is drawn small and scaled up: its art fills only the lower three quarters of its box.
    static const UnitClipLayout small{"beholder", 1.5, 280, 300, 170, 130, 130, -60, 1.5, 0.1, "beholder_tail", 0.26};
    static const UnitClipLayout big{"beholder2", 1, 280, 300, 170, 130, 130, -60, 1.5, 0.1, "beholder_tail"};
    return level >= 2 ? big : small;
}

int levelOf(const BeholderView& view) {
    return view.unit() != nullptr ? view.unit()->level : 1;
}
}  // namespace

void BeholderView::init() {
    BaseUnitView::init();
    const int level = levelOf(*this);
    attackAnimDelay = level >= 2 ? BIG_ATTACK_DELAY : ATTACK_DELAY;
    smallHealthScale = level >= 2 ? BIG_BAR_SCALE : BAR_SCALE;
    layoutOf(level).apply(*this);
    // It floats: its shadow lies on the ground below the whole clip.
    if (shadow && spriter) {
        shadow->setY(spriter->y() + spriter->height());
    }
}

void BeholderView::renderSpriter() {
    layoutOf(levelOf(*this)).place(*this);
    BaseUnitView::renderSpriter();
}

void BeholderView::positionHealthBar() {
    BaseUnitView::positionHealthBar();
    UnitClipLayout::placeBar(*this, layoutOf(levelOf(*this)).barDrop);
}

}  // namespace game
