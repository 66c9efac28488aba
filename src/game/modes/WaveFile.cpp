/*
 * Builds the list of waves from a parsed document and, for the second day, extends it with grown
 * copies. Reading walks the whole tree, makes a wave from each matching element and checks it at
 * once, so a bad kind stops the load before any wave is handed out. The rounds go behind the waves
 * already in the list, and WaveManager finds a wave by its place there, so the order must stay as
 * built.
 */
#include "game/modes/WaveFile.h"

#include <set>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/model/EnemyTypes.h"

namespace game {

namespace {

constexpr double ROUND_SPEED_STEP = 0.2;    // of the game speed, per round
constexpr double ROUND_COPY_CHANCE = 0.25;  // of a member being doubled, per round
// Only the random doubling obeys this cap; the boss branch of growGroup multiplies without looking
// at it.
constexpr int MAX_GROUP_COUNT = 100;

// A new enemy kind has to be added here before a wave file may name it, or check refuses the file.
const std::set<std::string>& enemyIds() {
    static const std::set<std::string> ids = {
        EnemyTypes::GOBLIN0,  EnemyTypes::GOBLIN,    EnemyTypes::GOBLIN2,    EnemyTypes::IMP,          EnemyTypes::IMP2,
        EnemyTypes::SKELETON, EnemyTypes::SKELETON2, EnemyTypes::BEHOLDER,   EnemyTypes::BEHOLDER2,    EnemyTypes::VARO,
        EnemyTypes::KAMIKAZE, EnemyTypes::OGRE,      EnemyTypes::FIRE_GOLEM, EnemyTypes::FLOATER_BOSS, EnemyTypes::REX};
    return ids;
}

// Adds a wave before descending into it, which gives document order. The descent also finds waves
// nested in other elements, another wave included.
void collect(const pugi::xml_node& node, std::vector<pugi::xml_node>& found) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (std::string(child.name()) == "wave") {
            found.push_back(child);
        }
        collect(child, found);
    }
}

void check(const BaseWave& wave, std::size_t index, const std::string& name) {
    for (const auto& group : wave.units) {
        // A kind made up only of blanks and commas, or of nothing, names no enemy.
        if (group->type.find_first_not_of(" \t\r\n,") == std::string::npos) {
            throw engine::FileError(name, "wave " + std::to_string(index) + " has a group without a kind");
        }
        for (const std::string& type : group->types) {
            if (!enemyIds().contains(type)) {
                throw engine::FileError(name, "wave " + std::to_string(index) + " names no enemy: \"" + type + "\"");
            }
        }
    }
}

/// A boss group of round k fields k + 1 times as many; any other member is doubled with a chance that grows by
/// a quarter a round, so from the fourth round on every member is.
void growGroup(WaveGroup& group, int round) {
    if (group.types.empty()) {
        return;
    }
    const std::string& first = group.types.front();
    if (first == EnemyTypes::OGRE || first == EnemyTypes::FIRE_GOLEM) {
        // The copy is needed because a vector must not insert a range of itself. In round 2 a
        // single ogre becomes three: two inserted copies, and the count goes from 1 to 3.
        const std::vector<std::string> draws = group.types;
        for (int copy = 0; copy < round; ++copy) {
            group.types.insert(group.types.end(), draws.begin(), draws.end());
        }
        group.count *= round + 1;
        return;
    }
    // The loop starts at the last original member and runs down, so copies appended behind it are
    // not drawn for again. In round 2 each member has a chance of 0.5.
    for (int member = static_cast<int>(group.types.size()) - 1; member >= 0; --member) {
        if (group.count < MAX_GROUP_COUNT && engine::random().next() < ROUND_COPY_CHANCE * round) {
            group.types.push_back(group.types[static_cast<std::size_t>(member)]);
            ++group.count;
        }
    }
}

}  // namespace

std::vector<std::shared_ptr<BaseWave>> WaveFile::read(const pugi::xml_document& document, const std::string& name) {
    std::vector<pugi::xml_node> elements;
    collect(document, elements);
    if (elements.empty()) {
        throw engine::FileError(name, "holds no wave");
    }
    std::vector<std::shared_ptr<BaseWave>> waves;
    for (const pugi::xml_node& element : elements) {
        waves.push_back(BaseWave::read(element));
        check(*waves.back(), waves.size() - 1, name);
    }
    return waves;
}

void WaveFile::addDay2Rounds(std::vector<std::shared_ptr<BaseWave>>& waves, double gameSpeed) {
    // Taken before anything is appended, so every round copies the waves passed in and not an
    // earlier round's copies.
    const std::size_t count = waves.size();
    for (int round = 1; round <= DAY2_ROUNDS; ++round) {
        for (std::size_t j = 0; j < count; ++j) {
            auto wave = waves[j]->clone();
            if (j == 0) {
                // Only a round's first wave carries a speed. With a game speed of 1, round 1 plays
                // at 1.2 and round 10 at 3.
                wave->forcedGameSpeed = gameSpeed * (1 + ROUND_SPEED_STEP * round);
            }
            for (auto group = wave->units.rbegin(); group != wave->units.rend(); ++group) {
                growGroup(**group, round);
            }
            waves.push_back(wave);
        }
    }
    engine::log("[WaveManager] Adding Day2 Waves: OK");
}

}  // namespace game
