/*
 * Reads the game's tuning attributes into the model and the unit scales, filling in defaults for
 * some that are missing or zero. The device record must be set first, since it selects the desktop
 * overrides and the phone adjustments.
 */
#include <cmath>
#include <string_view>

#include "engine/core/Numbers.h"
#include "engine/io/Xml.h"
#include "game/model/DataFiles.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"

namespace game {

namespace {

constexpr double DEFAULT_UNIT_SIZE = 0.15;  // of the stage height
constexpr double PHONE_UNIT_SIZE = 1.05;    // a phone's or desktop's units are a little larger...
constexpr double PHONE_SPEED = 0.95;        // ...and its match a little slower
constexpr int DEFAULT_START_LEVEL = 1;
constexpr int DEFAULT_BUFF_COST = 5;  // notes

// A missing attribute reads as empty text here, so missing and blank both count as not given.
bool given(const pugi::xml_node& node, const char* attribute) {
    std::string_view text = node.attribute(attribute).value();
    return text.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

/// A desktop boost is a whole factor or divisor of at least 1; anything else leaves the unit data as it is.
int boost(const pugi::xml_node& node, const char* attribute) {
    return given(node, attribute) ? std::max<int>(1, static_cast<int>(engine::attributeInt(node, attribute))) : 1;
}

}  // namespace

void GameModel::parseXml() {
    auto document = DataFiles::getXml("game");
    const pugi::xml_node game = document->document_element();
    globalSpeed = engine::attributeReal(game, "speed");
    if (device.onDesktop) {
        if (given(game, "desktopSpeed") && engine::isSet(engine::attributeReal(game, "desktopSpeed"))) {
            globalSpeed = engine::attributeReal(game, "desktopSpeed");
        }
        UnitProps::desktopBulletBoost = boost(game, "desktopBulletBoost");
        UnitProps::desktopCooldownBoost = boost(game, "desktopCooldownBoost");
    } else {
        // These are static values, so they are put back to 1 in case an earlier read had raised
        // them.
        UnitProps::desktopBulletBoost = 1;
        UnitProps::desktopCooldownBoost = 1;
    }
    unitSize = engine::attributeReal(game, "unitSize");
    if (unitSize == 0 || !engine::isSet(unitSize)) {
        unitSize = DEFAULT_UNIT_SIZE;
    }
    // This follows the defaults and the desktop speed so that both get scaled: a size of 0.15
    // becomes 0.1575 and a speed of 1 becomes 0.95.
    if (!device.isTablet) {
        unitSize *= PHONE_UNIT_SIZE;
        globalSpeed *= PHONE_SPEED;
    }
    UnitProps::enemyDamageScale = engine::attributeReal(game, "enemyDamageScale");
    UnitProps::enemyHealthScale = engine::attributeReal(game, "enemyHealthScale");
    UnitProps::enemyRewardScale = engine::attributeReal(game, "enemyRewardScale");
    UnitProps::enemyBulletSpeedScale = engine::attributeReal(game, "enemyBulletSpeedScale");
    const double startLevel = engine::attributeReal(game, "startLevel");
    // An explicit 0 is kept, unlike a missing level: 0 gives an upgrades level of -1, while no
    // attribute gives 1 and 0.
    startUnitLevel =
        given(game, "startLevel") && engine::isSet(startLevel) ? engine::toInt32(startLevel) : DEFAULT_START_LEVEL;
    startUpgradesLevel = startUnitLevel - 1;
    startWave = engine::toInt32(static_cast<double>(engine::attributeInt(game, "startWave")));
    buffCost = engine::toInt32(static_cast<double>(engine::attributeInt(game, "buffCost")));
    // Zero cannot be tuned as a price, because it turns into the default of 5 notes.
    if (buffCost == 0) {
        buffCost = DEFAULT_BUFF_COST;
    }
    // Only the exact text "true" hides the HUD; "True", "1" or no attribute leaves it shown.
    enableHud = std::string_view(game.attribute("hideHud").value()) != "true";
}

}  // namespace game
