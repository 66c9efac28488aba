/*
 * Hatches a thrown egg into a goblin. `init` starts a timer for `hatch`, which adds the goblin to
 * the enemies with its view fully transparent. From then on `update` fades the egg out and the
 * goblin in, and at the end clears the goblin's hatching flag and destroys the egg.
 */
#include "game/units/bosses/EggBullet.h"

#include <algorithm>

#include "game/core/Body.h"
#include "game/model/EnemyTypes.h"
#include "game/town/TownManager.h"
#include "game/units/bosses/EggBulletView.h"
#include "game/units/bosses/Rex.h"
#include "hearth/Delay.h"

namespace game {

EggBullet::EggBullet() : ThrownBullet(&viewOf<EggBulletView>) {}

void EggBullet::init() {
    ThrownBullet::init();
    showInMinimap = false;
    isStunnable = false;
    // Counts from here, not from the landing.
    hearth::Delay::call(this, &EggBullet::hatch, HATCH_TIME);
}

void EggBullet::hatch() {
    // With Rex fallen the last wave waits for its last enemy: a late goblin would hold it open for good.
    const std::shared_ptr<Rex> rex = Rex::current();
    if (!rex || rex->isDead() || isDestroyed() || !body) {
        destroy();
        return;
    }
    hatching = true;
    unit = TownManager::addEnemy(EnemyTypes::GOBLIN2);
    Body& goblin = *unit->body;
    // Centred on the egg across, with the goblin's top `GOBLIN_RISE` of its own height above the
    // egg's middle.
    goblin.position(body->midX() - goblin.width / 2, body->midY() - GOBLIN_RISE * goblin.height);
    if (unit->view) {
        unit->view->alpha = 0;
    }
    unit->setIsHatching(true);
}

void EggBullet::update() {
    auto pinned = self();
    ThrownBullet::update();
    if (isDestroyed() || !hatching || !view) {
        return;
    }
    // By frames, not by time: the hatching takes about twenty of them.
    if (unit && unit->isHatching() && unit->view) {
        unit->view->alpha = std::min(1.0, unit->view->alpha + STEP);
    }
    view->alpha -= STEP;
    view->setScale(view->scale() + GROWTH);
    if (view->alpha <= 0) {
        if (unit) {
            unit->setIsHatching(false);
        }
        destroy();
    }
}

void EggBullet::destroy() {
    auto pinned = self();
    ThrownBullet::destroy();
    // A pending hatch must not fire once the egg is gone.
    hearth::Delay::remove(this, &EggBullet::hatch);
}

void EggBullet::releaseReferences() {
    ThrownBullet::releaseReferences();
    // Only the egg's reference goes; the goblin is not destroyed here.
    engine::retire(std::move(unit));
    unit.reset();
}

}  // namespace game
