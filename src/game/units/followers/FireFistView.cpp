#include "game/units/followers/FireFistView.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "inGame/fireHand";
constexpr double SCALE = 1.5;  // of the world scale, before the weapon's bullet scale
}  // namespace

void FireFistView::init() {
    show(TEXTURE, SCALE);
}

}  // namespace game
