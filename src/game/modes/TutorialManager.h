#pragma once
/// The first campaign match of a slot opens with a walk through the game in five steps: open three chests, summon a
/// first follower, beat a practice goblin with the attack solo, stun a group of goblins, and a closing word. The
/// director sets up each step's trigger in the town, waits for it and asks the tutorial box to show the next step;
/// then it hands the match to the waves. "Skip Tutorial" ends it at any moment, leaving the match as if it had
/// never run.
///
/// Everything here is class-wide and lives for the run; `start` resets it, and every timer and trigger of a run
/// ends with that run.

#include <memory>

#include "engine/core/Time.h"

namespace game {

class BaseUnit;
class GameHud;
class RiffwardenGame;
class TutorialView;

class TutorialRun;

class TutorialManager {
public:
    /// Wall ms from the start to the first step.
    static constexpr engine::Ms FIRST_STEP_DELAY{3500};
    /// Wall ms from the third chest's end to the summoning step.
    static constexpr engine::Ms AFTER_CHESTS_DELAY{1500};
    /// Wall ms from the practice goblin's fifth hit to the attack solo's step.
    static constexpr engine::Ms CEASE_FIRE_DELAY{250};
    /// Wall ms from the practice goblin's end to the stun step.
    static constexpr engine::Ms AFTER_GOBLIN_DELAY{1000};
    /// Wall ms from the closing word's OK to the waves.
    static constexpr engine::Ms END_DELAY{500};
    /// The match time when the waves take over, in ms.
    static constexpr double WAVES_START_TIME = 4000;
    static constexpr int CHEST_COUNT = 3;
    static constexpr int CHEST_REWARD = 50;
    static constexpr double CHEST_SCALE = 0.6;
    /// The practice goblin's hit points, the hit that calls the cease-fire, and its hit points after it.
    static constexpr int PRACTICE_GOBLIN_HITS = 30;
    static constexpr int CEASE_FIRE_HIT = 5;
    static constexpr int PRACTICE_GOBLIN_LAST_HITS = 5;
    static constexpr int STUN_GOBLINS = 3;
    static constexpr int STUN_GOBLIN_HITS = 2;
    /// Below this share of full health every hurt heals the hero by one hit point.
    static constexpr double HERO_LOW_HEALTH = 0.1;
    /// The hero's notes when the waves take over.
    static constexpr int END_NOTES = 20;
    static constexpr int STEP_COUNT = 5;

    TutorialManager() = delete;

    /// Begins the tutorial in `game`, which has its HUD.
    static void start(RiffwardenGame* game);
    /// Ends the tutorial and starts the waves: from the closing word, or at once from "Skip Tutorial".
    static void endTutorial();
    /// Lets go of the match and the box; their triggers and timers end. The match's teardown calls it.
    static void destroy();

    /// A tutorial runs in the current match.
    static bool isRunning() { return _game != nullptr; }
    static int completedSteps() { return _completedSteps; }
    static int collectedChests() { return _collectedChests; }
    static int goblinHurtCount() { return _goblinHurtCount; }
    static int goblinKillCount() { return _goblinKillCount; }
    static const std::shared_ptr<BaseUnit>& firstGoblin() { return _firstGoblin; }
    static const std::shared_ptr<TutorialView>& view() { return _tutorialView; }

    /// The box reports a step through; each step is handled once.
    static void stepCompleted(int index);
    /// Shows a step in the box.
    static void showStep(int index);

private:
    friend class TutorialRun;

    static void placeChests();
    static void setArcherTrigger();
    static void setStunTrigger();

    static inline RiffwardenGame* _game = nullptr;
    static inline std::shared_ptr<GameHud> _hud;
    static inline std::shared_ptr<TutorialView> _tutorialView;
    /// The owner of every timer and listener of the run; a new one each run.
    static inline std::shared_ptr<TutorialRun> _run;
    static inline std::shared_ptr<BaseUnit> _firstGoblin;
    static inline int _collectedChests = 0;
    static inline int _goblinHurtCount = 0;
    static inline int _goblinKillCount = 0;
    static inline double _startRechargeRate = 0;
    static inline int _completedSteps = -1;
    static inline bool _stunTriggerSet = false;
};

}  // namespace game
