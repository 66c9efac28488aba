#pragma once
/// A save slot's lifetime statistics: gold banked, enemies killed, matches started and time played.

namespace game {

class GameStats {
public:
    int gamesStarted = 0;
    double timePlayed = 0;  // seconds in matches
    int gamesInSession = 0;

    int totalGold() const { return _totalGold; }
    /// A negative total is stored as 0.
    void setTotalGold(int value) { _totalGold = value < 0 ? 0 : value; }
    int enemiesKilled() const { return _enemiesKilled; }
    /// A negative count changes nothing.
    void setEnemiesKilled(int value) {
        if (value >= 0) {
            _enemiesKilled = value;
        }
    }

private:
    int _totalGold = 0;
    int _enemiesKilled = 0;
};

}  // namespace game
