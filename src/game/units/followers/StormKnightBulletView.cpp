#include "game/units/followers/StormKnightBulletView.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "stormknight/stormknight_projectile";
constexpr double SCALE = 1.5;  // of the world scale
}  // namespace

void StormKnightBulletView::init() {
    show(TEXTURE, SCALE);
}

}  // namespace game
