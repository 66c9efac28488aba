#pragma once
/// A body blown apart: the pieces of a unit (or a boss, or the fountain's crystal) fly up, spin, fall back under
/// gravity and fade while they fall. The owner steps it every frame and hears `complete` once the last piece has
/// faded. The pieces stay where they are in the display tree; they move in their own container's space.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/display/DisplayObject.h"

namespace game {

class BodyExploder : public engine::Object {
public:
    using Pieces = std::vector<std::shared_ptr<engine::DisplayObject>>;

    /// Launches the pieces upward and outward at `speed` times the standard push; with `rotate` each is turned
    /// and set spinning.
    void explode(const Pieces& pieces, double speed = 1, bool rotate = true);
    /// One frame of flight; nothing before `explode` or once every piece is gone.
    void update();
    /// Forgets the pieces (they stay where they are) and every listener.
    void destroy() override;

    std::size_t numPieces() const { return _pieces.size(); }

    /// Once, when the last piece has faded.
    engine::Signal<> complete;

private:
    struct Piece {
        std::shared_ptr<engine::DisplayObject> image;
        double vx = 0;  // px per 17 ms frame
        double vy = 0;
        double vr = 0;  // radians per 17 ms frame
    };

    std::vector<Piece> _pieces;
};

}  // namespace game
