#pragma once
/// The statistics of the running match: kills, gold picked up and not yet banked, hits taken since the last wave,
/// summons by kind and time paused. Not saved.

#include <map>
#include <string>

namespace game {

class WaveStats {
public:
    double gameStartTime = 0;  // wall-clock ms since launch, at the last reset
    double gameEndTime = 0;    // the same, stamped when the match ends, restarts or is quit
    int unitsKilled = 0;       // followers that died
    int enemiesKilled = 0;
    double startGold = 0;  // the balance when the match started
    int goldCollected = 0;
    int unsavedGold = 0;  // picked up and not yet banked
    int hitCount = 0;     // hits on the hero and the party since the last completed wave
    std::map<std::string, int> summons;
    double pauseTime = 0;  // ms

    WaveStats() { reset(); }
    void reset();
    void addGold(int value) {
        goldCollected += value;
        unsavedGold += value;
    }
    void unitSummoned(const std::string& type) { ++summons[type]; }
};

}  // namespace game
