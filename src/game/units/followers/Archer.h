#pragma once
/// The archer: a back-row follower that shoots single arrows at a random enemy in reach, leading a running one.

#include "game/units/BaseUnit.h"

namespace game {

class Archer : public BaseUnit {
public:
    explicit Archer(int level = 1);
    void init() override;
};

}  // namespace game
