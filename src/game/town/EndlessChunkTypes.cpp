/*
 * Looks a pit's type up in a fixed table of three shapes, built once on first use, and throws when
 * no row matches, so a caller never gets an empty shape.
 */
#include "game/town/EndlessChunkTypes.h"

#include "engine/core/Error.h"

namespace game {

const std::array<PitShape, 3>& PitTypes::all() {
    static const std::array<PitShape, 3> shapes = {
        PitShape{RECT, "pitRect", 0.22, 0.12, 1},
        PitShape{SQUARE, "pitSquare", 0.15, 0.17, 1},
        PitShape{TALL, "pitLong", 0.175, 0.08, 1.5},
    };
    return shapes;
}

const PitShape& PitTypes::shape(const std::string& type) {
    for (const PitShape& shape : all()) {
        if (shape.type == type) {
            return shape;
        }
    }
    throw engine::Error("No pit of this shape: " + type);
}

}  // namespace game
