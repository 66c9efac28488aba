#pragma once
/// The director of the campaign's waves. It reads the wave file, queues each wave's enemies and lets them out,
/// paced one after another while few of them live or in timed rushes, and declares the wave won once no enemy and
/// no treasure chest is left. It has no instances; the match director builds it anew with `init` for every match.
///
/// The releases within a wave run on game time and stop with the match. The start of the first wave and the word
/// of a won wave run on the wall clock, so they come during a pause too; `init` and `destroy` cancel them, so a
/// quick restart neither skips nor saves a wave of the new match.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/modes/BaseWave.h"

namespace game {

class BaseUnit;

class WaveManager {
public:
    WaveManager() = delete;

    static inline const std::string IDLE = "idle";
    static inline const std::string SENDING = "sending";
    static inline const std::string WAITING = "waiting";
    static inline const std::string WAVE_COMPLETE = "waveComplete";
    static inline const std::string ALL_WAVES_COMPLETE = "allWavesComplete";

    /// The second day's waves count from this index.
    static constexpr int DAY2_FIRST_WAVE = 20;

    /// Reads the file of the day and resets the director to the wave before the start wave, idle. The HUD's wave
    /// map and the match director both call it at match time 0; the second read replaces the first.
    static void init();
    /// The first wave starts 2000 ms later (wall clock).
    static void start();
    /// One frame: releases, and the test for a won wave.
    static void update();
    /// Drops every listener of the signals, the timers and the queue; the wave list stays for the map.
    static void destroy();

    /// Starts the next wave; a `forcedWave` above 0 makes that index the next. Past the last wave the director
    /// is done (and on the second day the match is won 5000 ms of game time later).
    static void startNextWave(int forcedWave = -1);
    /// Makes one enemy of `type` in `lane` (-1 or NaN: any); a `delayedUnit` counts as one of the wave's.
    static void sendUnit(const std::string& type, double lane = -1, bool delayedUnit = false);

    static int currentWaveIndex() { return _currentWaveIndex; }
    static int startWaveIndex() { return _startWaveIndex; }
    /// The wave a match starts at: the tuning's start wave if it names one, else the level select's choice.
    static int chosenStartWave();
    /// The wave last started is a boss wave.
    static bool onBossWave();
    static bool allComplete() { return _state == ALL_WAVES_COMPLETE; }
    static const std::string& state() { return _state; }
    static inline bool day2Mode = false;

    static bool isBossWave(int index);
    /// The follower kind that a won wave unlocks, if any.
    static std::optional<std::string> getWaveBonus(int index);

    /// Every enemy takes a deadly hit.
    static void killAll();
    /// Developer aid: `killAll` and an empty queue.
    static void skipWave();

    /// The waves of the match's day (on the second day with its rounds).
    static const std::vector<std::shared_ptr<BaseWave>>& waves() { return _waves; }
    static const std::shared_ptr<BaseWave>& currentWave() { return _currentWave; }
    /// Members still queued in this wave.
    static std::size_t poolSize() { return _pool.size(); }
    /// Members released in this wave and not yet found dead.
    static const std::vector<std::shared_ptr<BaseUnit>>& released() { return _released; }

    /// The index of each wave as it starts, the match's first one included.
    static inline engine::Signal<int> waveStarted;
    /// The won wave's index, 1000 ms (wall clock) after its last enemy and chest are gone.
    static inline engine::Signal<int> waveComplete;
    /// 1000 ms after the last wave of the list is won.
    static inline engine::Signal<> allWavesComplete;

    static constexpr double FIRST_WAVE_DELAY = 2000;  // wall ms from `start`
    static constexpr double COMPLETE_DELAY = 1000;    // wall ms from the won wave to the word
    static constexpr double DAY2_WIN_DELAY = 5000;    // game ms from the last wave to the win

private:
    /// Sends what is due; answers whether the queue is empty.
    static bool releaseUnits();
    static void sendPaced();
    static void sendTimed();
    static void pruneReleased();
    /// Where the wave of `index` stands in the list, or -1.
    static int listPosition(int index);
    static void completeWave(bool last);
    /// A new owner for the wall timers, the old one's timers ended.
    static void resetScope();
    static void setIndex(int index);

    static inline std::string _state = IDLE;
    static inline int _startWaveIndex = 0;
    static inline int _currentWaveIndex = -1;
    static inline bool _read = false;
    static inline std::vector<std::shared_ptr<BaseWave>> _waves;
    static inline std::shared_ptr<BaseWave> _currentWave;
    static inline std::vector<WaveEnemy> _pool;
    static inline std::vector<std::shared_ptr<BaseUnit>> _released;
    static inline double _nextPacedTime = 0;
    static inline std::shared_ptr<engine::Object> _scope;
};

}  // namespace game
