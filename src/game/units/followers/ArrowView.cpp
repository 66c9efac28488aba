#include "game/units/followers/ArrowView.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "inGame/arrow";
constexpr double SCALE = 0.75;  // of the world scale
}  // namespace

void ArrowView::init() {
    show(TEXTURE, SCALE);
}

}  // namespace game
