#pragma once
/// Where a touch is in its life: the mouse hovers while no button is held, and a press begins, moves and ends.

namespace engine {

enum class TouchPhase { Hover, Began, Moved, Ended };

}  // namespace engine
