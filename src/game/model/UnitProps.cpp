/*
 * Reads the follower and enemy files into one base record per kind and makes the copies that units
 * own. The path is parseXml, run by the first create, then create, which clones the base record,
 * spreads it and derives the sight range, and finally scaleToWave for an enemy. Both the spread
 * and the scaling change the copy in place, so the base records keep the file's numbers.
 */
#include "game/model/UnitProps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/io/Xml.h"
#include "game/model/DataFiles.h"
#include "game/model/DataLists.h"
#include "game/model/EnemyTypes.h"
#include "game/model/GameModel.h"
#include "hearth/locale/Strings.h"

namespace game {

namespace {

constexpr double ENEMY_SPREAD = 0.1;
constexpr double FOLLOWER_SPREAD = 0.035;
constexpr double SIGHT_PER_RANGE = 1.5;
constexpr int WAVES_PER_STEP = 5;
constexpr int MAX_STEP = 5;
constexpr int MORNING_LAST_WAVE = 4;
constexpr double MORNING_WALK = 0.8;  // morning enemies dawdle
constexpr double INSANE_HEALTH_SCALE = 1.25;
constexpr double DAY2_DAMAGE_SCALE = 0.65;
constexpr double DAY2_HEALTH_SCALE = 1.25;

double numberOr(const pugi::xml_node& node, const char* attribute, double missing) {
    return node.attribute(attribute) ? engine::attributeReal(node, attribute) : missing;
}

// Damage and health are checked before anything is read, and the error names both the file and the
// unit. The range word only selects a text: "short" would show SHOP_RANGE_SHORT, while the reach
// itself comes from attackRange.
std::shared_ptr<UnitProps> readRecord(const pugi::xml_node& node, const std::string& file) {
    auto record = std::make_shared<UnitProps>();
    for (const char* required : {"damage", "health"}) {
        if (!node.attribute(required)) {
            throw engine::FileError(
                file, std::string("the unit \"") + node.attribute("type").value() + "\" has no " + required);
        }
    }
    record->damageUpgrades = readNumberList(node.attribute("damage").value());
    record->healthUpgrades = readNumberList(node.attribute("health").value());
    record->summonCost = engine::attributeReal(node, "cost");
    if (pugi::xml_attribute range = node.attribute("range")) {
        std::string key = range.value();
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        record->rangeText = hearth::getString("SHOP_RANGE_" + key);
    }
    record->attackRange = engine::attributeReal(node, "attackRange");
    record->attackCooldown = engine::attributeReal(node, "attackCooldown");
    record->walkSpeed = numberOr(node, "walkSpeed", 1);
    record->runSpeed = numberOr(node, "runSpeed", 1);
    record->reward = engine::toInt32(static_cast<double>(engine::attributeInt(node, "reward")));
    record->bulletSpeed = engine::attributeReal(node, "bulletSpeed");
    return record;
}

/// Reads the elements from last to first, so that the first of a type in the file is the one kept.
void readFile(const std::string& name, const char* element, std::set<std::string>* types) {
    auto document = DataFiles::getXml(name);
    pugi::xpath_node_set nodes = document->select_nodes((std::string("//") + element).c_str());
    for (auto it = nodes.end(); it != nodes.begin();) {
        const pugi::xml_node node = (--it)->node();
        const std::string type = node.attribute("type").value();
        UnitProps::baseUnitsByType[type] = readRecord(node, name);
        if (types) {
            types->insert(type);
        }
    }
}

}  // namespace

// Enemies are read second, so a type found in both files ends with the enemy record. The flag is
// set last: if the first load throws, the next create tries again.
void UnitProps::parseXml() {
    baseUnitsByType.clear();
    _enemyTypes.clear();
    readFile("followers", "follower", nullptr);
    readFile("enemies", "enemy", &_enemyTypes);
    isXmlLoaded = true;
}

std::shared_ptr<UnitProps> UnitProps::create(const std::string& type, int level, bool randomize) {
    if (!isXmlLoaded) {
        parseXml();
    }
    auto found = baseUnitsByType.find(type);
    std::shared_ptr<UnitProps> record =
        found != baseUnitsByType.end() ? found->second->clone() : std::make_shared<UnitProps>();
    // The type must be set before the spread, because randomize looks it up to choose between the
    // enemy and follower widths, and clone does not copy it.
    record->type = type;
    if (randomize) {
        record->randomize();
    }
    record->currentLevel = level;
    // Derived after the spread, so sight follows the unit's own reach: a range of 100 spread to
    // 104 gives a sight of 156.
    if (record->sightRange == -1) {
        record->sightRange = record->attackRange * SIGHT_PER_RANGE;
    }
    return record;
}

// Levels count from 1: with 10, 14, 18, level 2 gives 14. A level outside the list, below or
// above, falls back to the first value, not the nearest.
double UnitProps::atLevel(const std::optional<std::vector<double>>& list) const {
    if (!list || list->empty()) {
        return 0;
    }
    if (currentLevel >= 1 && currentLevel <= static_cast<int>(list->size())) {
        return (*list)[currentLevel - 1];
    }
    return list->front();
}

// Copies field by field, so a new field read from the data must be added here or units never
// receive it. Type, level, sight range and wave step stay at their defaults; create sets the first
// three.
std::shared_ptr<UnitProps> UnitProps::clone() const {
    auto copy = std::make_shared<UnitProps>();
    copy->damageUpgrades = damageUpgrades;
    copy->healthUpgrades = healthUpgrades;
    copy->attackRange = attackRange;
    copy->attackCooldown = attackCooldown;
    copy->bulletSpeed = bulletSpeed;
    copy->summonCost = summonCost;
    copy->reward = reward;
    copy->walkSpeed = walkSpeed;
    copy->runSpeed = runSpeed;
    copy->rangeText = rangeText;
    copy->physicalDefence = physicalDefence;
    return copy;
}

// Each field gets its own draw. For an enemy a draw of 0 gives a factor of 0.9 and 0.5 gives 1.
// Factors multiply the current values, so repeated calls compound.
void UnitProps::randomize() {
    const double spread = _enemyTypes.count(type) ? ENEMY_SPREAD : FOLLOWER_SPREAD;
    for (double* value : {&attackRange, &walkSpeed, &runSpeed, &attackCooldown}) {
        *value *= 1 - spread + 2 * spread * engine::random().next();
    }
}

// Call it once per record: the growth multiplies the current numbers, so a second call would
// compound it.
void UnitProps::scaleToWave(int waveIndex) {
    if (waveIndex == -1) {
        waveIndex = GameModel::match.currentWaveIndex;
    }
    // Waves 0 to 4 are step 1, wave 7 is step 2 and waves from 20 on stay at step 5. At step 1 the
    // growth terms are zero, and only the walking speed changes.
    const int step = std::clamp(1 + static_cast<int>(std::floor(waveIndex / double(WAVES_PER_STEP))), 1, MAX_STEP);
    waveMultiplier = step;
    bulletSpeed += (step - 1) * enemyBulletSpeedScale;
    reward = engine::toInt32(reward * (1 + (step - 1) * enemyRewardScale));
    if (waveIndex <= MORNING_LAST_WAVE) {
        walkSpeed *= MORNING_WALK;
    }
    double damageScale = enemyDamageScale;
    double healthScale = GameModel::isGameInsane() ? INSANE_HEALTH_SCALE : enemyHealthScale;
    // The last step replaces the tuned factors and the insane one: damage grows by 1 + 4 * 0.65 =
    // 3.6 and health by 1 + 4 * 1.25 = 6.
    if (step == MAX_STEP) {
        damageScale = DAY2_DAMAGE_SCALE;
        healthScale = DAY2_HEALTH_SCALE;
    }
    // This kind keeps its base damage at every step, though its health still grows below.
    if (type != EnemyTypes::KAMIKAZE && damageUpgrades) {
        for (double& value : *damageUpgrades) {
            value *= 1 + (step - 1) * damageScale;
        }
    }
    if (healthUpgrades) {
        for (double& value : *healthUpgrades) {
            value *= 1 + (step - 1) * healthScale;
        }
    }
}

}  // namespace game
