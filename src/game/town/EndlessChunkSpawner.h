#pragma once
/// Lays out the escape road one chunk at a time: lines and diagonals of coins, lava pits of three shapes, goblins
/// and imps on platforms in the pits. The run's director picks each chunk and where it starts; the spawner says
/// where it ends. Coins are worth more the higher the run's level.

#include <memory>
#include <string>
#include <vector>

namespace game {

class EndlessPit;
class RiffwardenGame;

class EndlessChunkSpawner {
public:
    /// Coins lie this far apart, in unit sizes, besides their own width.
    static constexpr double COIN_GAP = 0.5;
    /// A goblin pit's loot, in gold, and its chance.
    static constexpr int PIT_LOOT = 25;
    static constexpr double PIT_LOOT_CHANCE = 0.5;

    explicit EndlessChunkSpawner(RiffwardenGame* game) : _game(game) {}

    /// Lays the chunk from `startX` and answers the x where it ends; a type without a layout lays nothing.
    int spawn(const std::string& chunkType, int startX);
    /// Forgets the match.
    void destroy() { _game = nullptr; }
    /// A pit no longer on the road leaves the list.
    void forget(const EndlessPit& pit);

    /// The chance that a pit of level `level` (0 to 4 and over) gets the stronger goblin.
    static double strongGoblinChance(int level);
    /// A coin's value at the level, before the gold multiplier.
    static int coinValue(int level) { return 2 + 5 * (level + 1); }

    /// The pits on the road, in the order laid.
    std::vector<std::shared_ptr<EndlessPit>> spawnedPits;
    /// The director's, copied in every frame.
    double enemySpawnRate = 0;
    int currentLevel = 0;
    int spawnX = 0;

private:
    void coinLine(double y, int count, int value, bool advance = true);
    void coinDiagonal(int value);
    /// Answers the coin's width.
    double layCoin(int value, double x, double y);
    void goblinPit(const std::string& chunkType);
    void impPits();
    void impColumn(bool middle, int attackDelay);
    std::shared_ptr<EndlessPit> layPit(const std::string& shape, double x, double y, bool onGround);
    void addImp(EndlessPit& pit, int attackDelay);

    RiffwardenGame* _game;
};

}  // namespace game
