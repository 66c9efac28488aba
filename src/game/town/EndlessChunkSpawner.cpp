/*
 * Lays the contents of one chunk of the endless run, from left to right. spawnX is the shared
 * cursor: spawn() sets it to the chunk's start, the helpers place coins, pits and enemies at it
 * and move it on, and its last value is returned as the chunk's end. Heights come from the screen
 * for coins and from the town's bounds for pits. The random draws and the current level decide the
 * variants.
 */
#include "game/town/EndlessChunkSpawner.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/model/EnemyTypes.h"
#include "game/model/GameModel.h"
#include "game/town/CoinPowerup.h"
#include "game/town/EndlessChunkTypes.h"
#include "game/town/EndlessPit.h"
#include "game/town/Ground.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/enemies/Imp.h"
#include "game/units/states/IdleState.h"

namespace game {

namespace {
// The coin lines' counts and heights, in shares of the screen's height.
constexpr int LINE_COINS = 5;
constexpr double INTRO_Y = 0.5;
constexpr double SMALL_BONUS_Y = 0.15;
constexpr int TWIN_LINE_COINS = 8;
constexpr double TWIN_LINES_CHANCE = 0.035;
constexpr double TWIN_LINE_OFFSET = 0.65;  // unit sizes above and below the middle
constexpr int DIAGONAL_COINS = 16;
constexpr double DIAGONAL_TOP = 0.15;
constexpr double DIAGONAL_BOTTOM = 0.85;
constexpr double DIAGONAL_DROP = 0.7;  // of the screen's height over the whole diagonal
constexpr double DIAGONAL_STEP = 0.6;  // unit sizes across per coin
// A goblin pit's lane by a draw: the top below this, the bottom below the next, else the middle.
constexpr double TOP_LANE_DRAW = 0.33;
constexpr double BOTTOM_LANE_DRAW = 0.66;
constexpr double TOP_LANE = 0.65;     // unit sizes below the playfield's top
constexpr double GOBLIN_VIEW = 0.75;  // a pit goblin looks smaller than one on foot
constexpr double LOOT_AHEAD = 0.75;   // unit sizes past the pit
// Indexed by level, from 0 to 4.
constexpr double STRONG_GOBLIN[] = {0, 0.1, 0.25, 0.35, 0.5};
// Imp pits: the volley's wind-up in ms, longer by a step for each later column; columns of a chunk lie apart.
constexpr int IMP_DELAY = 500;
constexpr int IMP_DELAY_SPREAD = 500;
constexpr int IMP_COLUMN_DELAY = 350;
constexpr double IMP_COLUMN_GAP = 0.5;  // unit sizes
constexpr double IMP_COLUMN_SHIFT = 2;  // unit sizes at most, before a column
constexpr double IMP_PAIR_GAP = 0.2;    // unit sizes either side of the middle line
constexpr int SECOND_COLUMN_LEVEL = 3;
constexpr int THIRD_COLUMN_LEVEL = 4;
constexpr double EXTRA_COLUMN_CHANCE = 0.5;

// Each call takes the next number from the shared generator, so adding, removing or reordering
// draws changes what the later ones decide.
double draw() {
    return engine::random().next();
}
double u() {
    return Game::unitSize();
}
}  // namespace

// Levels outside the table use its nearest end: -1 gives 0, and 7 gives 0.5.
double EndlessChunkSpawner::strongGoblinChance(int level) {
    return STRONG_GOBLIN[std::clamp(level, 0, static_cast<int>(std::size(STRONG_GOBLIN)) - 1)];
}

// Returns the x where the next chunk can begin. A type without a branch here lays nothing and
// gives startX back.
int EndlessChunkSpawner::spawn(const std::string& chunkType, int startX) {
    spawnX = startX;
    const int value = coinValue(currentLevel);
    const double H = Game::height;
    if (chunkType == EndlessChunkTypes::INTRO) {
        coinLine(H * INTRO_Y, LINE_COINS, value);
    } else if (chunkType == EndlessChunkTypes::GOLD_BONUS_LARGE) {
        if (draw() < TWIN_LINES_CHANCE) {
            // Both lines start together; the chunk ends with the second.
            coinLine(H * 0.5 - TWIN_LINE_OFFSET * u(), TWIN_LINE_COINS, value, false);
            // The first line leaves the cursor alone so that this one starts at the same x; only
            // this call moves it.
            coinLine(H * 0.5 + TWIN_LINE_OFFSET * u(), TWIN_LINE_COINS, value);
        } else {
            coinDiagonal(value);
        }
    } else if (chunkType == EndlessChunkTypes::GOLD_BONUS_SMALL) {
        coinLine(H * SMALL_BONUS_Y, LINE_COINS, value);
    } else if (chunkType == EndlessChunkTypes::BASIC_PIT || chunkType == EndlessChunkTypes::PIT_LONG_VT) {
        goblinPit(chunkType);
    } else if (chunkType == EndlessChunkTypes::IMP_PITS) {
        impPits();
    }
    return spawnX;
}

// Each coin adds its own width and a gap. From x 100, five coins 30 wide with a gap of 10 lie at
// 100, 140, 180, 220 and 260, and the cursor ends at 300, with a gap after the last coin too.
void EndlessChunkSpawner::coinLine(double y, int count, int value, bool advance) {
    const int gap = engine::toInt32(COIN_GAP * u());
    double x = spawnX;
    const int row = engine::toInt32(y);
    for (int i = 0; i < count; ++i) {
        x += layCoin(value, x, row) + gap;
    }
    if (advance) {
        spawnX = engine::toInt32(x);
    }
}

// On a screen 800 high the step is 800 * 0.7 / 16 = 35. Going down, the coins run from 120 to 645;
// climbing, from 680 to 155. The cursor moves one step across per coin.
void EndlessChunkSpawner::coinDiagonal(int value) {
    const double H = Game::height;
    double y = H * DIAGONAL_TOP;
    const int across = engine::toInt32(DIAGONAL_STEP * u());
    int down = engine::toInt32(H * DIAGONAL_DROP / DIAGONAL_COINS);
    if (draw() < 0.5) {
        // It climbs from the bottom instead.
        down = -down;
        y = H * DIAGONAL_BOTTOM;
    }
    for (int i = 0; i < DIAGONAL_COINS; ++i) {
        layCoin(value, spawnX, y);
        spawnX += across;
        y += down;
    }
}

// Returns the body's width because it varies with the coin's value, and the lines space their
// coins by it.
double EndlessChunkSpawner::layCoin(int value, double x, double y) {
    auto coin = engine::make<CoinPowerup>(value * GameModel::goldMultiplier());
    coin->body->position(x, y);
    // Keeps the coin from blinking away before the hero gets there.
    coin->isPersistant = true;
    if (_game != nullptr) {
        _game->addEntity(coin, _game->itemsLayer.get());
    }
    if (TownManager::powerupList) {
        TownManager::powerupList->push_back(coin);
    }
    return coin->body->width;
}

std::shared_ptr<EndlessPit> EndlessChunkSpawner::layPit(const std::string& shape, double x, double y, bool onGround) {
    auto pit = engine::make<EndlessPit>(shape);
    pit->body->position(x, y);
    if (_game != nullptr) {
        // A pit meant for the ground falls back to the ground's top layer when the first ground
        // layer does not exist.
        _game->addEntity(pit, onGround && Ground::layer1 ? Ground::layer1.get() : _game->groundTopLayer.get());
    }
    // The list shares ownership, so a pit laid here stays alive at least until forget() drops it.
    spawnedPits.push_back(pit);
    return pit;
}

void EndlessChunkSpawner::goblinPit(const std::string& chunkType) {
    const double r = draw();
    const std::string& shape = chunkType == EndlessChunkTypes::PIT_LONG_VT ? PitTypes::TALL : PitTypes::RECT;
    // Laid at height 0 first, since the bottom and middle lanes need the height of the pit's body,
    // which is known only once it is made.
    auto pit = layPit(shape, spawnX, 0, false);
    Body& body = *pit->body;
    // A draw of 0.2 gives the top lane, 0.5 the bottom and 0.9 the middle, so the three are about
    // equally likely.
    if (r < TOP_LANE_DRAW) {
        body.y = TownManager::minY() + TOP_LANE * u();
    } else if (r < BOTTOM_LANE_DRAW) {
        body.y = TownManager::maxY() - body.height;
    } else {
        body.y = TownManager::minY() + TownManager::innerBounds.height * 0.5 - body.height * 0.5;
    }
    spawnX += engine::toInt32(body.width);
    if (draw() < enemySpawnRate) {
        // The strength is drawn only when a goblin comes at all, so its chance applies to those
        // pits alone.
        const bool strong = draw() < strongGoblinChance(currentLevel);
        auto goblin = TownManager::addEnemy(strong ? EnemyTypes::GOBLIN2 : EnemyTypes::GOBLIN);
        if (goblin->view) {
            goblin->view->setScale(goblin->view->scale() * GOBLIN_VIEW);
        }
        goblin->changeState<IdleState>();
        pit->addEnemy(goblin);
    }
    // The coins lie past the pit, but the cursor is not moved for them: the chunk still ends at
    // the pit's right edge.
    if (draw() < PIT_LOOT_CHANCE) {
        TownManager::addCoins(PIT_LOOT, engine::toInt32(body.x + body.width + LOOT_AHEAD * u()),
                              engine::toInt32(body.y + body.height / 2), true, true);
    }
}

// One column always comes; from level 3 a second may, and from level 4 a third, each by its own
// draw. All share the same layout. The delay grows only when a column is laid: starting at 600,
// two more columns get 950 and 1300.
void EndlessChunkSpawner::impPits() {
    int delay = engine::toInt32(IMP_DELAY + draw() * IMP_DELAY_SPREAD);
    const bool middle = draw() > 0.5;
    impColumn(middle, delay);
    for (const int level : {SECOND_COLUMN_LEVEL, THIRD_COLUMN_LEVEL}) {
        if (currentLevel >= level && draw() < EXTRA_COLUMN_CHANCE) {
            spawnX += engine::toInt32(IMP_COLUMN_GAP * u());
            delay += IMP_COLUMN_DELAY;
            impColumn(middle, delay);
        }
    }
}

void EndlessChunkSpawner::impColumn(bool middle, int attackDelay) {
    // Shifts the column by a random distance under two unit sizes, on top of the fixed gap that
    // later columns get.
    spawnX += engine::toInt32(draw() * IMP_COLUMN_SHIFT * u());
    const double centre = TownManager::minY() + TownManager::innerBounds.height * 0.5;
    auto upper = layPit(PitTypes::SQUARE, spawnX, 0, true);
    // In the middle layout the pits leave 0.4 unit sizes between them. With a unit of 100, a
    // centre of 400 and pits 80 high, the upper lies at 300 to 380 and the lower starts at 420.
    // Otherwise they sit in the top and bottom lanes.
    upper->body->y = middle ? centre - upper->body->height - IMP_PAIR_GAP * u() : TownManager::minY() + TOP_LANE * u();
    addImp(*upper, attackDelay);
    auto lower = layPit(PitTypes::SQUARE, spawnX, 0, true);
    lower->body->y = middle ? centre + IMP_PAIR_GAP * u() : TownManager::maxY() - lower->body->height;
    addImp(*lower, attackDelay);
    // Moved only after both pits are laid, so that they stand at the same x.
    spawnX += engine::toInt32(lower->body->width);
}

void EndlessChunkSpawner::addImp(EndlessPit& pit, int attackDelay) {
    auto unit = TownManager::addEnemy(EnemyTypes::IMP2);
    // The delay exists only on Imp, so the type is tested; a unit of another class keeps its own
    // timing and still joins the pit.
    if (auto* imp = dynamic_cast<Imp*>(unit.get())) {
        imp->attackDelay = attackDelay;
    }
    pit.addEnemy(unit);
}

// Finds the pit by address, and one that is not in the list changes nothing. If the list held the
// last reference the pit is destroyed here, so a caller must not use it afterwards without a share
// of its own.
void EndlessChunkSpawner::forget(const EndlessPit& pit) {
    std::erase_if(spawnedPits, [&](const auto& laid) { return laid.get() == &pit; });
}

}  // namespace game
