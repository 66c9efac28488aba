#pragma once
/// The skeletons: they throw a bone that flies out, turns and comes back, so anyone between the skeleton and its
/// target is hit going and coming. The big one's bone is bigger and leaves further ahead of it.

#include "game/units/BaseUnit.h"

namespace game {

class Skeleton : public BaseUnit {
public:
    /// Level 1 or 2: "skeleton" or "skeleton2".
    explicit Skeleton(int level = 1);

    void init() override;
    void create(ViewClass viewClass = nullptr) override;
};

}  // namespace game
