/*
 * Runs the hero through a match. Setup goes from init through create to ready, which wipes what an
 * earlier hero left in the class-wide boosts and invincibility and then loads the mode's numbers.
 * Each update recharges notes, counts chasers and, unless the hero is busy, picks a state from the
 * stick and recomputes the boosts before the base unit's own update. The followers list ties the
 * party together: joining and leaving edit it and re-form the offsets, while note recharge and the
 * speed boost read it. Teardown has to cancel the timers and leave the shared signals, since both
 * call back into this object.
 */
#include "game/units/hero/Player.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/core/Numbers.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/Physics.h"
#include "game/core/Sounds.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"
#include "game/model/Colors.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/PowerSolo.h"
#include "game/model/ShopItemData.h"
#include "game/model/ShopItemType.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/model/WaveStats.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnitView.h"
#include "game/units/followers/VuzeDariv.h"
#include "game/units/hero/NoteStock.h"
#include "game/units/hero/PartyFormation.h"
#include "game/units/hero/PlayerJamState.h"
#include "game/units/hero/PlayerRunState.h"
#include "game/units/hero/PlayerSpawnState.h"
#include "game/units/hero/PlayerVictoryState.h"
#include "game/units/hero/PlayerView.h"
#include "game/units/states/HitState.h"
#include "game/units/states/IdleState.h"
#include "game/units/townsfolk/Dirivid.h"

namespace game {

using namespace std::chrono_literals;

namespace {
constexpr auto GOLD_FLOAT_DELAY = 250ms;  // wall time over which looted gold adds up to one text
constexpr double RUN_THRESHOLD = 0.15;    // of a unit size: half the stick's summed length that starts a run
constexpr double HURT_VOLUME = 0.5;

// The shop's speed values count from this pace; the hero adds only what lies above it.
constexpr double SPEED_UPGRADE_BASE = 17;
constexpr double FRAMES_PER_RECHARGE = 60;  // the shop's note rate is per 60 frames

// Survival and the escape run start every hero alike.
constexpr int SURVIVAL_HITS = 3;
constexpr double SURVIVAL_SPEED = 23.5;
constexpr int SURVIVAL_BODYSPRAY_LEVEL = 4;
constexpr double SURVIVAL_NOTES = 10;
// One note in 240 frames at a bonus of 1 and a frame factor of 1; a lone hero below 20 notes gets
// one in 120.
constexpr double SURVIVAL_RECHARGE = 1.0 / 240;
constexpr double SURVIVAL_SPEED_BUFF = 1.35;
constexpr double SURVIVAL_ATTACK_BUFF = 2;
// A factor on damage taken, not a cut: 0.35 lets 35 of 100 points through.
constexpr double SURVIVAL_DEFENCE_BUFF = 0.35;
constexpr int ENDLESS_HITS = 1;
constexpr double ENDLESS_SPEED = 20;
constexpr double ENDLESS_ATTRACT_RANGE = 0.75;  // unit sizes
constexpr double ATTRACT_RANGE = 2;             // unit sizes

// The escape run's foot box, in parts of the body.
constexpr double FOOT_WIDTH = 0.3;
constexpr double FOOT_HEIGHT = 0.05;
constexpr double FOOT_TOP = 1.05;

// The developer aid's levels.
constexpr int DEMO_LEVEL = 2;
constexpr int DEMO_SPEED_LEVEL = 6;
constexpr double DEMO_NOTES = 5000;

// Zombombs are known by unit type but tanks only by their props, so a unit without props counts as
// heavy only if it is a zombomb.
bool isHeavy(const BaseUnit& unit) {
    return unit.type == UnitTypes::ZOMBOMB || (unit.props && unit.props->type == FollowerTypes::TANK);
}
}  // namespace

Player::Player(bool canShoot) : BaseUnit(UnitTypes::PLAYER), _canShoot(canShoot) {}

void Player::init() {
    create(viewOf<PlayerView>);
    moveToPt = {};
}

void Player::create(ViewClass viewClass) {
    BaseUnit::create(viewClass);
    // The states are handed over ready made, each bound to this hero; later code asks for them by
    // type alone, as updateSteering does with run and jam.
    state->primeStates(engine::make<PlayerRunState>(this), engine::make<PlayerSpawnState>(this),
                       engine::make<PlayerVictoryState>(this), engine::make<PlayerJamState>(this));
}

void Player::ready() {
    BaseUnit::ready();
    maxNotes = GameModel::MAX_NOTES;
    _isInvincible = false;
    // A match may end in the middle of a power solo: its boosts must not reach the next one, whose hero writes
    // them only once its entrance is over.
    speedBoost = 1;
    attackBoost = 1;
    defenceBoost = 1;
    playerView = std::static_pointer_cast<PlayerView>(view);
    playerView->soloCompleted.add(this, &Player::onViewSoloComplete);
    _isSoloing = false;
    _isStunSoloing = false;
    nextSolo.clear();
    enemyCount = 0;
    noteBonus = 1;
    followers.clear();

    if (_canShoot) {
        weapon = engine::make<Weapon>(this);
    }
    // Set before applyMode, which narrows it to 0.75 for the escape run; in the other order this
    // line would overwrite the narrow range.
    attractRange = ATTRACT_RANGE;
    if (GameModel::isGoldenAxeEnabled()) {
        playerView->swapGoldenAxe();
    }
    // A signal shared beyond this hero: the listener goes after one call, and destroy removes it
    // in case that call never came.
    GameModel::goldenAxeUnlocked.addOnce(this, &Player::onGoldenAxeUnlocked);

    applyMode();

    health->cooldownDuration = HIT_COOLDOWN;
    health->healed.add(this, &Player::onHealed);
    startIdle();
    // The shop is asked for the pet's level only after isLoaded has passed, so the order of these
    // tests matters.
    if (Game::mode == GameMode::NORMAL && Game::game != nullptr && ShopItemData::isLoaded() &&
        ShopItemData::getItem(ShopItemType::TOWN_PET)->currentLevel > 0) {
        pet = engine::make<Dirivid>(std::static_pointer_cast<Player>(self()));
        Game::game->addEntity(pet);
    }
}

void Player::applyMode() {
    if (Game::mode == GameMode::SURVIVAL) {
        health->assignHits(SURVIVAL_HITS);
        // An addend, not a factor: at a moveSpeed of 10 this gives 2.35, and runSpeed starts from
        // 12.35. moveSpeed must not be zero here.
        speedUpgrades = SURVIVAL_SPEED / Game::moveSpeed;
        followDistance = ShopItemData::getItemValue(ShopItemType::BODYSPRAY, SURVIVAL_BODYSPRAY_LEVEL);
        noteCount = SURVIVAL_NOTES;
        noteRechargeRate = SURVIVAL_RECHARGE;
        speedBuffValue = SURVIVAL_SPEED_BUFF;
        attackBuffValue = SURVIVAL_ATTACK_BUFF;
        defenceBuffValue = SURVIVAL_DEFENCE_BUFF;
    } else if (Game::mode == GameMode::ENDLESS) {
        health->assignHits(ENDLESS_HITS);
        // This mode sets no notes, recharge rate, spacing or buffs, so they keep their declared
        // values; with a rate of 0 no notes trickle in.
        speedUpgrades = ENDLESS_SPEED / Game::moveSpeed;
        attractRange = ENDLESS_ATTRACT_RANGE;
        buildFootHitBox();
    } else {
        health->assignHits(ShopItemData::getItemValue(ShopItemType::HEALTHY));
        speedUpgrades = ShopItemData::getItemValue(ShopItemType::SPEED) - SPEED_UPGRADE_BASE;
        followDistance = ShopItemData::getItemValue(ShopItemType::BODYSPRAY);
        noteCount = ShopItemData::getItemValue(ShopItemType::START_NOTES);
        // updateNotes works per frame, so a shop value of 3 becomes 0.05 notes a frame.
        noteRechargeRate = ShopItemData::getItemValue(ShopItemType::NOTEWORTHY) / FRAMES_PER_RECHARGE;
        speedBuffValue = ShopItemData::getItemValue(ShopItemType::SPEED_BUFF);
        attackBuffValue = ShopItemData::getItemValue(ShopItemType::ATTACK_BUFF);
        // The shop gives the share of damage taken away, defenceBoost wants the share that
        // remains: 0.4 becomes 0.6.
        defenceBuffValue = 1 - ShopItemData::getItemValue(ShopItemType::DEFENCE_BUFF);
    }
}

// Needs body to exist with its final size, as the box is measured once. A body 100 wide and 200
// high gets a box of 30 by 10 at x 35, y 210, centred and just below the body's own height.
void Player::buildFootHitBox() {
    footHitBox = std::make_shared<Body>(this, false);
    footHitBox->parentBody = body.get();
    footHitBox->setSize(FOOT_WIDTH * body->width, FOOT_HEIGHT * body->height);
    footHitBox->x = engine::toInt(body->width / 2 - footHitBox->width / 2);
    footHitBox->y = engine::toInt(FOOT_TOP * body->height);
    body->hitAreas.push_back(footHitBox);
}

void Player::update() {
    // Retried each frame until physics exists, then done once. The pointer is built on an empty
    // owner, so it never frees the rectangle, which must outlive its use by physics.
    if (!_boundsTaken && physics) {
        // The playfield itself, read live: the escape run moves it along.
        physics->bounds =
            std::shared_ptr<const engine::Rect>(std::shared_ptr<const engine::Rect>(), &TownManager::innerBounds);
        _boundsTaken = true;
    }
    currentAnimation = playerView ? playerView->currentAnimation() : std::string();
    // Runs before steering and outside the busy test, so notes also recharge during solos and
    // hits, and a jam begun this frame raises the bonus from the next one.
    updateNotes();

    enemyCount = 0;
    if (TownManager::enemies) {
        for (const auto& enemy : *TownManager::enemies) {
            auto* unit = dynamic_cast<BaseUnit*>(enemy.get());
            if (unit != nullptr && unit->chaseTarget.get() == this) {
                ++enemyCount;
            }
        }
    }

    // The conditional yields a temporary pointer that the reference keeps alive, so the state
    // stays valid for both casts below.
    const auto& current = state ? state->currentState() : nullptr;
    const bool busy = isVictorious || isSoloing() || dynamic_cast<PlayerSpawnState*>(current.get()) != nullptr ||
                      dynamic_cast<HitState*>(current.get()) != nullptr;
    // While busy the boosts are not recomputed either: they hold their last values until the first
    // free frame.
    if (!busy) {
        updateSteering();
        updateBoosts();
    }
    BaseUnit::update();
}

void Player::updateNotes() {
    const bool jamming = state && dynamic_cast<PlayerJamState*>(state->currentState().get()) != nullptr;
    noteBonus = NoteStock::bonus(noteCount, jamming, followers.empty());
    noteCount = NoteStock::recharge(noteCount, noteRechargeRate, noteBonus, Game::frameFactor, maxNotes);
}

void Player::updateSteering() {
    if (!state) {
        return;
    }
    // Half the summed axes, in whole numbers. With a unit size of 100 the threshold is 15: a stick
    // at (30, -9) gives 19 and runs, (20, 9) gives 14 and does not.
    const auto m = (std::abs(engine::toInt(moveToPt.x)) + std::abs(engine::toInt(moveToPt.y))) >> 1;
    const auto& current = state->currentState();
    if (m > RUN_THRESHOLD * Game::unitSize() && walkFactor > 0) {
        state->changeState<PlayerRunState>();
        // Running calls off a jam that was still waiting for its time.
        startJamTime = -1;
    } else if (dynamic_cast<PlayerJamState*>(current.get()) == nullptr &&
               dynamic_cast<IdleState*>(current.get()) == nullptr) {
        // Reached only from a state other than idle or jam. Calling it on every still frame would
        // push startJamTime ahead each time, and the jam would never start.
        startIdle();
    }
    // The -1 test is needed because -1 also lies before any running clock. Idling from 5000 sets
    // 6500, and the jam starts on the first frame whose time is past that.
    if (startJamTime != -1 && startJamTime < Game::time) {
        state->changeState<PlayerJamState>();
        startJamTime = -1;
    }
}

void Player::updateBoosts() {
    // A speed solo wins outright: the meat stacks are not looked at, so the two boosts never
    // multiply.
    if (currentPowerSolo == PowerSoloType::SPEED) {
        speedBoost = speedBuffValue;
    } else {
        speedBoost = 1;
        // From the last member: of the meat stacks that bleed or are badly hurt, the first in the party decides.
        for (auto it = followers.rbegin(); it != followers.rend(); ++it) {
            const auto* meat = dynamic_cast<const VuzeDariv*>(it->get());
            if (meat == nullptr) {
                continue;
            }
            // No break follows, so each member nearer the front overwrites the value. With member
            // 0 badly hurt and member 2 bleeding, the small boost stands.
            if (meat->isBleeding()) {
                speedBoost = VuzeDariv::speedBoostAmount;
            } else if (meat->isDamaged()) {
                speedBoost = VuzeDariv::smallSpeedBoostAmount;
            }
        }
    }
    attackBoost = currentPowerSolo == PowerSoloType::ATTACK ? attackBuffValue : 1;
    defenceBoost = currentPowerSolo == PowerSoloType::DEFENCE ? defenceBuffValue : 1;
}

void Player::startIdle() {
    if (!state) {
        return;
    }
    const auto& current = state->currentState();
    if (current && dynamic_cast<IdleState*>(current.get()) != nullptr) {
        // Already idle: the same state object is entered again rather than a new one sought, but
        // not while the machine is locked. The jam timer below restarts either way.
        if (!state->locked()) {
            state->changeStateInstance(current);
        }
    } else {
        state->changeState<IdleState>();
    }
    startJamTime = engine::toInt(Game::time + JAM_DELAY);
}

bool Player::isDead() const {
    return !state || !health || health->hits() <= 0;
}

bool Player::ignoreMe() const {
    return _ignoreMe || isDead();
}

// Reads the name update took from the view at the start of the frame, so a change of state shows
// here only after a later update.
bool Player::isIdle() const {
    return currentAnimation == "idle" || currentAnimation == "jam";
}

double Player::walkSpeed() const {
    // The boost covers the upgrades too: a base of 10 with 2 from upgrades at 1.35 gives 16.2.
    return (BaseUnit::walkSpeed() + speedUpgrades) * speedBoost;
}

double Player::runSpeed() const {
    return (Game::moveSpeed + speedUpgrades) * (props ? props->runSpeed : 1);
}

void Player::addXp(int value) {
    // The list must not gain or lose members during this walk, as that would invalidate the
    // iterator.
    for (auto it = followers.rbegin(); it != followers.rend(); ++it) {
        (*it)->addXp(value);
    }
}

bool Player::hitUnit(double physical, Entity* attacker, Bullet* bullet, bool critical) {
    if (_isInvincible || isSoloing()) {
        return false;
    }
    return BaseUnit::hitUnit(physical, attacker, bullet, critical);
}

void Player::setMoveTarget(int x, int y) {
    moveToPt.x = x;
    moveToPt.y = y;
}

void Player::addGold(int value, const std::shared_ptr<Entity>& target) {
    if (GameModel::waveStats) {
        GameModel::waveStats->addGold(value);
    }
    floatGold += value;
    // Only the first loot opens the window; later loot just adds to the sum and its target is
    // ignored. 5 gold, then 10 more 100 ms later, float as one "+15" over the first target.
    if (!goldFloatPending) {
        goldFloatPending = true;
        _goldTarget = target;
        _goldTimer = engine::after(this, GOLD_FLOAT_DELAY, [this] { showGoldFloaty(); });
    }
}

void Player::showGoldFloaty() {
    _goldTimer = 0;
    // A target that has lost its body by now falls back to the hero's. With neither, no text
    // shows, yet the sum is still cleared so the next loot starts from zero.
    const Body* place = _goldTarget && _goldTarget->body ? _goldTarget->body.get() : body.get();
    if (place != nullptr) {
        TownManager::floatText(place->midX(), place->calculatedY(), "+" + std::to_string(floatGold), Colors::TEXT_GOLD);
    }
    floatGold = 0;
    goldFloatPending = false;
    _goldTarget.reset();
}

void Player::onHurt(Entity* entity) {
    BaseUnit::onHurt(entity);
    if (playerView && health) {
        playerView->setHealthLevel(health->percentFull());
    }
    Sounds::play(Sounds::FX_DAVU_HURT, HURT_VOLUME);
}

void Player::onHealed() {
    if (playerView && health) {
        playerView->setHealthLevel(health->percentFull());
    }
}

void Player::onDied(Entity*) {
    // Comes first, so that the solo and any long one queued behind it are over before the hero is
    // hidden from enemies and the music stops.
    endSolo();
    setIgnoreMe(true);
    GameModel::setKillCombo(0);
    stopMusic();
    Sounds::play(Sounds::FX_DAVU_DEAD);
    if (auto* image = shadow()) {
        image->setVisible(false);
    }
}

void Player::onGoldenAxeUnlocked() {
    if (playerView) {
        playerView->swapGoldenAxe();
    }
}

bool Player::hasFollower(const BaseUnit& follower) const {
    return std::any_of(followers.begin(), followers.end(),
                       [&follower](const auto& member) { return member.get() == &follower; });
}

void Player::addFollower(const std::shared_ptr<BaseUnit>& follower) {
    if (!follower) {
        return;
    }
    if (!hasFollower(*follower)) {
        // With no heavy member the search ends at end(), whose distance is the party size, just
        // what joinIndex takes for none. A light newcomer joins [A, B, tank] at index 2 and [A, B]
        // at index 1; a heavy one goes last.
        const auto firstHeavy =
            std::find_if(followers.begin(), followers.end(), [](const auto& member) { return isHeavy(*member); });
        const std::size_t at =
            joinIndex(followers.size(), isHeavy(*follower), static_cast<std::size_t>(firstHeavy - followers.begin()));
        followers.insert(followers.begin() + static_cast<std::ptrdiff_t>(at), follower);
    }
    // The offsets are written before the signal goes out, so listeners find the newcomer already
    // in its place.
    orderFollowers();
    followerAdded.dispatch(follower);

    if (follower->unitView && follower->unitView->isCageLocked) {
        follower->unitView->lockCage(false);
    }
    const std::string kind = follower->props ? follower->props->type : std::string();
    if (!kind.empty() && GameModel::isUnitCaged(kind)) {
        GameModel::unlockSpecialUnit(kind, 1);
        Sounds::play(Sounds::STORE_UPGRADE_SOLO2);
    }
}

void Player::removeFollower(const BaseUnit& follower) {
    // The list may hold the last share of this unit, so the reference must not be used after this
    // line. Matching goes by address alone.
    std::erase_if(followers, [&follower](const auto& member) { return member.get() == &follower; });
    orderFollowers();
}

void Player::orderFollowers() {
    std::vector<bool> backRow;
    backRow.reserve(followers.size());
    for (const auto& member : followers) {
        backRow.push_back(member->isBackRow);
    }
    // One slot comes back per member in list order, which makes the shared index below valid. With
    // a unit of 100 and a distance of 1, a lone back-row member gets (88, 0). A changed
    // followDistance shows only once this runs again.
    const std::vector<FormationSlot> slots = formationSlots(backRow, followDistance, Game::unitSize());
    for (std::size_t i = 0; i < followers.size(); ++i) {
        followers[i]->offsetX = slots[i].offsetX;
        followers[i]->offsetY = slots[i].offsetY;
    }
}

void Player::stopMusic() {
    if (playerView) {
        playerView->stopMusic();
    }
}

void Player::headBang(bool value) {
    headsBeBanging = value;
    if (playerView) {
        playerView->setHeadsBeBangin(value);
    }
}

void Player::demoUpgrades() {
    health->assignHits(ShopItemData::getItemValue(ShopItemType::HEALTHY, DEMO_LEVEL));
    speedUpgrades = ShopItemData::getItemValue(ShopItemType::SPEED, DEMO_SPEED_LEVEL) - SPEED_UPGRADE_BASE;
    noteRechargeRate = ShopItemData::getItemValue(ShopItemType::NOTEWORTHY, DEMO_LEVEL) / FRAMES_PER_RECHARGE;
    followDistance = ShopItemData::getItemValue(ShopItemType::BODYSPRAY, DEMO_LEVEL);
    noteCount = DEMO_NOTES;
}

void Player::destroy() {
    // A match torn down in mid-solo leaves the world at its own pace and the solo's tune silenced.
    if (_isSoloing) {
        _isSoloing = false;
        _isStunSoloing = false;
        nextSolo.clear();
        Sounds::endSolo();
        // The pace is global and would otherwise carry the solo's slowdown beyond this hero.
        Game::slowFactor = 1;
    }
    if (playerView) {
        playerView->soloCompleted.removeOwner(this);
    }
    soloStarted.removeAll();
    soloCompleted.removeAll();
    followerAdded.removeAll();
    // The gold callback captures this hero, so it must not fire once the hero is torn down.
    engine::cancel(_goldTimer);
    engine::cancel(_queuedSoloTimer);
    _goldTimer = 0;
    _queuedSoloTimer = 0;
    followers.clear();
    engine::retire(std::move(pet));
    pet.reset();
    GameModel::goldenAxeUnlocked.remove(this, &Player::onGoldenAxeUnlocked);
    BaseUnit::destroy();
}

void Player::releaseReferences() {
    BaseUnit::releaseReferences();
    followers.clear();
    // In ready the pet was given a shared pointer to the hero; letting go here keeps the two from
    // holding each other alive.
    engine::retire(std::move(pet));
    pet.reset();
    // destroy cancels the timer that would have cleared this, so a target still waiting for its
    // text is released here.
    _goldTarget.reset();
}

}  // namespace game
