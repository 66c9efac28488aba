/*
 * Plays one swing and, partway through, picks an aim and hands it to the ogre's groundSmash().
 * enter() hooks both the landing and the end of the clip, and the end sets the unit moving again.
 */
#include "game/units/bosses/OgreSmashState.h"

#include <cmath>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/units/BaseUnitView.h"
#include "game/units/bosses/Ogre.h"
#include "game/units/hero/Player.h"

namespace game {

void OgreSmashState::enter() {
    unit->faceAttackTarget();
    if (view == nullptr) {
        return;
    }
    view->playAnimation("attack2", 1, false);
    if (view->spriter) {
        view->spriter->animationComplete.addOnce(this, &OgreSmashState::onAnimationComplete);
        view->spriter->addCallback(this, &OgreSmashState::onAttack, engine::Ms(SMASH_TIME));
    }
}

void OgreSmashState::update(double) {
    // Zeroed at each update so that leftover speed does not slide him along during the swing.
    unit->physics->vx = 0;
    unit->physics->vy = 0;
}

void OgreSmashState::onAttack() {
    auto* ogre = dynamic_cast<Ogre*>(unit);
    // He may have died between the start of the swing and its landing; then nothing is spawned.
    if (ogre == nullptr || ogre->isDead() || !unit->body) {
        return;
    }
    // Whoever he swung at, the club comes down toward the hero.
    const std::shared_ptr<Player>& hero = unit->player();
    const Body* aim = hero && hero->body ? hero->body.get() : nullptr;
    if (aim == nullptr && unit->attackTarget && unit->attackTarget->body) {
        aim = unit->attackTarget->body.get();
    }
    if (aim == nullptr) {
        return;
    }
    missilePt = {static_cast<double>(aim->midX()), static_cast<double>(aim->midY())};
    // With a unit size of 50, a distance of 99 is close and 100 is already far.
    isPlayerToClose = unit->body->distanceTo(*aim) < CLOSE_RANGE * Game::unitSize();
    ogre->groundSmash(missilePt, isPlayerToClose);
}

void OgreSmashState::onAnimationComplete() {
    unit->startMoving();
}

}  // namespace game
