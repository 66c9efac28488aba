#pragma once
/// Survival: no town and no waves, only an open field and a rising stream of foes, and the seconds the hero stays
/// alive are the score. Weak, medium and strong foes come each on their own beat, with followers waiting on the
/// field to be fetched and bacon that heals a hit; every ninety seconds a boss comes (the ogre, then the golem,
/// then both, then twice as many), after which the regular foes rest a while and every beat quickens.
///
/// Everything here is class-wide: `start` resets it for a match, and what it leaves (the time survived) stays
/// readable after the hero's death until the next start.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace game {

class BaconPowerup;
class SurvivalRun;

class SurvivalManager {
public:
    SurvivalManager() = delete;

    /// Weak and medium foes come only while fewer than this many live; it grows after each boss, up to the most.
    static constexpr int START_ENEMY_CAP = 15;
    static constexpr int ENEMY_CAP_STEP = 5;
    static constexpr int MAX_ENEMY_CAP = 40;
    /// The beats, in seconds of survival time.
    static constexpr double WEAK_INTERVAL = 6;
    static constexpr double MEDIUM_INTERVAL = 20;
    static constexpr double STRONG_INTERVAL = 35;
    static constexpr double FOLLOWER_INTERVAL = 30;
    static constexpr double BACON_INTERVAL = 83;
    static constexpr double BOSS_INTERVAL = 90;
    /// Seconds after a boss during which no regular summon comes.
    static constexpr double BOSS_PAUSE = 20;
    /// The weak summon that quickens the weak beat, and the beat it sets.
    static constexpr int WEAK_SPEEDUP_COUNT = 10;
    static constexpr double WEAK_SPEEDUP_INTERVAL = 5;
    /// Each boss shortens the weak beat down to this, the medium and strong beats while they are at least these.
    static constexpr double FASTEST_WEAK = 3;
    static constexpr double MEDIUM_SHORTENS_FROM = 15;
    static constexpr double STRONG_SHORTENS_FROM = 20;
    /// Game ms from the start to the first two followers.
    static constexpr double FIRST_FOLLOWERS_DELAY = 2000;
    static constexpr int FIRST_FOLLOWERS = 2;
    /// Foes at the start: weak and medium.
    static constexpr int FIRST_WEAK = 2;
    static constexpr int FIRST_MEDIUM = 1;
    /// The meat stack's share of the followers when the guests may come.
    static constexpr double GUEST_SHARE = 0.09;

    /// Resets everything, calls the first two followers and sends the first foes at once.
    static void start();
    /// One frame of the schedule; nothing once the hero has fallen.
    static void update();
    /// Ends the match's pending calls; the score stays readable.
    static void destroy();

    /// Seconds survived: the score.
    static double time() { return _time; }
    /// The share of the boss beat gone since the last boss, 0 to 1.
    static double bossProgress() { return _bossProgress; }
    /// Bosses summoned so far.
    static int currentLevel() { return _currentLevel; }
    static int baseEnemyCap() { return _baseEnemyCap; }
    static double weakInterval() { return _weak.interval; }
    static double mediumInterval() { return _medium.interval; }
    static double strongInterval() { return _strong.interval; }
    static const std::vector<std::string>& strongPool() { return _strong.pool; }
    static int weakCount() { return _weakCount; }
    /// Bacon dropped and followers summoned so far.
    static int baconCount() { return _baconCount; }
    static int followerCount() { return _followerCount; }

    /// Every bacon dropped, for the pointers at the screen's edge.
    static inline engine::Signal<const std::shared_ptr<BaconPowerup>&> baconAdded;

private:
    friend class SurvivalRun;

    /// One tier of foes: who may come, how often, and when one last came.
    struct Tier {
        std::vector<std::string> pool;
        double interval;
        double last;
    };

    static void runRegularSummons();
    static void summonEnemy(const Tier& tier);
    static void summonFollower();
    static void dropBacon();
    static void summonBoss();
    static void raiseDifficulty();
    static int enemiesAlive();

    static inline double _time = 0;
    static inline double _bossProgress = 0;
    static inline int _currentLevel = 0;
    static inline int _baseEnemyCap = START_ENEMY_CAP;
    static inline Tier _weak{{}, WEAK_INTERVAL, 0};
    static inline Tier _medium{{}, MEDIUM_INTERVAL, 0};
    static inline Tier _strong{{}, STRONG_INTERVAL, 0};
    static inline double _lastFollower = 0;
    static inline double _lastBacon = 0;
    static inline double _lastBoss = 0;
    static inline int _weakCount = 0;
    static inline std::size_t _bossIndex = 0;
    static inline int _bossLevel = 1;
    static inline int _baconCount = 0;
    static inline int _followerCount = 0;
    /// Owns the match's game-time calls; a new one each match.
    static inline std::shared_ptr<SurvivalRun> _run;
};

}  // namespace game
