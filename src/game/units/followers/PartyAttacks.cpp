/*
 * Stateless helpers: aimAngle gives the kind of angle that attackAnimation sorts into a clip name,
 * and faceTarget turns the view.
 */
#include "game/units/followers/PartyAttacks.h"

#include <cmath>
#include <numbers>

#include "game/core/Body.h"
#include "game/core/Entity.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"

namespace game::PartyAttacks {

double aimAngle(const BaseUnit& unit, const Entity& target) {
    const int dx = target.body->midX() - unit.body->midX();
    const int dy = target.body->midY() - unit.body->midY();
    // Both offsets are negated: a target straight to the left gives 0, one to the right pi, one
    // straight below -pi/2.
    return std::atan2(-dy, -dx);
}

std::string attackAnimation(double angle, bool angled, const std::string& prefix) {
    if (!angled) {
        return prefix + "attack";
    }
    // About 2.64, so aims near 0 and near pi on either side keep the plain attack.
    const double limit = std::numbers::pi - ANGLED_LIMIT;
    if (angle > -limit && angle < -ANGLED_LIMIT) {
        return prefix + "attackDown";
    }
    if (angle > ANGLED_LIMIT && angle < limit) {
        return prefix + "attackUp";
    }
    return prefix + "attack";
}

void faceTarget(BaseUnit& unit, const Entity& target) {
    if (unit.unitView && target.body && unit.body) {
        unit.unitView->setFaceRight(target.body->midX() > unit.body->midX());
    }
}

}  // namespace game::PartyAttacks
