#include "game/units/followers/HammerBullet.h"

namespace game {

void HammerBullet::onUnitHit(const std::shared_ptr<Entity>&) {
    if (isReturning) {
        return;
    }
    // The hits stay counted: what it struck on the way out it does not strike again.
    isReturning = true;
    returnPower = returnSpeed;
}

}  // namespace game
