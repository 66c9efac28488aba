/*
 * Pairs a thrown hammer with a charged ground smash. The weapon's signals drive the throw:
 * onBulletFired() marks the hammer as away, onUnitHit() marks it as having struck, and
 * onHammerCaught() turns that mark into a charge. Each frame update() looks for an enemy near a
 * charged dwarf and starts DwarfCrushState, which calls crush() back at the moment of impact. Two
 * flags carry this between calls: waitingForHammer spans one flight, and _smashEnabled lasts from
 * the catch until crush() spends it.
 */
#include "game/units/followers/Dwarf.h"

#include <exception>
#include <string>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/model/FollowerTypes.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"
#include "game/services/Analytics.h"
#include "game/town/TownManager.h"
#include "game/units/followers/DwarfBulletView.h"
#include "game/units/followers/DwarfCrushState.h"
#include "game/units/followers/DwarfView.h"
#include "game/units/followers/HammerBullet.h"

namespace game {

namespace {
constexpr double SHOT_VOLUME = 1;
constexpr double HIT_VOLUME = 0.8;
constexpr double SHAKE = 0.75;
// The crater's middle, in parts of the place it strikes: across its middle, low toward its feet.
constexpr double CRATER_X = 0.5;
constexpr double CRATER_Y = 0.8;
}  // namespace

Dwarf::Dwarf(int level) : BaseUnit(UnitTypes::FOLLOWER, level) {}

void Dwarf::init() {
    props = UnitProps::create(FollowerTypes::DWARF, level);
    bulletViewClass = &viewOf<DwarfBulletView>;
    isBackRow = false;
    hasAngledAttacks = true;
    create(&viewOf<DwarfView>);
    state->primeStates(engine::make<DwarfCrushState>(this));
    if (weapon) {
        weapon->bulletClass = &bulletOf<HammerBullet>;
        weapon->bulletFired.add(this, &Dwarf::onBulletFired);
        weapon->unitHit.add(this, &Dwarf::onUnitHit);
        // The smash has no projectile and no reach of its own: the crater deals its blow through it.
        weapon2 = engine::make<Weapon>(this);
        // Worked out once, here: a hammer of 12 gives a smash of 60, and a later change to the
        // hammer's damage does not reach it.
        weapon2->physicalDamage = SMASH_DAMAGE * weapon->physicalDamage;
        weapon->shotSound = Sounds::FX_SHOOT_FIST;
        weapon->shotVolume = SHOT_VOLUME;
        weapon->hitSound = Sounds::FX_HIT_CLUB;
        weapon->hitVolume = HIT_VOLUME;
    }
    attackClosest = true;
}

void Dwarf::destroy() {
    BaseUnit::destroy();
    if (weapon2) {
        weapon2->destroy();
    }
}

// Null when there is no view or it is of another type, so callers test the result before using it.
DwarfView* Dwarf::dwarfView() const {
    return dynamic_cast<DwarfView*>(unitView.get());
}

void Dwarf::setSmashEnabled(bool value) {
    _smashEnabled = value;
    if (DwarfView* shown = dwarfView()) {
        shown->setGlowingHammer(value);
    }
}

void Dwarf::onBulletFired(Bullet*) {
    if (weapon && weapon->currentBullet) {
        weapon->currentBullet->passThroughEnemies = true;
        // Subscribed anew for each throw and for one call, so every flight ends in a single catch.
        weapon->currentBullet->destroyed.addOnce(this, &Dwarf::onHammerCaught);
    }
    if (DwarfView* shown = dwarfView()) {
        shown->setHideHammer(true);
    }
    // The value stays as it was; the call shows a charge still held from an earlier throw again,
    // now that the hand has been emptied.
    setSmashEnabled(_smashEnabled);
    waitingForHammer = true;
}

void Dwarf::onHammerCaught(Entity& hammer) {
    // Cleared before the early return, so the flag is right even for a fallen dwarf.
    waitingForHammer = false;
    // A hammer that comes home to a fallen dwarf charges nobody.
    if (isDestroyed()) {
        return;
    }
    if (DwarfView* shown = dwarfView()) {
        shown->setHideHammer(false);
    }
    const auto* picture = dynamic_cast<const DwarfBulletView*>(hammer.view.get());
    // The charge adds up rather than being replaced: a hammer that hits nobody does not take away
    // a charge from an earlier one. A hammer whose view is gone counts as having struck nobody.
    setSmashEnabled(_smashEnabled || (picture != nullptr && picture->isGlowing));
}

void Dwarf::onUnitHit(Entity* entity, Bullet* bullet) {
    auto* struck = dynamic_cast<BaseUnit*>(entity);
    if (struck == nullptr) {
        return;
    }
    if (struck->type == UnitTypes::ENEMY) {
        struck->stun(0, 0, STUN_TIME);
    }
    // The mark is kept on the hammer's view, where onHammerCaught() reads it at the end of the
    // flight; without a bullet or with another view there is nothing to mark.
    if (auto* picture = bullet != nullptr ? dynamic_cast<DwarfBulletView*>(bullet->view.get()) : nullptr) {
        picture->glow();
    }
}

void Dwarf::update() {
    // Pinned: a state may end the unit.
    auto pinned = self();
    BaseUnit::update();
    // The base update may have ended the unit, and enemyInReach() dereferences the body without a
    // test of its own.
    if (isDestroyed() || isDead() || !body) {
        return;
    }
    if (waitingForHammer && weapon) {
        // Repeated every frame of the flight, so the next throw cannot come due before the hammer
        // is back.
        weapon->resetCooldown();
    }
    if (!_smashEnabled) {
        return;
    }
    std::shared_ptr<Entity> close = enemyInReach();
    if (!close) {
        return;
    }
    if (waitingForHammer && weapon && weapon->currentBullet) {
        // The hammer in the air comes back to the hand at once, and counts as caught.
        std::shared_ptr<Bullet> hammer = weapon->currentBullet;
        hammer->destroyAndPool();
    }
    // Set before the state changes, because crush() reads it later to place the crater. The charge
    // holds until then, so a later frame may still point it at another enemy.
    attackTarget = close;
    changeState<DwarfCrushState>();
}

std::shared_ptr<Entity> Dwarf::enemyInReach() const {
    if (!targets) {
        return nullptr;
    }
    // With a unit size of 100 the reach is 80: an enemy at 79 is taken, one at exactly 80 is not.
    const double reach = SMASH_REACH * Game::unitSize();
    const EntityList& enemies = *targets;
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it) {
        const std::shared_ptr<Entity>& enemy = *it;
        // An enemy without hit areas is passed over, which is what makes front() below valid. The
        // distance goes to the first hit area alone, and the first match wins even if another
        // enemy is nearer.
        if (!enemy || enemy->isDead() || enemy->ignoreMe() || enemy->skipCollision || !enemy->body ||
            enemy->body->hitAreas.empty()) {
            continue;
        }
        if (Body::getMiddleDistance(*body, *enemy->body->hitAreas.front()) < reach) {
            return enemy;
        }
    }
    return nullptr;
}

void Dwarf::crush() {
    try {
        const Body* place = body.get();
        // A target that has died but is not yet destroyed still marks the spot; otherwise the
        // dwarf's own body does.
        if (attackTarget && !attackTarget->isDestroyed() && attackTarget->body &&
            !attackTarget->body->hitAreas.empty()) {
            place = attackTarget->body->hitAreas.front().get();
        }
        if (place == nullptr) {
            return;
        }
        faceAttackTarget();
        // For a hit area at 200, 100 that is 60 wide and 50 high, the middle is 230, 140.
        const engine::Point center{place->calculatedX() + CRATER_X * place->width,
                                   place->calculatedY() + CRATER_Y * place->height};
        const int size = static_cast<int>(Game::unitSize() * CRATER_SIZE);
        auto smash =
            engine::make<GroundSmashEffect>(center, size, weapon2, TownManager::enemies, GroundSmashEffect::DWARF);
        // A match gets the crater in its explosion layer and a shake; any other running game gets
        // the crater alone.
        if (auto* match = dynamic_cast<RiffwardenGame*>(Game::game)) {
            match->addEntity(smash, match->explodeLayer.get());
            match->shake(SHAKE);
        } else if (Game::game != nullptr) {
            Game::game->addEntity(smash);
        }
        Sounds::play(Sounds::FX_GROUND_SMASH);
        // Spent last, so leaving early for want of a place keeps the charge.
        setSmashEnabled(false);
    } catch (const std::exception& caught) {
        Analytics::error(caught, std::string("[CAUGHT] ") + caught.what());
    }
}

}  // namespace game
