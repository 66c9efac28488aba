/*
 * Steers the town pet between fetching pickups and following the hero. Each frame it moves toward
 * the target chosen earlier, then takes, carries or lets go of pickups, and last looks for a new
 * target, so a choice shows in its movement a frame later. Carried pickups sit in a map keyed by
 * address, and powerupCount follows each one taken or lost; weak pointers let a pickup leave the
 * match while it is carried or chased. Taking anything but coins and notes sets returnNow, which
 * blocks new choices until the pet rests or lets a non-coin go.
 */
#include "game/units/townsfolk/Dirivid.h"

#include <limits>

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/Physics.h"
#include "game/effects/EyeBlinker.h"
#include "game/model/GameModel.h"
#include "game/model/ShopItemData.h"
#include "game/model/ShopItemType.h"
#include "game/town/CoinPowerup.h"
#include "game/town/Pickups.h"
#include "game/town/TownManager.h"
#include "game/units/hero/Player.h"
#include "game/units/townsfolk/DirividView.h"
#include "spriter/SpriterClip.h"

namespace game {

namespace {
constexpr const char* HEAD = "dirivid_head";
constexpr const char* HEAD_BLINK = "dirivid_head_blink";
constexpr double BESIDE_HERO = 1.1;  // of the hero's half height, below his middle: the pet's top

bool isCoin(const Powerup& pickup) {
    return dynamic_cast<const CoinPowerup*>(&pickup) != nullptr;
}

bool isNote(const Powerup& pickup) {
    return dynamic_cast<const NotePowerup*>(&pickup) != nullptr;
}

bool isBacon(const Powerup& pickup) {
    return dynamic_cast<const BaconPowerup*>(&pickup) != nullptr;
}

// An entity without health, or with a maximum of zero or less, counts as unhurt, so it never makes
// bacon worth fetching.
double healthShare(const Entity& entity) {
    if (!entity.health || entity.health->maxHits() <= 0) {
        return 1;
    }
    return entity.health->hits() / entity.health->maxHits();
}

PowerupList pickups() {
    // A snapshot: a pickup taken may end another's place in the list.
    return TownManager::powerupList ? *TownManager::powerupList : PowerupList{};
}
}  // namespace

void Dirivid::init() {
    setUpPet();
    create(&viewOf<DirividView>);
    ratView = std::static_pointer_cast<DirividView>(view);
    const auto upgrade = ShopItemData::getItem(ShopItemType::TOWN_PET);
    runSpeedFactor = ShopItemData::getItemValue(ShopItemType::TOWN_PET);
    // Without the first test an upgrade with no levels would pass as fully grown, 0 being equal to
    // 0.
    canCollectPowerups = upgrade->numLevels > 0 && upgrade->currentLevel == upgrade->numLevels;
    // It runs in from the left edge, half way down.
    if (Game::world && Game::world->body) {
        body->y = static_cast<int>(engine::toInt(Game::world->body->height / 2));
    }
}

void Dirivid::ready() {
    BasePet::ready();
    // The pet owns the blinker, so the callbacks hold the pet weakly; a strong pointer would make
    // a cycle that keeps both alive.
    std::weak_ptr<Dirivid> weak = std::static_pointer_cast<Dirivid>(self());
    eyeBlinker = engine::make<EyeBlinker>(
        [weak] {
            if (auto pet = weak.lock()) {
                pet->closeEyes();
            }
        },
        [weak] {
            if (auto pet = weak.lock()) {
                pet->openEyes();
            }
        });
}

void Dirivid::closeEyes() {
    if (auto* clip = spriterView()) {
        clip->swapPiece(HEAD, HEAD_BLINK);
    }
}

void Dirivid::openEyes() {
    if (auto* clip = spriterView()) {
        clip->unswapPiece(HEAD);
    }
}

void Dirivid::update() {
    auto pinned = self();
    if (eyeBlinker) {
        eyeBlinker->update();
    }
    physics->update();
    if (!player() || !player()->body) {
        return;
    }
    moveToTarget();
    attractPowerups();
    // Read after attractPowerups(), which may have cleared the target by taking something up.
    auto aim = target();
    if (aim && aim->isComplete()) {
        _target.reset();
        aim.reset();
    }
    if (!aim) {
        if (!returnNow) {
            chooseTargetPoint();
        }
    } else if (distanceTo(*aim) < ARRIVE_DISTANCE * Game::unitSize()) {
        // Grabbing starts farther out than arrival: with a unit size of 100, a pickup can be taken
        // below 100 and the target is dropped below 50. The next choice waits for the next frame.
        _target.reset();
    }
}

void Dirivid::moveToTarget() {
    if (const auto aim = target(); aim && aim->body) {
        moveTo(aim->body->midX(), static_cast<int>(engine::toInt(aim->body->y)), runSpeedFactor);
        return;
    }
    // The hero's view faces right while he walks left: the pet keeps to his back.
    const Body& hero = *player()->body;
    const bool heroFacesRight = player()->view && player()->view->faceRight();
    const double x = heroFacesRight ? hero.x + hero.width : hero.x;
    // For a hero whose middle is at 200 and half height is 50, the pet's top aims for 200 + 1.1 *
    // 50 = 255.
    moveTo(static_cast<int>(engine::toInt(x)),
           static_cast<int>(engine::toInt(hero.midY() + BESIDE_HERO * hero.halfHeight)), 1);
}

double Dirivid::distanceTo(const Powerup& pickup) const {
    // Infinity fails every "nearer than" test, so a pickup without a body is neither chosen as
    // nearest nor grabbed.
    return pickup.body ? Body::getMiddleDistance(*body, *pickup.body) : std::numeric_limits<double>::infinity();
}

bool Dirivid::carries(const Powerup& pickup) const {
    return _carried.contains(&pickup);
}

void Dirivid::chooseTargetPoint() {
    const PowerupList list = pickups();
    // Bacon goes before load, age and distance here; with none in the list the usual choice
    // follows.
    if (canCollectPowerups && healthShare(*player()) <= BACON_RUSH_HEALTH) {
        if (auto bacon = newestBacon()) {
            _target = bacon;
            return;
        }
    }
    // With something carried and the hero 300 away, a coin at 200 is chosen and one at 350 is
    // left; with nothing carried, distance sets no practical limit.
    double limit = std::numeric_limits<int>::max();
    if (powerupCount > 0) {
        // Carrying already: only what lies nearer than the hero is worth the detour.
        limit = Body::getMiddleDistance(*body, *player()->body);
    }
    std::shared_ptr<Powerup> best;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const Powerup& pickup = **it;
        if (pickup.isComplete() || !pickup.body) {
            continue;
        }
        const bool wanted = isCoin(pickup) || (canCollectPowerups && isNote(pickup));
        if (!wanted || !pickup.canAttract || pickup.isAttracting || pickup.age < MIN_AGE || carries(pickup)) {
            continue;
        }
        // Newest first: of two as near, the newer one stays chosen.
        if (const double distance = distanceTo(pickup); distance < limit) {
            best = *it;
            limit = distance;
        }
    }
    if (!best && powerupCount == 0 && canCollectPowerups) {
        best = nearestExtra();
    }
    // An empty best clears the target, which sends the pet back to following the hero.
    _target = best;
}

std::shared_ptr<Powerup> Dirivid::newestBacon() const {
    const PowerupList list = pickups();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!(*it)->isComplete() && (*it)->body && isBacon(**it)) {
            return *it;
        }
    }
    return nullptr;
}

// One hurt follower is enough even with the hero at full health, and a share of exactly 0.8 still
// counts as hurt.
bool Dirivid::worthFetching(const Powerup& pickup) const {
    if (isBacon(pickup)) {
        if (healthShare(*player()) <= BACON_WANTED_HEALTH) {
            return true;
        }
        const EntityList followers = TownManager::followers ? *TownManager::followers : EntityList{};
        for (const auto& follower : followers) {
            if (follower && healthShare(*follower) <= BACON_WANTED_HEALTH) {
                return true;
            }
        }
        return false;
    }
    if (isNote(pickup)) {
        return player()->noteCount < GameModel::MAX_NOTES;
    }
    return true;
}

std::shared_ptr<Powerup> Dirivid::nearestExtra() const {
    const PowerupList list = pickups();
    std::shared_ptr<Powerup> best;
    double limit = std::numeric_limits<double>::infinity();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const Powerup& pickup = **it;
        if (pickup.isComplete() || !pickup.body || isCoin(pickup) || pickup.isAttracting || pickup.age < MIN_AGE ||
            carries(pickup) || !worthFetching(pickup)) {
            continue;
        }
        if (const double distance = distanceTo(pickup); distance < limit) {
            best = *it;
            limit = distance;
        }
    }
    return best;
}

void Dirivid::attractPowerups() {
    forgetGone();
    const double reach = GRAB_DISTANCE * Game::unitSize();
    const PowerupList list = pickups();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const std::shared_ptr<Powerup>& pickup = *it;
        if (pickup->isComplete() || !pickup->body || !pickup->canAttract) {
            continue;
        }
        if (pickup->isAttracting) {
            // Within the hero's reach: it flies the rest of the way by itself.
            if (carries(*pickup)) {
                letGo(*pickup);
            }
            continue;
        }
        if (!carries(*pickup) && distanceTo(*pickup) < reach) {
            take(pickup);
        }
        // Looked up after take(), so a pickup starts moving toward its place in the same frame it
        // was taken.
        if (const auto carried = _carried.find(pickup.get()); carried != _carried.end()) {
            carry(*pickup, carried->second.offset);
        }
    }
}

void Dirivid::take(const std::shared_ptr<Powerup>& touched) {
    // The whole drop goes along, wherever its other pieces lie.
    std::vector<std::shared_ptr<Powerup>> drop;
    if (touched->group) {
        for (const auto& member : *touched->group) {
            if (auto pickup = std::dynamic_pointer_cast<Powerup>(member)) {
                drop.push_back(std::move(pickup));
            }
        }
    }
    // A pickup with no group, or one that its group doesn't list, is still taken by itself.
    if (std::find(drop.begin(), drop.end(), touched) == drop.end()) {
        drop.push_back(touched);
    }
    for (const auto& pickup : drop) {
        // Members already carried are passed over, so the count rises by one for each pickup newly
        // taken.
        if (pickup->isComplete() || carries(*pickup)) {
            continue;
        }
        // A pet 80 high gives a spread of 20; a draw of 0.75 then puts the pickup at -20 + 40 *
        // 0.75 = 10 below the pet's middle.
        const double spread = CARRY_SPREAD * body->height;
        _carried[pickup.get()] = {pickup, {0, -spread + 2 * spread * engine::random().next()}};
        ++powerupCount;
        if (auto* coin = dynamic_cast<CoinPowerup*>(pickup.get())) {
            coin->isCollected = true;
        } else if (auto* note = dynamic_cast<NotePowerup*>(pickup.get())) {
            note->isCollected = true;
        } else {
            // This load goes straight to the hero: without a target moveToTarget() follows him,
            // and returnNow holds off a new choice.
            returnNow = true;
            _target.reset();
        }
    }
}

void Dirivid::letGo(const Powerup& pickup) {
    _carried.erase(&pickup);
    --powerupCount;
    if (!isCoin(pickup)) {
        returnNow = false;
    }
}

void Dirivid::forgetGone() {
    for (auto it = _carried.begin(); it != _carried.end();) {
        const auto pickup = it->second.pickup.lock();
        if (!pickup || pickup->isComplete()) {
            it = _carried.erase(it);
            --powerupCount;
        } else {
            ++it;
        }
    }
}

void Dirivid::carry(Powerup& pickup, const engine::Point& offset) const {
    // It trails behind the pet.
    const double x = view->faceRight() ? body->x - pickup.body->width : body->x + body->width;
    const double y = body->midY() + offset.y;
    // Each frame closes 30 percent of the gap: 100 away becomes 70, then 49.
    pickup.body->x += (x - pickup.body->x) * CARRY_EASE;
    pickup.body->y += (y - pickup.body->y) * CARRY_EASE;
}

// moveTo() calls this once the pet is near its aim or the hero has died; update() can then choose
// a new target in the same frame.
void Dirivid::idle(bool random) {
    BasePet::idle(random);
    returnNow = false;
}

void Dirivid::destroy() {
    if (eyeBlinker) {
        eyeBlinker->destroy();
    }
    // The map holds weak pointers, so clearing it leaves the pickups themselves in the match.
    _carried.clear();
    powerupCount = 0;
    BasePet::destroy();
}

void Dirivid::releaseReferences() {
    BasePet::releaseReferences();
    _carried.clear();
    _target.reset();
}

}  // namespace game
