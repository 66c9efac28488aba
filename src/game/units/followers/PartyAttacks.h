#pragma once
/// What every follower's attack shares: the aim from the follower to its target, which of the angled attack
/// animations that aim calls for, and the start of one attack animation with its shot armed on the clip.

#include <string>

namespace game {

class BaseUnit;
class Entity;

namespace PartyAttacks {

/// Beyond this angle (rad) from the horizontal an attack is aimed up or down.
constexpr double ANGLED_LIMIT = 0.5;

/// The aim angle from `unit` to `target`, as `Body::getAngleToPoint` of the whole-pixel offset of their middles:
/// a target below the unit gives a negative angle.
double aimAngle(const BaseUnit& unit, const Entity& target);
/// "attack", "attackUp" (0.5 < angle < pi - 0.5) or "attackDown" (-(pi - 0.5) < angle < -0.5), the bounds
/// strict; only "attack" without angled animations. `prefix` goes in front ("run" for an attack on the move).
std::string attackAnimation(double angle, bool angled, const std::string& prefix = "");
/// The view faces right exactly when the target's middle lies right of the unit's.
void faceTarget(BaseUnit& unit, const Entity& target);

}  // namespace PartyAttacks

}  // namespace game
