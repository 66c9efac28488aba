/*
 * Gathers the text keys of the animations as constants, so that code names a constant where it
 * would otherwise repeat a string. The struct holds no other state and has no methods. The members
 * are inline variables, so the program has a single string object for each, however many sources
 * include the header.
 */
#pragma once
/// The animation names of the skeletal clips. Every unit and scenery clip names its animations with these; some
/// are spelled irregularly ("dead" for the deaths, "run_slow", "preattack").

#include <string>

namespace game {

// Comparing std::string values is case-sensitive, and the casing here follows no single rule: the
// directional names end in a capital "Up" or "Down", other compounds are all lower case. Use the
// constant instead of deriving the text from its name.
struct AnimationType {
    static inline const std::string RUN = "run";
    static inline const std::string RUN_UP = "runUp";
    static inline const std::string RUN_DOWN = "runDown";
    static inline const std::string RUN_SLOW = "run_slow";
    // The one value with an underscore; RUN_STUTTER just below joins its words without one.
    static inline const std::string RUN_STUTTER = "runstutter";
    static inline const std::string IDLE = "idle";
    static inline const std::string IDLE2 = "idle2";
    static inline const std::string IDLE_UP = "idleUp";
    static inline const std::string IDLE_DOWN = "idleDown";
    static inline const std::string IDLE_FEATURE = "idlefeature";
    static inline const std::string IDLE_FEATURE2 = "idlefeature2";
    static inline const std::string IDLE_FEATURE3 = "idlefeature3";
    static inline const std::string JAM = "jam";
    static inline const std::string PRE_ATTACK = "preattack";
    static inline const std::string ATTACK = "attack";
    static inline const std::string ATTACK_UP = "attackUp";
    static inline const std::string ATTACK_DOWN = "attackDown";
    static inline const std::string ATTACK2 = "attack2";
    static inline const std::string RUN_ATTACK = "runattack";
    // Mixes both styles: "runattack" stays lower case and only the direction is capitalised.
    static inline const std::string RUN_ATTACK_UP = "runattackUp";
    static inline const std::string RUN_ATTACK_DOWN = "runattackDown";
    // In a numbered family the first entry has no digit and the second has 2, so building a name
    // from a counter starting at 1 must drop the digit for 1: "solo", "solo2", up to "solo5".
    static inline const std::string SOLO = "solo";
    static inline const std::string SOLO2 = "solo2";
    static inline const std::string SOLO3 = "solo3";
    static inline const std::string SOLO4 = "solo4";
    static inline const std::string SOLO5 = "solo5";
    static inline const std::string DEATH = "dead";
    static inline const std::string DEATH2 = "dead2";
    static inline const std::string DEATH3 = "dead3";
    static inline const std::string DEATH4 = "dead4";
    static inline const std::string DEATH5 = "dead5";
    static inline const std::string HIT = "hit";
    static inline const std::string LOOK = "look";
    static inline const std::string UNDERWATER = "underwater";
    static inline const std::string JUMP = "jump";
    static inline const std::string TWEETSTART = "tweetstart";
    static inline const std::string TWEETING = "tweeting";
    static inline const std::string VICTORY = "victory";
    static inline const std::string ARTILLERY_ON = "artilleryon";
    static inline const std::string ARTILLERY_OFF = "artilleryoff";
    static inline const std::string ARTILLERY_ATTACK = "artilleryattack";
    static inline const std::string PUKE = "puke";
    static inline const std::string SPAWN = "spawn";
    static inline const std::string BUILD = "build";
    static inline const std::string OPEN = "open";
    static inline const std::string SHAKE = "shake";
    static inline const std::string SCARED = "scared";
};

}  // namespace game
