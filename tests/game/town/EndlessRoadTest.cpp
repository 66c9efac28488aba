// The escape road's chunks and pits on the baked pictures: a pit burns only inside its rim, every chunk at every
// level leaves the hero's feet a way past its lava, and the coins and imps of a chunk follow the run's level.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/model/GameModel.h"
#include "game/modes/EndlessFixture.h"
#include "game/town/CoinPowerup.h"
#include "game/town/EndlessChunkSpawner.h"
#include "game/town/EndlessChunkTypes.h"
#include "game/town/EndlessGround.h"
#include "game/town/EndlessPit.h"
#include "game/town/TownManager.h"
#include "game/units/enemies/Imp.h"
#include "game/units/hero/Player.h"
#include "hearth/textures/Textures.h"

namespace game::test {

namespace {

struct Box {
    double left, top, right, bottom;
};

bool overlaps(const Box& a, const Box& b) {
    // Touching edges count, as in the pit test.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

class EndlessRoadTest : public EndlessFixture {
protected:
    EndlessChunkSpawner& spawner() { return *EndlessManager::chunkSpawner; }

    /// The lava of the pits laid since `first`.
    std::vector<Box> lavaSince(std::size_t first) {
        std::vector<Box> boxes;
        const auto& pits = spawner().spawnedPits;
        for (std::size_t i = first; i < pits.size(); ++i) {
            const Body& body = *pits[i]->body;
            boxes.push_back({body.x, body.y, body.x + body.width, body.y + body.height});
        }
        return boxes;
    }

    /// Whether the hero's feet can get from left of `fromX` to right of `toX` without touching the lava: a search
    /// over the places his body may take in the playfield, a few pixels apart.
    bool wayThrough(const std::vector<Box>& lava, double fromX, double toX) {
        const Body& body = *hero->body;
        const Body& foot = *hero->footHitBox;
        const double step = 3;
        const double minY = TownManager::minY();
        const double maxY = TownManager::maxY() - body.height;
        const int columns = static_cast<int>((toX - fromX) / step) + 1;
        const int rows = static_cast<int>((maxY - minY) / step) + 1;
        // Each column is tested only against the pits its feet can reach, so that a long road searches quickly.
        std::vector<std::vector<const Box*>> near(static_cast<std::size_t>(columns));
        for (const Box& pit : lava) {
            const int first = std::max(0, static_cast<int>((pit.left - foot.width - foot.x - fromX) / step) - 1);
            const int last = std::min(columns - 1, static_cast<int>((pit.right - foot.x - fromX) / step) + 1);
            for (int column = first; column <= last; ++column) {
                near[static_cast<std::size_t>(column)].push_back(&pit);
            }
        }
        auto free = [&](int column, int row) {
            const double x = fromX + column * step + foot.x;
            const double y = minY + row * step + foot.y;
            const Box feet{x, y, x + foot.width, y + foot.height};
            const auto& pits = near[static_cast<std::size_t>(column)];
            return std::none_of(pits.begin(), pits.end(), [&](const Box* pit) { return overlaps(feet, *pit); });
        };
        std::vector<char> seen(static_cast<std::size_t>(columns * rows), 0);
        std::deque<std::pair<int, int>> open;
        for (int row = 0; row < rows; ++row) {
            if (free(0, row)) {
                open.emplace_back(0, row);
                seen[static_cast<std::size_t>(row)] = 1;
            }
        }
        while (!open.empty()) {
            const auto [column, row] = open.front();
            open.pop_front();
            if (column == columns - 1) {
                return true;
            }
            for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{0, -1}, std::pair{-1, 0}}) {
                const int c = column + dc;
                const int r = row + dr;
                if (c < 0 || c >= columns || r < 0 || r >= rows) {
                    continue;
                }
                auto& mark = seen[static_cast<std::size_t>(c * rows + r)];
                if (!mark && free(c, r)) {
                    mark = 1;
                    open.emplace_back(c, r);
                }
            }
        }
        return false;
    }
};

TEST_F(EndlessRoadTest, APitBurnsOnlyInsideItsRim) {
    for (const PitShape& shape : PitTypes::all()) {
        auto pit = engine::make<EndlessPit>(shape.type);
        const auto texture = hearth::Textures::getTexture(shape.texture);
        const double scale = Game::scale * shape.scale;
        const int across = static_cast<int>(engine::toInt(texture->width() * shape.marginAcross));
        const int down = static_cast<int>(engine::toInt(texture->height() * shape.marginDown));
        EXPECT_GT(across, 0) << shape.type;
        EXPECT_GT(down, 0) << shape.type;
        // The picture reaches out past the body by its rim on every side.
        EXPECT_DOUBLE_EQ(pit->pitImage->x(), -across) << shape.type;
        EXPECT_DOUBLE_EQ(pit->pitImage->y(), -down) << shape.type;
        EXPECT_DOUBLE_EQ(pit->view->scale(), scale) << shape.type;
        EXPECT_NEAR(pit->body->width, (texture->width() - 2 * across) * scale, 1) << shape.type;
        EXPECT_NEAR(pit->body->height, (texture->height() - 2 * down) * scale, 1) << shape.type;
        pit->destroy();
    }
    // The tall pit is half as large again.
    EXPECT_DOUBLE_EQ(PitTypes::shape(PitTypes::TALL).scale, 1.5);
    EXPECT_THROW(PitTypes::shape("round"), engine::Error);
}

TEST_F(EndlessRoadTest, EveryChunkAtEveryLevelLeavesTheFeetAWayPast) {
    int x = 3000;
    for (int level = 0; level <= EndlessManager::MAX_LEVEL; ++level) {
        spawner().currentLevel = level;
        spawner().enemySpawnRate = 0;
        for (const auto& type :
             {EndlessChunkTypes::BASIC_PIT, EndlessChunkTypes::PIT_LONG_VT, EndlessChunkTypes::IMP_PITS}) {
            for (int trial = 0; trial < 12; ++trial) {
                const std::size_t first = spawner().spawnedPits.size();
                const int end = spawner().spawn(type, x);
                const auto lava = lavaSince(first);
                ASSERT_FALSE(lava.empty()) << type;
                ASSERT_TRUE(wayThrough(lava, x - Game::unitSize(), end + Game::unitSize()))
                    << type << " at level " << level << ", trial " << trial;
                x = end + 3 * Game::unitSize();
            }
        }
    }
}

TEST_F(EndlessRoadTest, TheRoadAsTheDirectorLaysItAlwaysHasAWayThrough) {
    // Chunk after chunk as the run lays them, at every level and under many draws: the gaps between chunks must
    // leave the feet room to cross from one chunk's way to the next one's.
    constexpr int SEEDS = 12;
    constexpr int CHUNK_STEPS = 60;  // quarter-screen steps of the road a level
    startRun();
    Player::setIsInvincible(true);
    // A pit is known by where it lies: a new one may take the memory of one gone behind.
    std::set<std::pair<double, double>> seen;
    for (int seed = 1; seed <= SEEDS; ++seed) {
        engine::random().reseed(static_cast<std::uint64_t>(seed));
        for (int level = 0; level <= EndlessManager::MAX_LEVEL; ++level) {
            EndlessManager::setLevel(level);
            const double from = Camera::viewPort.x + Game::width;
            std::vector<Box> lava;
            for (int step = 0; step < CHUNK_STEPS; ++step) {
                jumpTo(Camera::viewPort.x + Game::width / 2.0 + Game::width / 4.0);
                hero->body->y = TownManager::minY();
                frame();
                for (const auto& pit : spawner().spawnedPits) {
                    const Body& body = *pit->body;
                    if (seen.insert({body.x, body.y}).second && body.x >= from) {
                        lava.push_back({body.x, body.y, body.x + body.width, body.y + body.height});
                    }
                }
            }
            ASSERT_FALSE(lava.empty()) << "seed " << seed << ", level " << level;
            const double to = std::max_element(lava.begin(), lava.end(), [](const Box& a, const Box& b) {
                                  return a.right < b.right;
                              })->right;
            ASSERT_TRUE(wayThrough(lava, from - Game::unitSize(), to + Game::unitSize()))
                << "seed " << seed << ", level " << level;
        }
    }
    Player::setIsInvincible(false);
}

TEST_F(EndlessRoadTest, ChunksWithoutALayoutLayNothing) {
    const std::size_t entities = match->entities().size();
    EXPECT_EQ(spawner().spawn(EndlessChunkTypes::PIT_LONG_HZ, 1234), 1234);
    EXPECT_EQ(spawner().spawn("nothing", 1234), 1234);
    EXPECT_EQ(match->entities().size(), entities);
}

TEST_F(EndlessRoadTest, CoinsAreWorthMoreTheHigherTheLevelAndNeverBlinkOut) {
    for (const auto& [level, value] : std::vector<std::pair<int, int>>{{0, 7}, {2, 17}, {4, 27}}) {
        spawner().currentLevel = level;
        TownManager::powerupList->clear();
        spawner().spawn(EndlessChunkTypes::GOLD_BONUS_SMALL, 2000);
        ASSERT_EQ(TownManager::powerupList->size(), 5U);
        for (const auto& pickup : *TownManager::powerupList) {
            const auto& coin = dynamic_cast<const CoinPowerup&>(*pickup);
            EXPECT_EQ(coin.value, value * GameModel::goldMultiplier());
            EXPECT_TRUE(coin.isPersistant);
            EXPECT_EQ(coin.body->y, static_cast<int>(Game::height * 0.15));
        }
    }
    // Sixteen coins: mostly a diagonal 0.6 unit a step from one edge toward the other, rarely two lines of eight.
    TownManager::powerupList->clear();
    spawner().currentLevel = 0;
    const int end = spawner().spawn(EndlessChunkTypes::GOLD_BONUS_LARGE, 2000);
    const auto& coins = *TownManager::powerupList;
    ASSERT_EQ(coins.size(), 16U);
    const bool diagonal = coins.front()->body->y != coins[1]->body->y;
    if (diagonal) {
        EXPECT_EQ(end, 2000 + 16 * static_cast<int>(0.6 * Game::unitSize()));
    } else {
        EXPECT_DOUBLE_EQ(coins.front()->body->x, coins[8]->body->x);
    }
}

TEST_F(EndlessRoadTest, ImpColumnsGrowWithTheLevelAndEachLaterOneWaitsLonger) {
    for (const auto& [level, most] : std::vector<std::pair<int, std::size_t>>{{0, 1}, {2, 1}, {3, 2}, {4, 3}}) {
        spawner().currentLevel = level;
        std::size_t largest = 0;
        for (int trial = 0; trial < 16; ++trial) {
            const std::size_t first = spawner().spawnedPits.size();
            spawner().spawn(EndlessChunkTypes::IMP_PITS, 3000 + trial * 3000);
            const auto& pits = spawner().spawnedPits;
            const std::size_t columns = (pits.size() - first) / 2;
            largest = std::max(largest, columns);
            ASSERT_GE(columns, 1U);
            ASSERT_LE(columns, most) << "level " << level;
            for (std::size_t column = 1; column < columns; ++column) {
                const auto* before = dynamic_cast<const Imp*>(pits[first + 2 * (column - 1)]->enemy.get());
                const auto* after = dynamic_cast<const Imp*>(pits[first + 2 * column]->enemy.get());
                ASSERT_TRUE(before && after);
                EXPECT_EQ(after->attackDelay - before->attackDelay, 350);
            }
        }
        EXPECT_EQ(largest, most) << "level " << level;
    }
}

TEST_F(EndlessRoadTest, TheGroundReusesItsCliffsAndDecalsAsTheRoadRunsOn) {
    startRun();
    EndlessGround& ground = *EndlessManager::endlessGround;
    auto total = [&] {
        std::size_t count = ground.groundImages.size();
        for (const auto& [texture, pool] : ground.imagesByTexture) {
            count += pool.size();
        }
        return count;
    };
    const std::size_t cliffs = ground.topCliffs.size();
    const std::size_t first = total();
    // A hundred screens of road, a little at a time (whatever befalls the hero on it).
    double x = hero->body->x;
    auto runOn = [&](int screens) {
        for (int i = 0; i < 10 * screens; ++i) {
            x += Game::width / 10.0;
            jumpTo(x);
            frame();
        }
    };
    runOn(20);
    const std::size_t warmed = total();
    runOn(80);
    EXPECT_EQ(ground.topCliffs.size(), cliffs);
    EXPECT_GE(ground.topCliffs.back()->x(), Camera::viewPort.x + Game::width);
    EXPECT_LE(ground.groundImages.size(), first + static_cast<std::size_t>(2 * EndlessGround::rowCount()));
    // Once the pool has warmed up, new columns take their pictures from it: hardly any more are made.
    EXPECT_LE(total(), warmed + static_cast<std::size_t>(2 * EndlessGround::rowCount()));
    EXPECT_LT(warmed, 4 * first);
}

TEST_F(EndlessRoadTest, EveryPitIsDrawnWhereItBurnsAboveTheGround) {
    auto& ground = *EndlessManager::endlessGround->view->sprite;
    int x = 3000;
    for (int level = 0; level <= EndlessManager::MAX_LEVEL; ++level) {
        spawner().currentLevel = level;
        spawner().enemySpawnRate = 1;
        for (const auto& type :
             {EndlessChunkTypes::BASIC_PIT, EndlessChunkTypes::PIT_LONG_VT, EndlessChunkTypes::IMP_PITS}) {
            x = spawner().spawn(type, x) + 3 * static_cast<int>(Game::unitSize());
        }
    }
    ASSERT_FALSE(spawner().spawnedPits.empty());
    auto check = [&](const char* when) {
        for (const auto& pit : spawner().spawnedPits) {
            SCOPED_TRACE(std::string(when) + " " + pit->type);
            const Body& lava = *pit->body;
            const double scale = pit->view->scale();
            // The picture is the lava and its rim, in the world's space.
            const engine::Rect drawn = pit->pitImage->getBounds(Game::worldSprite.get());
            EXPECT_NEAR(drawn.x, lava.x - pit->marginAcross * scale, 1);
            EXPECT_NEAR(drawn.y, lava.y - pit->marginDown * scale, 1);
            EXPECT_NEAR(drawn.width, lava.width + 2 * pit->marginAcross * scale, 1);
            EXPECT_NEAR(drawn.height, lava.height + 2 * pit->marginDown * scale, 1);
            // It is on the stage, shown, and drawn after the road's floor wherever the two share a layer.
            const engine::DisplayObject* shown = pit->view->sprite.get();
            for (; shown != nullptr && shown != Game::worldSprite.get(); shown = shown->parent()) {
                EXPECT_TRUE(shown->visible() && shown->alpha() > 0);
                const auto* parent = shown->parent();
                ASSERT_NE(parent, nullptr);
                if (ground.parent() == parent) {
                    EXPECT_GT(parent->childIndex(shown), parent->childIndex(&ground));
                }
            }
            EXPECT_EQ(shown, Game::worldSprite.get());
        }
    };
    frame();
    check("with their enemies");
    // A pit whose goblin or imp is slain stays on the road and shows where it burns.
    for (const auto& pit : spawner().spawnedPits) {
        ASSERT_TRUE(pit->enemy);
        pit->enemy->hitUnit(1e6);
    }
    frames(180);
    for (const auto& pit : spawner().spawnedPits) {
        ASSERT_TRUE(pit->enemy->isDead());
    }
    check("with their enemies slain");
}

}  // namespace game::test
