/*
 * Sets up a boss on top of the shared unit and carries out its ground smash. init() loads the
 * record, builds the unit and then adjusts its bar and weapon; after that update() watches for
 * idling and sends him back to the chase. groundSmash() reads the hand's place off the clip and
 * spawns effects, handing the weapon to those that are more than puffs.
 */
#include "game/units/bosses/Ogre.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"
#include "game/effects/GroundMissileEffect.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/hud/HealthBar.h"
#include "game/model/FollowerTypes.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/modes/WaveManager.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnitView.h"
#include "game/units/bosses/OgreDeadState.h"
#include "game/units/bosses/OgreSmashState.h"
#include "game/units/bosses/OgreView.h"
#include "game/units/states/IdleState.h"

namespace game {

namespace {
constexpr double BUILT_VOLUME = 1;  // his groan as he arrives

// In a match the effect goes to the explosion layer, in another game wherever that game puts it by
// default; with no game it is dropped.
void addCrater(const std::shared_ptr<Entity>& effect) {
    if (auto* match = dynamic_cast<RiffwardenGame*>(Game::game)) {
        match->addEntity(effect, match->explodeLayer.get());
    } else if (Game::game != nullptr) {
        Game::game->addEntity(effect);
    }
}
}  // namespace

Ogre::Ogre(int level) : BaseUnit(UnitTypes::ENEMY, level) {}

void Ogre::init() {
    props = UnitProps::create("ogre", level);
    if (WaveManager::day2Mode) {
        props->scaleToWave(DAY2_WAVE);
    }
    deathState = stateClass<OgreDeadState>();
    isBoss = true;
    size = UnitSize::LARGE;
    hasAngledAttacks = false;
    attackChance = 1;
    stopWhenInRange = false;
    create(&viewOf<OgreView>);
    if (unitView && unitView->healthBar) {
        unitView->healthBar->setEnemyLevel(HEALTH_BAR_LEVEL);
    }
    // Changes the weapon itself: a damage of 40 becomes 20, and running this twice on one weapon
    // would halve it again.
    if (weapon) {
        weapon->physicalDamage *= DAMAGE_SHARE;
    }
    Sounds::play(Sounds::FX_OGRE_DEATH, BUILT_VOLUME);
}

void Ogre::primeKindStates() {
    BaseUnit::primeKindStates();
    state->primeStates(engine::make<OgreSmashState>(this), engine::make<OgreDeadState>(this));
}

void Ogre::update() {
    BaseUnit::update();
    if (isDead() || !state || !state->isCurrent(stateClass<IdleState>())) {
        return;
    }
    // Left idling by a knockback or a lost target, he takes up the chase again soon.
    const double now = engine::clock().now().count();
    // The gap is counted from the last return, not from when he began to idle. After a longer
    // chase he sets off on the first idle update; only idling again within 500 ms has to wait.
    if (now - lastStateChange > CHASE_RETURN_INTERVAL) {
        lastStateChange = now;
        startMoving();
    }
}

bool Ogre::isDead() const {
    // A missing state counts as dead, which also guards the call after it.
    return !state || state->isCurrent(stateClass<OgreDeadState>()) || BaseUnit::isDead();
}

void Ogre::dropReward() {}

bool Ogre::allowKnockback(int, int, Entity* attacker, Bullet*) {
    const auto* source = dynamic_cast<const BaseUnit*>(attacker);
    const std::string kind = source != nullptr && source->props ? source->props->type : std::string();
    if (kind == FollowerTypes::WIZARD) {
        return true;
    }
    // The roll is made only for a brawler; about one blow in ten passes.
    return kind == FollowerTypes::BRAWLER && engine::random().next() < BRAWLER_KNOCKBACK;
}

// Falls back to the body's middle when the hand piece or the world's sprite is absent. The body is
// read unchecked there, so the caller has to make sure of it first, as groundSmash() does.
engine::Point Ogre::handPoint() const {
    spriter::SpriterClip* clip = spriterView();
    const engine::Image* hand = clip != nullptr ? clip->getImage(HAND_PIECE) : nullptr;
    if (hand == nullptr || !Game::worldSprite) {
        return {static_cast<double>(body->midX()), static_cast<double>(body->midY())};
    }
    const engine::Rect box = hand->getBounds(Game::worldSprite.get());
    return {box.x + HAND_X * box.width, box.y + HAND_Y * box.height};
}

void Ogre::groundSmash(engine::Point endPt, bool explodeInstantly) {
    if (!body || !weapon) {
        return;
    }
    weapon->resetCooldown();
    const double width = body->width;
    // A body 100 wide gives a shock radius of 35, puffs of 50 and a far point 85 from the hand on
    // the side he faces; the close crater is then 7 * 35 = 245.
    const int radius = static_cast<int>(engine::toInt(SMASH_RADIUS * width));
    const engine::Point hand = handPoint();
    const bool right = unitView && unitView->faceRight();
    const engine::Point far{hand.x + (right ? 1 : -1) * FAR_POINT * width, hand.y};
    const int puff = static_cast<int>(engine::toInt(PUFF_SIZE * width));
    addCrater(engine::make<GroundSmashEffect>(hand, puff));
    addCrater(engine::make<GroundSmashEffect>(far, puff));
    if (explodeInstantly) {
        const engine::Point feet{static_cast<double>(body->midX()), body->y + FEET * body->height};
        addCrater(engine::make<GroundSmashEffect>(feet, CLOSE_CRATER * radius, weapon, TownManager::allTargets));
    } else {
        const double u = Game::unitSize();
        // Each axis has its own roll, so the second shock strays from the first one's aim by a
        // different amount across and down.
        const engine::Point second{endPt.x + engine::random().next() * SECOND_AIM_SPREAD * u,
                                   endPt.y + engine::random().next() * SECOND_AIM_SPREAD * u};
        addCrater(engine::make<GroundMissileEffect>(hand, endPt, radius, weapon, TownManager::allTargets));
        addCrater(engine::make<GroundMissileEffect>(far, second, radius, weapon, TownManager::allTargets));
    }
    if (auto* match = dynamic_cast<RiffwardenGame*>(Game::game)) {
        match->shake();
    }
    Sounds::play(Sounds::FX_OGRE_SMASH, SMASH_VOLUME);
}

}  // namespace game
