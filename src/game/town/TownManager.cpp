/*
 * Keeps the match's shared lists of units and pickups, sets the playfield the units are held to,
 * and puts coins, notes and floating texts into the match. init() makes the lists, builds the town
 * and works out the playfield; it must come before the register methods and the frame updates,
 * which use the lists without a null check. After start(), each update() drops finished pickups
 * and dead units, then refills the list of targets from what is left. destroy() empties
 * everything, and init() can then begin another run.
 */
#include "game/town/TownManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/RiffwardenGame.h"
#include "game/model/Colors.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/ShopItemData.h"
#include "game/model/ShopItemType.h"
#include "game/town/CoinPowerup.h"
#include "game/town/Fountain.h"
#include "game/town/Ground.h"
#include "game/town/Pickups.h"
#include "game/town/TextFloaty.h"
#include "game/town/TownBuildings.h"
#include "game/town/TreasureChest.h"
#include "game/units/hero/Player.h"
#include "game/units/townsfolk/TownDrunk.h"
#include "hearth/device/DeviceUtils.h"

namespace game {

namespace {

// The campaign's playfield leaves the guilds and the fountain to the left, the houses above and below, and the lake
// and the forest to the right, in unit sizes.
constexpr double TOWN_LEFT = 3.1;
constexpr double TOWN_TOP = 2.1;
constexpr double TOWN_RIGHT = 3.5;
constexpr double TOWN_BOTTOM = 2.65;
// Survival's and the escape run's margins are shares of the touch size.
constexpr double OPEN_MARGIN = 1.25;
constexpr double ENDLESS_TOP = 0.25;       // unit sizes
constexpr double ENDLESS_BOTTOM = 0.25;    // unit sizes
constexpr double ENDLESS_WIDTH_CUT = 1.5;  // unit sizes

// Coins: the largest denomination is made while five of it remain, the middle while two remain.
constexpr int BIG_COIN = 250;
constexpr int MIDDLE_COIN = 25;
constexpr int SMALL_COIN = 5;
constexpr int BIG_COIN_FLOOR = 1250;
constexpr int MIDDLE_COIN_FLOOR = 50;
constexpr double SCATTER = 0.35;      // unit sizes
constexpr double SCATTER_TIME = 500;  // ms, on the tween clock

// Notes hop in a ring, a fifth of a turn apart, an extra tenth after every fifth.
constexpr double NOTE_STEP = 0.4 * std::numbers::pi;
constexpr double NOTE_FIFTH_STEP = 0.2 * std::numbers::pi;
constexpr double NOTE_FIRST_HOP = 1000;  // game ms
constexpr double NOTE_HOP_STAGGER = 50;  // game ms
constexpr double NOTE_EDGE = 0.5;        // unit sizes left of the playfield's right edge

constexpr double TEXT_JITTER = 0.25;  // unit sizes either way

// Away from the hero: at least this share of the world's width, in at most this many tries.
constexpr double AWAY_SHARE = 0.4;
constexpr int AWAY_TRIES = 9;
constexpr int OFF_CAMERA_TRIES = 10;

int unit() {
    return Game::unitSize();
}

int trunc(double value) {
    return static_cast<int>(engine::toInt(value));
}

const Body& worldBody() {
    return *Game::world->body;
}

// Compares addresses along the whole entity list. Without a game nothing counts as in the match,
// so pruneDead() would then empty the list it is given.
bool inMatch(const Entity& entity) {
    if (Game::game == nullptr) {
        return false;
    }
    const EntityList& entities = Game::game->entities();
    return std::any_of(entities.begin(), entities.end(), [&](const auto& e) { return e.get() == &entity; });
}

// Where the town's pickups, texts and guards join the match: the world's layers, above the ground.
// A bare match has only its world.
engine::DisplayObjectContainer* matchLayer(std::shared_ptr<engine::Sprite> RiffwardenGame::*layer) {
    // The cast gives null for a missing game as well as for a game of another class, so both end
    // at the world sprite, as does a layer that has not been made.
    auto* match = dynamic_cast<RiffwardenGame*>(Game::game);
    if (match != nullptr && match->*layer) {
        return (match->*layer).get();
    }
    return Game::worldSprite.get();
}

engine::DisplayObjectContainer* itemsLayer() {
    return matchLayer(&RiffwardenGame::itemsLayer);
}

engine::DisplayObjectContainer* textLayer() {
    return matchLayer(&RiffwardenGame::floatsLayer);
}

engine::DisplayObjectContainer* hudLayer() {
    return matchLayer(&RiffwardenGame::hudLayer);
}

void removeFrom(EntityList& list, const Entity& entity) {
    std::erase_if(list, [&](const auto& e) { return e.get() == &entity; });
}

void addOnce(EntityList& list, const std::shared_ptr<Entity>& entity) {
    // A unit registered twice keeps one entry, and so appears only once among the targets.
    if (std::find(list.begin(), list.end(), entity) == list.end()) {
        list.push_back(entity);
    }
}

}  // namespace

void TownManager::createLists() {
    // Once a run; a list that something else has replaced is kept.
    for (auto* list : {&followers, &enemies, &zombies, &turrets, &allTargets, &_scratch}) {
        if (!*list) {
            *list = std::make_shared<EntityList>();
        }
    }
    if (!powerupList) {
        powerupList = std::make_shared<PowerupList>();
    }
}

bool TownManager::hideBuildings() {
    return Game::mode == GameMode::SURVIVAL || Game::mode == GameMode::ENDLESS;
}

// Reads the world's body, so the world must already have its size. Any mode other than survival
// and endless gets the town's margins: with a unit of 100 and a world of 2000 by 1200, the
// rectangle starts at (310, 210) and measures 1340 by 725.
engine::Rect TownManager::playfield(const std::string& mode) {
    const double u = unit();
    const int W = trunc(worldBody().width);
    const int H = trunc(worldBody().height);
    if (mode == GameMode::SURVIVAL) {
        // A touch size of 80 gives m = 100: margins of 50 at either side, 70 at the top and 130 at
        // the bottom.
        const int m = trunc(OPEN_MARGIN * hearth::DeviceUtils::hitSize());
        return {m * 0.5, m * 0.7, static_cast<double>(W - m), static_cast<double>(H - 2 * m)};
    } else if (mode == GameMode::ENDLESS) {
        const int m = trunc(OPEN_MARGIN * hearth::DeviceUtils::hitSize());
        const int top = trunc(ENDLESS_TOP * u);
        return {m * 0.5, static_cast<double>(top), W - ENDLESS_WIDTH_CUT * u,
                static_cast<double>(H - top - trunc(ENDLESS_BOTTOM * u))};
    } else {
        const int left = trunc(TOWN_LEFT * u);
        const int top = trunc(TOWN_TOP * u);
        return {static_cast<double>(left), static_cast<double>(top),
                static_cast<double>(W - left - trunc(TOWN_RIGHT * u)),
                static_cast<double>(H - top - trunc(TOWN_BOTTOM * u))};
    }
}

// Made on first use. init() and destroy() both end the current one, so fetch it anew in each run
// and do not keep the raw pointer.
engine::Object* TownManager::scope() {
    if (!_scope) {
        _scope = engine::make<engine::Object>();
    }
    return _scope.get();
}

void TownManager::init(std::shared_ptr<Player> hero) {
    createLists();
    if (_scope) {
        _scope->destroy();
        _scope.reset();
    }
    // The match's own player stands in for a missing hero. There may be none either, so `_hero`
    // can stay null and is tested wherever it is used here.
    if (!hero) {
        if (RiffwardenGame* match = RiffwardenGame::current()) {
            hero = match->player;
        }
    }
    _hero = std::move(hero);
    buildings = std::make_shared<TownBuildings>(trunc(worldBody().width), trunc(worldBody().height), hideBuildings());
    // Must be set before the decorators at the end, which are given this rectangle.
    innerBounds = playfield(Game::mode);
    if (Game::mode == GameMode::NORMAL) {
        postRoofGuards();
        // The drunk is the town's, bought once and out in every match of the campaign.
        const int drunkLevel =
            ShopItemData::isLoaded() ? ShopItemData::getItem(ShopItemType::TOWN_DRUNK)->currentLevel : 0;
        // A drunk already there is kept, so a second init() without destroy() adds no other.
        if (!_drunk && drunkLevel > 0 && Game::game != nullptr) {
            _drunk = Game::game->addEntity(engine::make<TownDrunk>(_hero, drunkLevel));
        }
    }
    turretCount = 0;
    Ground::addDecorators(innerBounds);
}

void TownManager::start() {
    _started = true;
}

void TownManager::update() {
    // Until start() nothing is pruned and the target list is not refilled.
    if (!_started) {
        return;
    }
    std::erase_if(*powerupList, [](const auto& pickup) { return pickup->isComplete(); });
    pruneDead(*zombies, "[TownManager] DEAD ZOMBIES FOUND");
    pruneDead(*turrets, "[TownManager] DEAD TURRET FOUND");
    // In place: every enemy holds this very list.
    allTargets->clear();
    allTargets->insert(allTargets->end(), followers->begin(), followers->end());
    allTargets->insert(allTargets->end(), zombies->begin(), zombies->end());
    allTargets->insert(allTargets->end(), turrets->begin(), turrets->end());
    if (_hero) {
        allTargets->push_back(_hero);
    }
    // Outside the campaign, or where no fountain was built, the targets end with the hero.
    if (Game::mode == GameMode::NORMAL && buildings && buildings->townCenter) {
        allTargets->push_back(buildings->townCenter);
    }
}

void TownManager::pruneDead(EntityList& list, const char* message) {
    // Runs backwards, because erasing an entry shifts only those behind it, which have been
    // checked already.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        const Entity& entity = *list[static_cast<std::size_t>(i)];
        // An entity without health is not dead by this test; it goes only once it has left the
        // match.
        const bool dead = entity.health && entity.health->hits() <= 0;
        if (dead || !inMatch(entity)) {
            engine::log(message);
            list.erase(list.begin() + i);
        }
    }
}

void TownManager::destroy() {
    _started = false;
    // The lists are emptied but not replaced, so whoever holds one still shares it, and
    // createLists() keeps it for the next run.
    for (const auto& list : {followers, enemies, allTargets, zombies, turrets, _scratch}) {
        if (list) {
            list->clear();
        }
    }
    if (powerupList) {
        powerupList->clear();
    }
    treasureChestList.clear();
    if (buildings) {
        // Called before the pointer is dropped, because this is the step that ends the forge's
        // fire.
        buildings->destroy();
        buildings.reset();
    }
    unitAdded.removeAll();
    if (_scope) {
        _scope->destroy();
        _scope.reset();
    }
    _hero.reset();
    _drunk.reset();
}

// The largest coin that still fits the floors is taken each time, and the denomination only ever
// falls. 60 gives one 25 and seven 5s; 7 gives 5, 1, 1. The tests stand from large to small so
// that a small amount falls through several of them in one pass. Zero or less gives no coins.
std::vector<int> TownManager::coinValues(int amount) {
    std::vector<int> values;
    int denomination = BIG_COIN;
    while (amount > 0) {
        if (amount < BIG_COIN_FLOOR && denomination == BIG_COIN) {
            denomination = MIDDLE_COIN;
        }
        if (amount < MIDDLE_COIN_FLOOR && denomination == MIDDLE_COIN) {
            denomination = SMALL_COIN;
        }
        if (amount < SMALL_COIN && denomination == SMALL_COIN) {
            denomination = 1;
        }
        values.push_back(denomination);
        amount -= denomination;
    }
    return values;
}

PowerupList TownManager::addCoins(int reward, int x, int y, bool skipTween, bool isPersistant) {
    PowerupList coins;
    auto group = std::make_shared<EntityList>();
    // The multiplied reward loses its fraction before it is split: 10 at a multiplier of 1.25 is
    // 12, paid as 5, 5, 1, 1.
    for (const int value : coinValues(trunc(static_cast<double>(reward) * GameModel::goldMultiplier()))) {
        auto coin = engine::make<CoinPowerup>(value);
        coin->isPersistant = isPersistant;
        // All coins of one call share this list, so the first coin also sees those added after it.
        coin->group = group;
        group->push_back(coin);
        coin->body->position(x, y);
        if (!skipTween) {
            const double angle = engine::random().next() * 2 * std::numbers::pi;
            const int r = trunc(SCATTER * unit());
            int dx = trunc(std::cos(angle) * r);
            // A source beyond the right edge has its ring pulled back to that edge: with the edge
            // at 1650 and x at 1700, each coin's dx loses 50.
            if (x > maxX()) {
                dx -= trunc(x - maxX());
            }
            const int dy = trunc(std::sin(angle) * r);
            engine::tweens().to(coin.get(), engine::Ms{SCATTER_TIME},
                                {{engine::Property::of(coin->body->x, "x"), x + dx},
                                 {engine::Property::of(coin->body->y, "y"), y + dy}},
                                {.ease = engine::Ease::QuadOut});
        }
        if (Game::game != nullptr) {
            Game::game->addEntity(coin, itemsLayer());
        }
        coins.push_back(coin);
    }
    if (coins.empty()) {
        return coins;
    }
    // A fresh list takes the old one's place, so code walking the old list is not disturbed; a
    // pointer taken earlier will not show these coins. addNotes() differs: it appends to the
    // current list.
    auto list = std::make_shared<PowerupList>(*powerupList);
    list->insert(list->end(), coins.begin(), coins.end());
    powerupList = list;
    return coins;
}

void TownManager::addNotes(int count, int x, int y) {
    // With the playfield's edge at 1650 and a unit of 100, a source at 1630 is moved to 1600
    // before the notes spread.
    const double edge = maxX() - NOTE_EDGE * unit();
    if (x > edge) {
        x = trunc(edge);
    }
    const int r = trunc(SCATTER * unit());
    double angle = 0;
    auto group = std::make_shared<EntityList>();
    // Counting down gives the first note the longest wait: of five notes, the first hops after
    // 1200 ms and the last after 1000.
    for (int i = count - 1; i >= 0; --i) {
        auto note = engine::make<NotePowerup>(1, Game::time + NOTE_FIRST_HOP + NOTE_HOP_STAGGER * i);
        note->group = group;
        group->push_back(note);
        note->body->position(x, y);
        engine::tweens().to(note.get(), engine::Ms{SCATTER_TIME},
                            {{engine::Property::of(note->body->x, "x"), x + trunc(std::cos(angle) * r)},
                             {engine::Property::of(note->body->y, "y"), y + trunc(std::sin(angle) * r)}},
                            {.ease = engine::Ease::QuadOut});
        if (Game::game != nullptr) {
            Game::game->addEntity(note, itemsLayer());
        }
        powerupList->push_back(note);
        angle += NOTE_STEP;
        if ((i + 1) % 5 == 0) {
            angle += NOTE_FIFTH_STEP;
        }
    }
}

void TownManager::floatText(int x, int y, const std::string& value, double color, bool randomizeX, int size,
                            bool useHudLayer) {
    if (Game::game == nullptr) {
        return;
    }
    // A negative colour stands for the default white, which is why the parameter is signed and is
    // tested before the conversion.
    const auto rgb = static_cast<std::uint32_t>(color < 0 ? Colors::FLOATY_WHITE : engine::toInt(color));
    auto floaty = engine::make<TextFloaty>(value, rgb, size);
    // Centres the text on x: a view 120 pixels wide at x = 500 starts at 440. Further down the
    // height is taken off, so the text's lower edge sits on y.
    floaty->body->x = x - floaty->view->width() * 0.5;
    if (randomizeX) {
        floaty->body->x += engine::random().between(-TEXT_JITTER, TEXT_JITTER) * unit();
    }
    floaty->body->y = y - floaty->body->height;
    Game::game->addEntity(floaty, useHudLayer ? hudLayer() : textLayer());
}

void TownManager::registerTurret(const std::shared_ptr<Entity>& turret) {
    addOnce(*turrets, turret);
}

void TownManager::unregisterTurret(const Entity& turret) {
    removeFrom(*turrets, turret);
}

void TownManager::registerZombie(const std::shared_ptr<Entity>& zombie) {
    addOnce(*zombies, zombie);
}

void TownManager::unregisterZombie(const Entity& zombie) {
    // The target list still holds the unit until the next update() refills it.
    removeFrom(*zombies, zombie);
}

void TownManager::addChest(const std::shared_ptr<TreasureChest>& chest) {
    // The chest list is held by value, so unlike the unit lists it needs no createLists(). A chest
    // already in it is not added again.
    if (std::find(treasureChestList.begin(), treasureChestList.end(), chest) == treasureChestList.end()) {
        treasureChestList.push_back(chest);
    }
}

void TownManager::removeChest(const TreasureChest& chest) {
    std::erase_if(treasureChestList, [&](const auto& c) { return c.get() == &chest; });
}

void TownManager::fixBounds(Entity& unit, bool leftOnly) {
    Body& body = *unit.body;
    if (body.x < minX()) {
        body.x = minX();
    }
    if (leftOnly) {
        return;
    }
    // The right limit is applied after the left one, so it wins for a body wider than the
    // playfield.
    body.x = std::min(body.x, maxX() - body.width);
    // std::clamp needs its lower bound to be no greater than its upper one. The inner max ensures
    // that for a body taller than the playfield, which then sits at the top edge.
    body.y = std::clamp(body.y, minY(), std::max(minY(), maxY() - body.height));
}

bool TownManager::checkInnerBounds(const Entity& unit) {
    const Body& body = *unit.body;
    // The edges count as inside, so a body that exactly touches one passes.
    return body.x >= minX() && body.x + body.width <= maxX() && body.y >= minY() && body.y + body.height <= maxY();
}

bool TownManager::isOutOnLeft(const Body& body) {
    return body.x < minX();
}

bool TownManager::isOutOnRight(const Body& body) {
    // Tests the body's right side, so a body that is only partly over the edge already counts as
    // out.
    return body.x + body.width > maxX();
}

void TownManager::positionAtPlayer(Entity& entity, int x, int y) {
    if (_hero) {
        // Here x and y are offsets from the hero's body, not places in the world. Without a hero
        // the entity stays where it is.
        entity.body->position(_hero->body->x + x, _hero->body->y + y);
    }
}

void TownManager::positionEnemyOffCamera(Entity& enemy) {
    const engine::Rect& b = innerBounds;
    // The middle 40% of the playfield each way: for one 1000 wide starting at 0, that is 300 to
    // 700.
    const engine::Rect middle{b.x + 0.3 * b.width, b.y + 0.3 * b.height, 0.4 * b.width, 0.4 * b.height};
    const double u = unit();
    Body& body = *enemy.body;
    // If each try lands in view or in the middle, the enemy stays at the last spot tried, so
    // callers cannot count on it being hidden.
    for (int attempt = 0; attempt < OFF_CAMERA_TRIES; ++attempt) {
        body.position(trunc(b.x + u + engine::random().next() * (b.width - 2 * u)),
                      trunc(b.y + u + engine::random().next() * (b.height - 2 * u)));
        // The body's centre decides whether a spot is central, not the corner that was placed.
        const double cx = body.x + body.width * 0.5;
        const double cy = body.y + body.height * 0.5;
        const bool central = cx > middle.x && cx < middle.right() && cy > middle.y && cy < middle.bottom();
        const bool seen = Game::game != nullptr && Game::game->checkVisibility(body);
        if (!seen && !central) {
            return;
        }
    }
}

void TownManager::positionAwayFromPlayer(Entity& unit) {
    const int threshold = trunc(AWAY_SHARE * worldBody().width);
    Body& body = *unit.body;
    int distance = 0;
    // The distance starts at 0, so at least one spot is tried in a world of any real width. In a
    // world 2000 wide, a spot 800 or more from the hero ends the search; after nine tries the last
    // one stands, however near.
    for (int placed = 0; distance < threshold && placed < AWAY_TRIES; ++placed) {
        // The corner keeps one body width from the left edge and falls at most one body width
        // short of the right one, so the whole body fits inside.
        body.position(minX() + body.width + engine::random().next() * (innerBounds.width - 2 * body.width),
                      minY() + body.height + engine::random().next() * (innerBounds.height - 2 * body.height));
        if (!_hero) {
            return;
        }
        const int dx = trunc(body.x) - trunc(_hero->body->x);
        const int dy = trunc(body.y) - trunc(_hero->body->y);
        // Widened to double before multiplying, so the squares cannot overflow an int.
        distance = trunc(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    }
}

}  // namespace game
