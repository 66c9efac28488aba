#pragma once
/// The director of the escape run. The hero runs right over rocky ground that scrolls on its own, while the horde,
/// a wall of faces, hunts him from the left edge of the screen; lava pits, pit goblins, imps and beholders stand
/// in his way and coins lie along the road. He has one hit point, and his score is the distance run, in metres.
/// Every 40 s of game time the run climbs a level: the scroll speeds up and the road gets denser, up to level 4;
/// after that each further level quickens the whole game clock.
///
/// It scrolls the world and the camera's view, keeps the playfield moving with the screen (which is how the horde
/// kills a hero who falls behind), lays the road a chunk at a time, tests the pits, frees the caged guest at the
/// 2000 m mark and clears away whatever falls behind. It has no instances: the match director starts it, updates
/// it every frame and destroys it with the match.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace game {

class BaseUnit;
class EndlessChunkSpawner;
class EndlessDistanceSign;
class EndlessGround;
class EndlessHorde;
class Player;
class RiffwardenGame;
struct HighscoreData;

class EndlessManager {
public:
    EndlessManager() = delete;

    static constexpr int MAX_LEVEL = 4;
    /// Game ms from one level to the next: its span and a grace after it.
    static constexpr double LEVEL_DURATION = 30000;
    static constexpr double LEVEL_GRACE = 10000;
    /// The game clock's start factor, and what each level past the last adds.
    static constexpr double START_SLOW_FACTOR = 1.1;
    static constexpr double LATE_LEVEL_SPEEDUP = 0.025;
    /// Metres to a unit size.
    static constexpr double METRES_PER_UNIT = 10;
    /// Where the personal-best sign stands, whatever the best, and where the caged guest waits, in metres.
    static constexpr double BEST_SIGN_AT = 30;
    static constexpr double GUEST_AT = 2000;
    static constexpr int THREE_MILES = 4827;
    /// Game ms between two lines of the entity count in the debug trace.
    static constexpr double TRACE_INTERVAL = 2000;

    /// One row of the level table.
    struct Level {
        double scrollSpeed;       // units per frame factor
        double bigPictureScroll;  // the same in big-picture mode
        double runSpeed;          // the hero's walk factor
        double spacing;           // units between chunks, at least
        double enemySpawnChance;  // a goblin in a goblin pit
        double pitSpawnChance;
        double impSpawnChance;
        double beholderSpawnChance;
    };
    static const std::array<Level, MAX_LEVEL + 1>& levels();

    /// Sets up a run; the match director calls it with the hero in its spawn state.
    static void start();
    /// The hero's first push of the stick: the ground starts to move.
    static void startScrolling();
    /// Once a frame, also while the hero is dead.
    static void update();
    /// Ends the run's spawner and ground and forgets the match.
    static void destroy();

    /// Five digits at least, with leading zeros, then the unit: "00042m".
    static std::string formatDistance(double value);
    /// The hero's fall in this run: "dead4" into a pit, "dead5" caught by the horde, else "dead2".
    static std::string getDeathAnimation();

    /// Plants a sign of the name and score at `position` metres (NaN: at the score); none for an empty name.
    static std::shared_ptr<EndlessDistanceSign> addDistanceSign(const std::string& name, double score,
                                                                double position = -1);
    /// A beholder just past the right edge of the screen.
    static void addBeholder();

    /// Metres run in this run: whole, never less.
    static inline double distance = 0;
    static inline double meterSize = 1;
    static inline bool killedByPit = false;
    static inline bool killedByHorde = false;
    static inline std::shared_ptr<BaseUnit> currentBeholder;
    static inline std::shared_ptr<EndlessGround> endlessGround;
    static inline std::shared_ptr<EndlessHorde> endlessHorde;
    /// The caged guest of this run, until he is freed or left behind.
    static inline std::shared_ptr<BaseUnit> dreadBackUnit;
    static inline std::shared_ptr<EndlessChunkSpawner> chunkSpawner;

    static int currentLevel() { return _currentLevel; }
    static double scrollSpeed() { return _scrollSpeed; }
    static double chunkSpacing() { return _chunkSpacing; }
    static int nextChunkX() { return _nextChunkX; }
    static const std::string& nextChunk() { return _nextChunk; }
    static double startX() { return _startX; }
    /// The run is set up and its match not torn down.
    static bool running() { return _game != nullptr; }

    static void setLevel(int level);

private:
    static void onFriendsScoresLoaded(const std::vector<HighscoreData>& data);
    static void placeGuest();
    static void rescueGuest();
    static void testPits();
    static void cleanupEntities();
    static void layNextChunk();
    static void spawnChunk(const std::string& type);
    static void traceEntities();
    static engine::Object* scope();

    static inline RiffwardenGame* _game = nullptr;
    static inline std::shared_ptr<Player> _player;
    static inline double _startX = 0;
    static inline double _scrollSpeed = 0;
    /// The faster scroll of big-picture mode, as it was at the start.
    static inline bool _bigPicture = false;
    static inline int _currentLevel = 0;
    static inline double _nextLevelUpTime = 0;
    static inline double _pitSpawnChance = 1;
    static inline double _impSpawnChance = 0;
    static inline double _beholderSpawnChance = 0;
    static inline double _chunkSpacing = 0;
    static inline int _nextChunkX = 0;
    static inline std::string _nextChunk;
    static inline bool _achievementPosted = false;
    /// Owns the run's listeners and calls; renewed each run.
    static inline std::shared_ptr<engine::Object> _scope;
};

}  // namespace game
