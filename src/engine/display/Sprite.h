#pragma once
/// A plain group of display objects: moving, turning or fading it moves, turns or fades them all.

#include "engine/display/DisplayObjectContainer.h"

namespace engine {

class Sprite : public DisplayObjectContainer {};

}  // namespace engine
