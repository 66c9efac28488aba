#pragma once
/// The saved root: the settings (mutes, window size, key bindings, language, stick axis), the three save slots and
/// a few counters. Every save writes all of it.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/model/SaveGameData.h"

namespace game {

class SaveData {
public:
    std::shared_ptr<SaveGameData> slot1;
    std::shared_ptr<SaveGameData> slot2;
    std::shared_ptr<SaveGameData> slot3;
    /// Saves made; it orders the local and the cloud copies.
    int saveCount = 0;
    bool reviewPromptComplete = false;
    bool isInsaneUnlocked = false;
    std::optional<std::string> version;
    int numStartsIntro = 0;
    int numStartsMorning = 0;
    int numStartsNoon = 0;
    int numStartsEvening = 0;
    int numStartsNight = 0;
    int numStartsEndless = 0;
    int numStartsSurvival = 0;
    int numStartsDay2 = 0;
    int adsTriggered = 0;
    int adsShown = 0;
    bool muteMusic = false;
    bool muteFx = false;
    std::string currentWindowSize = "fullscreen";
    bool invertYAxis = false;
    /// Action name to key code; none until the key bindings store their defaults.
    std::optional<std::map<std::string, int>> keyBindings;
    std::optional<std::string> localeOverride;

    /// Fills the root from the JSON form; a member the root does not have fails the whole parse (throws).
    void parse(const nlohmann::json& object);
    void parse(const std::string& text);
    void parse(const char* text) { parse(std::string(text)); }

    /// Opens insane slots for good once a campaign is won, or on the store that sells them unlocked.
    void checkInsaneMode(bool onSteam);
    /// Each slot adds the kinds that became defaults since it was saved.
    void initLockedUnits();
};

}  // namespace game
