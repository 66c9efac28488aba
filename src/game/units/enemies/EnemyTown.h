#pragma once
/// What the enemies' states read of the town: its centre (the fountain, none outside the campaign), whether it has
/// fallen, and the playfield's edges.

#include <memory>

namespace game {

class Entity;

namespace EnemyTown {

/// The fountain, or none.
std::shared_ptr<Entity> townCenter();
/// The fountain has fallen, or there is none.
bool isFountainDead();
/// The height of the HUD's top bar in screen pixels, which survival enemies stay below to attack; 0 without a HUD.
double topBarHeight();

}  // namespace EnemyTown

}  // namespace game
