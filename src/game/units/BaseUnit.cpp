/*
 * Gives a unit its body, health, weapon and state machine, and carries blows, stuns and death
 * between them. The `type` string picks the starting states and many of the rules below. A blow
 * enters at hitUnit and goes on to Health, whose `hurt` and `died` signals lead to onHurt and
 * onDied; the latter moves the machine into its death state and locks it there. Each update first
 * clears the frame's multipliers and stale targets, then runs the effects and the inherited step.
 * Calls that may end the unit hold a shared pointer first, because releaseUnit can run in the
 * middle of them.
 */
#include "game/units/BaseUnit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Experience.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/Physics.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/Weapon.h"
#include "game/effects/BatFloaty.h"
#include "game/effects/BodyExploder.h"
#include "game/effects/HitFlasher.h"
#include "game/effects/Splat.h"
#include "game/hud/HealthBar.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/model/WaveStats.h"
#include "game/projectiles/Bullet.h"
#include "game/town/Fountain.h"
#include "game/town/TownBuildings.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnitView.h"
#include "game/units/enemies/EnemyAttackState.h"
#include "game/units/enemies/EnemyGuardState.h"
#include "game/units/enemies/EnemyMoveState.h"
#include "game/units/enemies/EnemyStrafeMoveState.h"
#include "game/units/followers/FollowState.h"
#include "game/units/followers/FollowerGuardState.h"
#include "game/units/hero/Player.h"
#include "game/units/states/DeadState.h"
#include "game/units/states/HitState.h"
#include "game/units/states/IdleState.h"
#include "game/units/states/StunState.h"
#include "game/units/statuseffects/BaseStatusEffect.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr double INSANE_RANGE_BONUS = 3;     // unit sizes added to a follower's attack range in an insane campaign
constexpr double BULLET_RANGE_SHARE = 0.75;  // of the attack range
constexpr double SHOT_VOLUME = 0.5;
constexpr double HIT_VOLUME = 0.8;
constexpr double LEAD_FRAMES = 7;        // frames of a moving target's flight that a follower aims ahead
constexpr double FOUNTAIN_AIM = 0.125;   // of the fountain's height, from its top
constexpr double BODY_AIM = 0.5;         // of anything else's
constexpr double IDLE_SPEED_BASE = 0.9;  // the idle animation's pace, plus up to IDLE_SPEED_SPREAD at random
constexpr double IDLE_SPEED_SPREAD = 0.2;
constexpr int IDLE_RANDOM_START = 450;  // clip ms
constexpr double MOVING = 0.01;         // |vx| + |vy| above which a unit faces the way it runs
constexpr double STUN_DRAG = 0.9;
constexpr double BOOST_SHARE = 0.5;  // of the hero's speed buff that reaches shots and cooldowns
constexpr double SPREAD_BASE = 0.9;  // of the damage, plus up to SPREAD_RANGE at random
constexpr double SPREAD_RANGE = 0.2;
constexpr double CRIT_WORD_PAUSE = 1000;  // game ms between two critical words on a unit
constexpr double BLOOD_PAUSE = 500;       // game ms between two blood splats on a unit
constexpr double CRIT_WORD_RISE = 0.35;   // unit sizes above the hit point
constexpr double CRIT_WORD_SCALE = 0.65;
constexpr double EXPLOSIVE_BLOOD_HEIGHT = 0.8;  // of the body's height, from its top
constexpr double BRAWLER_PUSH_CHANCE = 0.05;

// The word a critical blow shows, by the attacker's data id; any other attacker thuds.
struct CriticalWord {
    // Held by reference, so the string named here must outlive the table.
    const std::string& attacker;
    const char* texture;
};
const CriticalWord CRITICAL_WORDS[] = {
    {FollowerTypes::BLACK_MAGE, "inGame/BOOM"}, {FollowerTypes::ARCHER, "inGame/PSHK"},
    {FollowerTypes::NINJA, "inGame/PSHK"},      {FollowerTypes::VOODOO, "inGame/PSHK"},
    {FollowerTypes::WIZARD, "inGame/BZZT"},     {FollowerTypes::STORM_KNIGHT, "inGame/BZZT"},
};
constexpr const char* DEFAULT_CRITICAL_WORD = "inGame/THUD";

const char* criticalWord(const std::string& attacker) {
    for (const auto& word : CRITICAL_WORDS) {
        if (word.attacker == attacker) {
            return word.texture;
        }
    }
    return DEFAULT_CRITICAL_WORD;
}

bool isPartyMember(const std::string& type) {
    return type == UnitTypes::FOLLOWER || type == UnitTypes::PLAYER;
}

// Survival has no town to guard, and a fallen fountain leaves only the hero.
bool everyoneHuntsTheHero() {
    return Game::mode == GameMode::SURVIVAL || (TownManager::buildings && TownManager::buildings->isFountainDead());
}
}  // namespace

const std::string& unitTypeOf(const Entity* entity) {
    // A static, so that the returned reference stays valid for a null entity or one that is no
    // unit. For a real unit the reference lasts only as long as the unit does.
    static const std::string notAUnit;
    const auto* unit = dynamic_cast<const BaseUnit*>(entity);
    return unit != nullptr ? unit->type : notAUnit;
}

// The defaults set here are only read later, by create and onDied, so a different weapon class or
// death state must be in place before those run. The hero is taken from the running match once;
// without a match it stays null, and the methods below check for that.
BaseUnit::BaseUnit(std::string type, int level)
    : level(level),
      type(std::move(type)),
      size(UnitSize::SMALL),
      weaponClass(&weaponOf<Weapon>),
      deathState(stateClass<DeadState>()) {
    if (RiffwardenGame* match = RiffwardenGame::current()) {
        _player = match->player;
    }
}

BaseUnit::~BaseUnit() = default;

void BaseUnit::init() {
    // create is virtual, so it is called from here and not from the constructor, where a derived
    // class's version would not be reached.
    create(&viewOf<BaseUnitView>);
}

void BaseUnit::ready() {
    Entity::ready();
    if (Game::mode == GameMode::ENDLESS) {
        showHealthbar(false);
    }
}

void BaseUnit::create(ViewClass viewClass) {
    body = Body::create(this);
    // Stats set before create are kept; a unit without them gets a default record, so the lines
    // below can read `props` freely.
    if (!props) {
        props = std::make_shared<UnitProps>();
    }
    physics = std::make_shared<Physics>(this);
    health = std::make_shared<Health>(this, static_cast<int>(engine::toInt(props->health())));
    health->died.add(this, &BaseUnit::onDied);
    health->hurt.add(this, &BaseUnit::onHurt);
    sightRange = static_cast<int>(engine::toInt(props->sightRange));
    // A view made beforehand is kept, and then `unitView` is not filled in here either.
    if (!view) {
        view = (viewClass != nullptr ? viewClass : &viewOf<BaseUnitView>)(this);
        // Units drawn by other means may have a plain view, without bar or clip.
        unitView = std::dynamic_pointer_cast<BaseUnitView>(view);
        if (type == UnitTypes::ENEMY && !isBoss && unitView && unitView->healthBar) {
            // The bar's level counts from zero: a multiplier of 1 shows level 0, a multiplier of 3
            // shows level 2.
            unitView->healthBar->setEnemyLevel(props->waveMultiplier - 1);
        }
    }
    // The body takes its size from the scaled view, in whole pixels. This has to come before
    // createWeapon, which centres the attack range on the body's width and height.
    body->setSize(engine::toInt(view->width() * view->scale()), engine::toInt(view->height() * view->scale()));
    if (unitView) {
        unitView->positionHealthBar();
        unitView->positionEffectsLayer();
    }
    weapon = createWeapon(weaponClass, bulletViewClass, *props);
    state = std::make_shared<StateMachine>();
    state->primeStates(engine::make<IdleState>(this), engine::make<DeadState>(this), engine::make<HitState>(this));
    // Comes last because it already enters a starting state, which needs the machine and may use
    // the body, the health and the weapon.
    primeKindStates();
}

std::shared_ptr<Weapon> BaseUnit::createWeapon(WeaponClass weaponType, ViewClass bulletView, const UnitProps& stats) {
    if (GameModel::isGameInsane() && type == UnitTypes::FOLLOWER) {
        // The record keeps the longer reach: the unit's range is read from it later.
        props->attackRange += INSANE_RANGE_BONUS;
    }
    std::shared_ptr<Weapon> made =
        weaponType(this, static_cast<int>(engine::toInt(stats.attackCooldown)), stats.bulletSpeed);
    made->targets = targets;
    made->physicalDamage = stats.damage();
    made->bulletView = bulletView;
    made->bulletRange = stats.attackRange * BULLET_RANGE_SHARE;
    // The plain cooldown is remembered apart from the weapon. attack divides this figure by the
    // fire rate each time, so the boosts do not pile up from shot to shot.
    weaponCooldown = made->cooldownTime();
    auto area = Body::create(this, true);
    area->parentBody = body.get();
    made->addHitArea(area);
    // The attack range is a diameter, not a radius. With a unit size of 40, a range of 5 gives a
    // circle 200 across with radius 100, and on a body 60 wide its offset is (60 - 200) >> 1 =
    // -70. The shift rounds an odd difference down, so -139 also gives -70.
    const auto diameter = static_cast<int>(engine::toInt(stats.attackRange * Game::unitSize()));
    area->setSize(diameter, diameter, diameter >> 1);
    area->x = (static_cast<int>(body->width) - diameter) >> 1;
    area->y = (static_cast<int>(body->height) - diameter) >> 1;
    made->shotSound = Sounds::FX_SHOOT_FIST3;
    made->shotVolume = SHOT_VOLUME;
    made->hitSound = Sounds::FX_HIT_SWORD3;
    made->hitVolume = HIT_VOLUME;
    return made;
}

// Resizes the first hit area only and centres it on the body again, since its offset depends on
// both sizes.
void BaseUnit::sizeWeaponBody(double size) {
    if (!weapon || weapon->hitAreas.empty()) {
        return;
    }
    Body& area = *weapon->hitAreas.front();
    area.setSize(size, size);
    area.x = (static_cast<int>(body->width) - static_cast<int>(area.width)) >> 1;
    area.y = (static_cast<int>(body->height) - static_cast<int>(area.height)) >> 1;
}

// The factor applies to the present size, so two calls with 1.5 give 2.25. View and body grow
// together; the weapon's hit areas are left alone, and sizeWeaponBody is the one that sets the
// first of them.
void BaseUnit::scale(double factor) {
    if (view) {
        view->setScale(view->scale() * factor);
    }
    if (body) {
        body->setSize(body->width * factor, body->height * factor);
    }
}

void BaseUnit::destroy() {
    // Pinned: the end may drop the unit's last owner.
    auto pinned = self();
    Entity::destroy();
    releaseUnit();
}

// Lets go of other units first and then takes the unit's own parts down. The optional parts are
// checked one by one, so a unit that was never fully created can pass through here too.
void BaseUnit::releaseUnit() {
    _player.reset();
    chaseTarget.reset();
    attackTarget.reset();
    lastAttacker.reset();
    hitSource.reset();
    experience.reset();
    hitBullet.reset();
    // Dropped without being stopped: their particles go with the view.
    statusEffects.clear();
    died.removeAll();
    if (bodyExploder) {
        bodyExploder->destroy();
    }
    if (state) {
        // Every primed state lets go first (a stun's stars, a victory's pending win), then the table empties.
        state->releaseReferences();
        state->clearStates();
        engine::retire(std::move(state));
        // Leaves the pointer surely null after the move. From here on isDead answers true and
        // changeState does nothing.
        state.reset();
    }
    if (unitView) {
        if (unitView->hitFlasher) {
            unitView->hitFlasher->destroy();
        }
        if (unitView->spriter) {
            // Keeps a clip that is still playing from calling back into a unit that has been let
            // go.
            unitView->spriter->clearCallbacks();
        }
        unitView->removeHealthBar();
    }
    if (health) {
        health->destroy();
    }
    if (weapon) {
        weapon->destroy();
    }
}

// Drops the links to others and the stats, while body, health and weapon are not touched here.
// Without new `props`, a later create builds a default record.
void BaseUnit::reset() {
    Entity::reset();
    _player.reset();
    hitSource.reset();
    attackTarget.reset();
    chaseTarget.reset();
    props.reset();
}

void BaseUnit::releaseReferences() {
    Entity::releaseReferences();
    // The loop runs over the members' addresses, so it empties the members themselves and not
    // copies of them.
    for (auto* held : {&chaseTarget, &attackTarget, &lastAttacker}) {
        engine::retire(std::move(*held));
        held->reset();
    }
    engine::retire(std::move(_player));
    _player.reset();
    engine::retire(std::move(owner));
    owner.reset();
    engine::retire(std::move(hitSource));
    hitSource.reset();
    engine::retire(std::move(hitBullet));
    hitBullet.reset();
    statusEffects.clear();
    if (weapon2) {
        weapon2->releaseReferences();
    }
}

bool BaseUnit::hit(double, Entity*, Bullet*) {
    throw std::logic_error("[BaseUnit] Unit.hit() should not be used. Use hitUnit instead.");
}

bool BaseUnit::isDead() const {
    // A unit without a state machine, before create or after releaseUnit, counts as dead. One
    // whose machine has not entered a state yet counts as alive.
    if (!state) {
        return true;
    }
    const IState* current = state->currentState().get();
    return current != nullptr && current->isDeadState();
}

// -- The view.

std::optional<engine::Point> BaseUnit::attackPoint() const {
    return unitView ? unitView->attackPoint() : std::nullopt;
}

bool BaseUnit::isIdle() const {
    return unitView && unitView->currentAnimation() == "idle";
}

spriter::SpriterClip* BaseUnit::spriterView() const {
    return unitView ? unitView->spriter.get() : nullptr;
}

engine::Image* BaseUnit::shadow() const {
    return unitView ? unitView->shadow.get() : nullptr;
}

void BaseUnit::showHealthbar(bool value) {
    if (unitView) {
        unitView->showHealthbar(value);
    }
}

// -- Targets, aim and movement.

double BaseUnit::walkSpeed() const {
    // A unit whose stats were let go (`reset`) walks at the plain pace.
    return Game::moveSpeed * (props ? props->walkSpeed : 1) * slowFactor();
}

double BaseUnit::runSpeed() const {
    return Game::moveSpeed * (props ? props->runSpeed : 1) * slowFactor();
}

bool BaseUnit::canSeePlayer() const {
    if (everyoneHuntsTheHero()) {
        return true;
    }
    // Besides a hero who is gone, dead, spawning or to be ignored, this also blinds a unit whose
    // own middle is still past the town's right edge.
    if (!_player || _player->isDead() || _player->isSpawning || _player->ignoreMe() || !body ||
        body->midX() > TownManager::maxX()) {
        return false;
    }
    // The sight range is a diameter too, and half a unit size is added to it. With a range of 6
    // and a unit size of 40 the reach is 120 + 20 = 140 pixels.
    const double reach = sightRange * Game::unitSize() * 0.5 + Game::unitSize() * 0.5;
    return engine::toInt(Body::getMiddleDistance(*body, *_player->body)) <= reach;
}

bool BaseUnit::canChasePlayer() const {
    if (everyoneHuntsTheHero()) {
        return true;
    }
    if (!_player) {
        return false;
    }
    // True while `enemyCount` is no higher than the number of followers: with 3 followers, a count
    // of 3 passes and 4 does not. The cast keeps the comparison signed; at a count of 0 the right
    // side is -1, which an unsigned comparison would turn into a huge number.
    return static_cast<int>(_player->followers.size()) > _player->enemyCount - 1;
}

// Gives the target back when one of the weapon's hit areas overlaps one of the target's, and null
// otherwise. The hero must also be seen, so standing within weapon range is not enough for him.
std::shared_ptr<Entity> BaseUnit::checkTarget(const std::shared_ptr<Entity>& target) const {
    if (!target || !target->body || !weapon) {
        return nullptr;
    }
    if (target.get() == _player.get() && !canSeePlayer()) {
        return nullptr;
    }
    const auto& areas = weapon->hitAreas;
    const auto& hits = target->body->hitAreas;
    for (auto area = areas.rbegin(); area != areas.rend(); ++area) {
        for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
            const Body& mine = **area;
            const Body& theirs = **hit;
            if (mine.isRound) {
                const int distance = static_cast<int>(
                    engine::toInt(std::hypot(mine.midX() - theirs.midX(), mine.midY() - theirs.midY())));
                // Touching is not enough: radii of 100 and 20 hit at a distance of 119 but not at
                // 120. The target's radius is used whatever the shape of its area.
                if (distance < mine.radius + theirs.radius) {
                    return target;
                }
            } else if (Body::testBoxCollisionByBody(mine, theirs)) {
                return target;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<Entity> BaseUnit::checkTargets() const {
    if (!targets) {
        return nullptr;
    }
    // A snapshot: the list is the world's.
    const EntityList list = *targets;
    // The last entry in the list that is within reach wins, not the nearest one.
    for (auto target = list.rbegin(); target != list.rend(); ++target) {
        if (auto found = checkTarget(*target)) {
            return found;
        }
    }
    return nullptr;
}

void BaseUnit::startMoving() {
    // Does nothing for a kind that has no chase state, since changeState ignores an empty one.
    changeState(chaseState);
}

void BaseUnit::attack(bool forceShot, double angle) {
    if (!attackTarget || !body || !weapon) {
        return;
    }
    int x = body->midX();
    int y = body->midY();
    // The shot starts from the view's attack point where there is one, counted from the body's
    // corner, and otherwise from the body's middle.
    if (auto muzzle = attackPoint()) {
        x = static_cast<int>(engine::toInt(body->x + muzzle->x));
        y = static_cast<int>(engine::toInt(body->y + muzzle->y));
    }
    // An angle that is not a number asks for aiming at the target. A given angle is used as it is,
    // and `dx` and `dy` then keep their values from an earlier shot.
    if (std::isnan(angle) && attackTarget->body && !attackTarget->body->hitAreas.empty()) {
        const Body& aim = *attackTarget->body->hitAreas.front();
        const bool isFountain = TownManager::buildings &&
                                attackTarget.get() == static_cast<Entity*>(TownManager::buildings->townCenter.get());
        const double share = isFountain ? FOUNTAIN_AIM : BODY_AIM;
        dx = aim.midX() - x;
        dy = static_cast<int>(engine::toInt(aim.calculatedY() + aim.height * share)) - y;
        if (type == UnitTypes::FOLLOWER && attackTarget->physics) {
            // The lead is added before the offset is cut to whole pixels.
            dx = static_cast<int>(engine::toInt(dx + attackTarget->physics->vx * LEAD_FRAMES * Game::frameFactor));
            dy = static_cast<int>(engine::toInt(dy + attackTarget->physics->vy * LEAD_FRAMES * Game::frameFactor));
        }
        angle = body->getAngleToPoint(dx, dy);
    }
    if (experience) {
        // A fire rate of 1.25 turns a cooldown of 1000 into 800.
        weapon->setCooldownTime(static_cast<int>(engine::toInt(weaponCooldown / experience->fireRate())));
    }
    // Handed over again before each shot, as the unit's target list may have been replaced since
    // the weapon was made.
    weapon->targets = targets;
    std::shared_ptr<Weapon> pinned = weapon;
    pinned->fireBullet(x, y, angle, forceShot);
}

void BaseUnit::attack2(bool, double) {}

void BaseUnit::faceRunDirection() {
    if (!physics || !view) {
        return;
    }
    // A unit running straight up or down keeps the side it last faced.
    if (std::abs(physics->vx) + std::abs(physics->vy) > MOVING && physics->vx != 0) {
        view->setFaceRight(physics->vx > 0);
    }
}

void BaseUnit::faceAttackTarget() {
    // With no living target to look at, the unit turns the way it runs.
    if (!attackTarget || attackTarget->isDead() || !attackTarget->body) {
        faceRunDirection();
        return;
    }
    if (view && body) {
        view->setFaceRight(attackTarget->body->x > body->midX());
    }
}

void BaseUnit::idle(bool random) {
    if (physics) {
        physics->drag = IDLE_DRAG;
    }
    if (unitView && unitView->spriter) {
        // Handlers left from the clip before must go first, or the idle clip could set them off.
        // The random pace, and the random start when asked for, keep a group from moving in step.
        unitView->spriter->clearCallbacks();
        const double speed = IDLE_SPEED_BASE + IDLE_SPEED_SPREAD * engine::random().next();
        const int start = random ? engine::random().nextInt(IDLE_RANDOM_START + 1) : 0;
        unitView->playAnimation("idle", speed, true, start);
    }
}

void BaseUnit::changeState(const StateClass& stateType) {
    if (state && stateType) {
        // Entering a state may end the unit, and releaseUnit then empties `state`; the local
        // pointer keeps the machine alive until its call returns.
        std::shared_ptr<StateMachine> pinned = state;
        pinned->changeState(stateType);
    }
}

// -- Experience.

void BaseUnit::addXp(int value) {
    if (experience) {
        experience->addXp(value);
    }
}

int BaseUnit::currentExperienceLevel() const {
    return experience ? experience->level() : 0;
}

void BaseUnit::onLevelUp() {
    if (health) {
        // Healing by the full maximum makes up for any loss, however low the unit was.
        heal(health->maxHits());
    }
    if (unitView && unitView->healthBar && experience) {
        unitView->healthBar->setLevel(experience->level());
    }
}

void BaseUnit::addStatusEffect(const std::shared_ptr<BaseStatusEffect>& effect) {
    // Null is ignored, but there is no check for an effect of the same kind, so two of them run
    // side by side.
    if (effect) {
        statusEffects.push_back(effect);
    }
}

void BaseUnit::setIsHatching(bool value) {
    _isHatching = value;
    // The two flags move together: a hatching unit is left out of collisions, and the end of
    // hatching switches them on again.
    skipCollision = value;
}

// -- The frame.

void BaseUnit::update() {
    // Pinned: a state or an effect may end the unit.
    auto pinned = self();
    // Both start at 1 in each frame, so a slow or a weakness lasts only as long as something sets
    // it anew.
    _slowFactor = 1;
    _weaknessMultiplier = 1;
    // A held pointer keeps a destroyed entity in memory, so the destroyed flag has to be checked
    // and the pointer dropped by hand.
    if (attackTarget && attackTarget->isDestroyed()) {
        attackTarget.reset();
    }
    if (lastAttacker && lastAttacker->isDestroyed()) {
        lastAttacker.reset();
    }
    // Half of the hero's buff gets through: a speed boost of 1.5 becomes 1.25 here.
    const double boost = 1 + (Player::speedBoost - 1) * BOOST_SHARE;
    if (weapon && props) {
        weapon->speed = boost * props->bulletSpeed;
    }
    if (!isDead()) {
        updateWeapon();
        checkVisible();
    }
    // A snapshot, walked from the last: an effect's end may change the list.
    const auto effects = statusEffects;
    for (auto effect = effects.rbegin(); effect != effects.rend(); ++effect) {
        (*effect)->update();
        if ((*effect)->isComplete()) {
            std::erase(statusEffects, *effect);
        }
    }
    Entity::update();
    // The inherited step may have ended the unit or taken its body, and everything below needs
    // both.
    if (isDestroyed() || !body) {
        return;
    }
    // An enemy counts as spawning until its right side is inside the town. The bounds further down
    // skip spawning units, so one walking in from beyond the edge is not pulled inside at once.
    if (type == UnitTypes::ENEMY && isSpawning && body->x + body->width < TownManager::maxX()) {
        isSpawning = false;
    }
    if (type == UnitTypes::FOLLOWER) {
        if (unitView) {
            unitView->speedBoost = Player::speedBoost;
        }
        if (weapon) {
            weapon->cooldownBoost1 = boost;
        }
    }
    if (Game::mode == GameMode::NORMAL && !isSpawning) {
        if (type == UnitTypes::FOLLOWER || type == UnitTypes::ZOMBOMB) {
            TownManager::fixBounds(*this);
        } else if (type == UnitTypes::ENEMY && !ignoreBounds) {
            TownManager::fixBounds(*this, true);
        }
    }
}

void BaseUnit::updateWeapon() {
    const double slow = slowFactor();
    if (weapon && slow < 1) {
        // Moving the last attack forward stretches the cooldown: at a slow factor of 0.5, a frame
        // of 16 ms moves it by 8, and only the other 8 count toward the next shot.
        weapon->lastAttackTime += engine::toInt(Game::frameDelta * (1 - slow));
    }
}

// States must be primed before the unit is sent into one of them. A type not named here gets the
// common states from create and enters none of them.
void BaseUnit::primeKindStates() {
    if (type == UnitTypes::ENEMY) {
        if (Game::mode == GameMode::SURVIVAL) {
            chaseState = stateClass<EnemyStrafeMoveState>();
            state->primeStates(engine::make<EnemyStrafeMoveState>(this));
        } else if (Game::mode == GameMode::ENDLESS) {
            chaseState = stateClass<EnemyGuardState>();
            state->primeStates(engine::make<EnemyGuardState>(this));
        } else {
            chaseState = stateClass<EnemyMoveState>();
            state->primeStates(engine::make<EnemyMoveState>(this));
        }
        // The attack state is given the chase state, so the mode's choice above has to come first.
        state->primeStates(engine::make<EnemyAttackState>(this, chaseState), engine::make<StunState>(this));
        changeState(chaseState);
    } else if (type == UnitTypes::FOLLOWER) {
        state->primeStates(engine::make<FollowState>(this, _player), engine::make<FollowerGuardState>(this));
        changeState<FollowState>();
        experience = std::make_shared<Experience>(this);
        experience->levelUnlocked.add(this, &BaseUnit::onLevelUp);
        chaseState = stateClass<FollowState>();
    } else if (type == UnitTypes::ZOMBOMB) {
        state->primeStates(engine::make<FollowState>(this, _player));
        // It can follow the hero, but it starts out idle.
        changeState<IdleState>();
    }
}

void BaseUnit::checkVisible() {
    if (!body) {
        return;
    }
    // With no game running the unit counts as visible. The second call is the stricter one, for a
    // unit wholly in view, and only the first decides whether the view is drawn.
    isVisible = Game::game == nullptr || Game::game->checkVisibility(*body);
    isFullyVisible = Game::game == nullptr || Game::game->checkVisibility(*body, true);
    if (view) {
        view->setVisible(isVisible);
    }
}

// -- Blows, stuns, healing and death.

bool BaseUnit::hitUnit(double physical, Entity* attacker, Bullet* bullet, bool critical) {
    // Pinned: the blow may end the unit.
    auto pinned = self();
    // Noted before the checks below, so a blow that is turned away still leaves its attacker here.
    lastAttacker = attacker != nullptr ? std::static_pointer_cast<Entity>(attacker->self()) : nullptr;
    if (type == UnitTypes::FOLLOWER && Player::isInvincible()) {
        return false;
    }
    if (isDead() || !health || !health->canHit()) {
        return false;
    }
    if (isPartyMember(type) && GameModel::waveStats) {
        ++GameModel::waveStats->hitCount;
    }
    // The latest blow decides whether the unit would explode. When there is a bullet its own flag
    // counts, and the attacker's weapon is not asked.
    if (bullet != nullptr) {
        explodeOnDeath = bullet->isExplosive;
    } else {
        explodeOnDeath = attacker != nullptr && attacker->weapon && attacker->weapon->isExplosive;
    }
    const double defence = props ? props->physicalDefence : 0;
    // Defence is a share taken off: 100 against 0.2 leaves 80, which the random spread then turns
    // into something from 72 to 88. Enemies get that spread in every mode, the others only in the
    // normal one.
    double damage = physical - physical * defence;
    if (type == UnitTypes::ENEMY || Game::mode == GameMode::NORMAL) {
        damage *= SPREAD_BASE + SPREAD_RANGE * engine::random().next();
        if (experience) {
            damage *= experience->defenceBoost();
        }
    }
    damage *= type == UnitTypes::ENEMY ? Player::attackBoost : Player::defenceBoost;
    {
        // The blow may be the last one, so the health is held until its own call returns.
        std::shared_ptr<Health> struck = health;
        // Weakness raises only what the health loses; `damage` itself stays as it was for the
        // knockback below.
        struck->hit(damage * _weaknessMultiplier);
    }
    const engine::Point point = hitPoint(bullet);
    // `lastCritFloaty` holds the time when the pause ends, while `lastBloodSpurt` below holds the
    // time when it began, hence the two different comparisons.
    if (critical && attacker != nullptr && Game::time > lastCritFloaty) {
        lastCritFloaty = Game::time + CRIT_WORD_PAUSE;
        const auto* shooter = dynamic_cast<const BaseUnit*>(attacker);
        const std::string& kind = shooter != nullptr && shooter->props ? shooter->props->type : std::string();
        if (RiffwardenGame* match = RiffwardenGame::current()) {
            match->addEntity(
                engine::make<BatFloaty>(hearth::Textures::getTexture(criticalWord(kind)), static_cast<int>(point.x),
                                        static_cast<int>(engine::toInt(point.y - CRIT_WORD_RISE * Game::unitSize())),
                                        CRIT_WORD_SCALE),
                match->particleLayer.get());
        }
    }
    if (bullet != nullptr && Game::time - lastBloodSpurt > BLOOD_PAUSE) {
        lastBloodSpurt = Game::time;
        engine::Point at = point;
        if (explodeOnDeath && body) {
            at = {static_cast<double>(body->midX()),
                  static_cast<double>(engine::toInt(body->y + EXPLOSIVE_BLOOD_HEIGHT * body->height))};
        }
        if (RiffwardenGame* match = RiffwardenGame::current()) {
            match->addEntity(engine::make<Bloodsplat>(static_cast<int>(at.x), static_cast<int>(at.y)),
                             match->particleLayer.get());
        }
    }
    // A blow fully taken up by defence brings no flash and no knockback, and leaves the earlier
    // source and bullet in place, yet the method still returns true.
    if (damage > 0) {
        hitSource = attacker != nullptr ? std::dynamic_pointer_cast<BaseUnit>(attacker->self()) : nullptr;
        hitBullet = bullet != nullptr ? std::static_pointer_cast<Bullet>(bullet->self()) : nullptr;
        doKnockback = allowKnockback(static_cast<int>(engine::toInt(physical)), static_cast<int>(engine::toInt(damage)),
                                     hitSource.get(), bullet);
        // Asked again because the blow above may have killed the unit, and a dead one must not be
        // sent into the hit state.
        if (!isDead() && !isExploding && !skipHitStates) {
            if (unitView) {
                unitView->blinkRed();
            }
            // A unit already in its hit state is not sent into it a second time.
            if (doKnockback && state && !dynamic_cast<HitState*>(state->currentState().get())) {
                changeState<HitState>();
            }
        }
    }
    return true;
}

engine::Point BaseUnit::hitPoint(const Bullet* bullet) const {
    if (!body) {
        return {};
    }
    double x = body->midX();
    double y = body->midY();
    if (bullet != nullptr && bullet->body) {
        x = bullet->body->midX();
        y = bullet->body->midY();
    }
    // Keeps the point on the body even when the bullet's middle is outside it: for a body at 100
    // with width 40, a bullet at 150 gives 140. Without a body the point is the origin.
    x = std::clamp(x, std::floor(body->x), std::floor(body->x + body->width));
    y = std::clamp(y, std::floor(body->y), std::floor(body->y + body->height));
    return {static_cast<double>(engine::toInt(x)), static_cast<double>(engine::toInt(y))};
}

// The checks run from the special cases to the general rule, so their order matters: a bouncing
// bullet pushes whoever fired it. What no earlier line settles is decided by the last one, where
// only the hero's own blows push. The two damage figures are not used here.
bool BaseUnit::allowKnockback(int, int, Entity* attacker, Bullet* bullet) {
    const auto* source = dynamic_cast<const BaseUnit*>(attacker);
    if (source == nullptr && bullet == nullptr) {
        return false;
    }
    if (bullet != nullptr && bullet->isBouncing()) {
        return true;
    }
    const std::string kind = source != nullptr && source->props ? source->props->type : std::string();
    // Without a bullet this attacker falls through to the last line like any other.
    if (kind == FollowerTypes::DREAD_BACK && bullet != nullptr) {
        return bullet->passThroughEnemies;
    }
    if (kind == FollowerTypes::SQUIDSWORTH || kind == FollowerTypes::WIZARD) {
        return true;
    }
    if (kind == FollowerTypes::BRAWLER) {
        return engine::random().next() < BRAWLER_PUSH_CHANCE;
    }
    return source != nullptr && source->type == UnitTypes::PLAYER;
}

bool BaseUnit::checkShieldHit(Bullet&, const std::shared_ptr<Entity>&) {
    // The plain unit has no shield, so nothing is stopped here.
    return false;
}

void BaseUnit::heal(double amount) {
    if (health) {
        std::shared_ptr<Health> pinned = health;
        pinned->heal(amount);
    }
}

void BaseUnit::stun(double vx, double vy, double duration) {
    if (!isStunnable || !state) {
        return;
    }
    // Stored before the state is entered or restarted, so that both find the new length.
    stunDuration = duration;
    if (auto* stunned = dynamic_cast<StunState*>(state->currentState().get())) {
        // A second stun restarts the one under way instead of entering the state again.
        stunned->resetStun();
    } else {
        changeState<StunState>();
    }
    // Bosses are stunned but not shoved, and neither is a unit not yet fully inside the town. The
    // speed is set after the state change, so entering the state cannot overwrite it.
    if (!isBoss && physics && body && body->x + body->width < TownManager::maxX()) {
        physics->vx = vx;
        physics->vy = vy;
        physics->drag = STUN_DRAG;
    }
}

void BaseUnit::die() {
    if (health) {
        std::shared_ptr<Health> pinned = health;
        // Death is asked of the health, and onDied, which listens to its `died` signal, does the
        // unit's share.
        pinned->die();
    }
}

void BaseUnit::onHurt(Entity*) {
    // The healer pays for its heals with its own health.
    if (props && props->type == FollowerTypes::HEALER) {
        return;
    }
    // A blow to the party ends the kill combo, unless the combo has already reached its maximum.
    if (isPartyMember(type) && GameModel::killCombo() < GameModel::MAX_KILL_COMBO) {
        GameModel::setKillCombo(0);
    }
}

void BaseUnit::onDied(Entity*) {
    // A second signal for the same unit ends here, so rewards and counts are given once.
    if (isDead()) {
        return;
    }
    auto pinned = std::static_pointer_cast<BaseUnit>(self());
    // Listeners are told before the state changes, so isDead still answers false while they run.
    died.dispatch(*this);
    // Walked on a copy, since stopping an effect may change the unit's own list.
    const auto effects = statusEffects;
    for (auto effect = effects.rbegin(); effect != effects.rend(); ++effect) {
        (*effect)->stop();
    }
    if (state) {
        std::shared_ptr<StateMachine> machine = state;
        // The lock is lifted just for this change and set again behind it, so that a late stun or
        // hit cannot take the unit out of its death state.
        machine->setLocked(false);
        machine->changeState(deathState);
        machine->setLocked(true);
    }
    if (props && props->reward > 0) {
        dropReward();
    }
    if (type == UnitTypes::FOLLOWER || type == UnitTypes::ZOMBOMB) {
        if (_player) {
            _player->removeFollower(*this);
        }
        if (type == UnitTypes::FOLLOWER && GameModel::waveStats) {
            ++GameModel::waveStats->unitsKilled;
        }
    } else if (type == UnitTypes::ENEMY) {
        if (_player && health) {
            // An enemy is worth as much experience as its full health: one with 40 hits gives the
            // hero 40.
            _player->addXp(health->maxHits());
        }
        GameModel::setKillCombo(GameModel::killCombo() + 1);
        if (GameModel::waveStats) {
            ++GameModel::waveStats->enemiesKilled;
        }
    }
    if (group) {
        // The group may hold the last pointer to the unit; `pinned` keeps it alive while its entry
        // is erased.
        std::erase_if(*group, [this](const std::shared_ptr<Entity>& entity) { return entity.get() == this; });
    }
}

void BaseUnit::dropReward() {
    // The coins fall at the body's middle, so a unit without a body drops none.
    if (body && props) {
        TownManager::addCoins(props->reward, body->midX(), body->midY());
    }
}

}  // namespace game
