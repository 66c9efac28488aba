/*
 * Fills the saved root from JSON and applies the rules that span the three slots. The JSON is
 * checked first and then converted through SaveFormat, the same way the save file's values go. An
 * empty slot is a null pointer and is skipped.
 */
#include "game/model/SaveData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/io/Json.h"
#include "game/model/SaveFormat.h"

namespace game {

void SaveData::parse(const std::string& text) {
    parse(engine::parseJson(text, "the cloud copy of the saves"));
}

void SaveData::parse(const nlohmann::json& object) {
    if (!object.is_object()) {
        throw engine::Error("the saves' JSON form is not an object");
    }
    const auto& names = SaveFormat::memberNames("saveData");
    for (const auto& [key, value] : object.items()) {
        if (std::find(names.begin(), names.end(), key) == names.end()) {
            throw engine::Error("the saves have no member \"" + key + "\"");
        }
    }
    // An unknown slot member is only logged, while an unknown root member throws. The assignment
    // comes last, so a throw leaves this root unchanged.
    for (const char* slot : {"slot1", "slot2", "slot3"}) {
        if (object.contains(slot)) {
            SaveGameData::reportForeignKeys(object[slot]);
        }
    }
    *this = *SaveFormat::fromAmf(SaveFormat::jsonToAmf(object, "saveData"));
}

void SaveData::checkInsaneMode(bool onSteam) {
    if (isInsaneUnlocked) {
        return;
    }
    if (onSteam) {
        isInsaneUnlocked = true;
        return;
    }
    // The list copies the pointers, not the slots.
    for (const auto& slot : {slot1, slot2, slot3}) {
        if (slot && slot->isCampaignComplete()) {
            isInsaneUnlocked = true;
        }
    }
}

void SaveData::initLockedUnits() {
    for (const auto& slot : {slot1, slot2, slot3}) {
        if (slot) {
            slot->initLockedUnits();
        }
    }
}

}  // namespace game
