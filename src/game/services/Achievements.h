#pragma once
/// The game's 22 achievement ids, posted through `HighScores`. `init` rewrites them into the running platform's
/// form before the score service starts.

#include <array>
#include <string>

namespace game {

class Achievements {
public:
    static inline std::string EARLY_BIRD = "com.marlowen.riffwarden.earlybird";
    static inline std::string HIGH_NOON = "com.marlowen.riffwarden.highnoon";
    static inline std::string GOOD_EVENING = "com.marlowen.riffwarden.goodevening";
    static inline std::string NIGHTMARE = "com.marlowen.riffwarden.nightmare";
    static inline std::string NOSCOPE = "com.marlowen.riffwarden.noscope";
    static inline std::string VANQUISHER = "com.marlowen.riffwarden.vanquisher";
    static inline std::string LOOT = "com.marlowen.riffwarden.loot";
    static inline std::string DEVILED_EGG = "com.marlowen.riffwarden.devilegg";
    static inline std::string FAVORITE = "com.marlowen.riffwarden.favorite";
    static inline std::string SIDEKICK = "com.marlowen.riffwarden.sidekick";
    static inline std::string NEED4SPEED = "com.marlowen.riffwarden.need4speed";
    static inline std::string SURVIVAL = "com.marlowen.riffwarden.survival";
    static inline std::string LEADERBOARD = "com.marlowen.riffwarden.leaderboard";
    static inline std::string GRIMWARDEN = "com.marlowen.riffwarden.grimwarden";
    static inline std::string MOVE = "com.marlowen.riffwarden.move";
    static inline std::string FOUR_HEADZ = "com.marlowen.riffwarden.4headz";
    static inline std::string INSANE = "com.marlowen.riffwarden.insane";
    static inline std::string THREE_MILE = "com.marlowen.riffwarden.3mile";
    static inline std::string LEGEND = "com.marlowen.riffwarden.legend";
    static inline std::string DREAD_BACK = "com.marlowen.riffwarden.dreadback";
    static inline std::string VUZE_DARIV = "com.marlowen.riffwarden.vuzedariv";
    static inline std::string SQUIDSWORTH = "com.marlowen.riffwarden.squidsworth";

    /// The Google Play build's ids of the nineteen achievements from `EARLY_BIRD` to `LEGEND`, a build setting;
    /// an empty id keeps the initial form.
    using GooglePlayIds = std::array<std::string, 19>;

    /// Amazon and Steam take the short ids; the Google Play build ("Android") its configured ids.
    static void init(const std::string& deviceName, const GooglePlayIds& googlePlay = {});
};

}  // namespace game
