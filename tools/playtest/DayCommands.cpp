#include "DayCommands.h"

#include <cmath>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "Driver.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/StateMachine.h"
#include "game/hud/GameHud.h"
#include "game/hud/WaveMap.h"
#include "game/model/DataFiles.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"
#include "game/modes/WaveFile.h"
#include "game/modes/WaveManager.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/bosses/Rex.h"
#include "game/units/bosses/RexStates.h"

namespace playtest {

namespace {

// Where the town stands a boss of each lane, in unit sizes: below the playfield's top, above its middle and above
// its bottom.
constexpr double TOP_LANE = 0.25;
constexpr double MIDDLE_LANE = 0.75;
constexpr double BOTTOM_LANE = 2;

nlohmann::json inMatch(nlohmann::json value) {
    return game::RiffwardenGame::current() != nullptr ? std::move(value) : nlohmann::json(nullptr);
}

/// The match's live bosses (ogres too), in the order the town made them.
std::vector<const game::BaseUnit*> bosses() {
    std::vector<const game::BaseUnit*> found;
    if (game::RiffwardenGame::current() == nullptr || !game::TownManager::enemies) {
        return found;
    }
    for (const auto& entity : *game::TownManager::enemies) {
        const auto* unit = dynamic_cast<const game::BaseUnit*>(entity.get());
        if (unit != nullptr && unit->isBoss && !unit->isDestroyed() && !unit->isDead()) {
            found.push_back(unit);
        }
    }
    return found;
}

/// One word for each boss, joined by commas, so that a script compares them all at once.
template <class Word>
nlohmann::json eachBoss(Word word) {
    if (game::RiffwardenGame::current() == nullptr) {
        return nullptr;
    }
    std::string words;
    for (const game::BaseUnit* unit : bosses()) {
        words += (words.empty() ? "" : ",") + word(*unit);
    }
    return words;
}

/// The lane whose line lies nearest the boss's top: 0 top, 1 middle, 2 bottom.
int laneOf(const game::BaseUnit& unit) {
    const double unitSize = game::Game::unitSize();
    const double top = game::TownManager::minY();
    const double bottom = game::TownManager::maxY();
    const double lines[] = {top + TOP_LANE * unitSize, (top + bottom) / 2 - MIDDLE_LANE * unitSize,
                            bottom - BOTTOM_LANE * unitSize};
    int nearest = 0;
    for (int lane = 1; lane < 3; ++lane) {
        if (std::abs(unit.body->y - lines[lane]) < std::abs(unit.body->y - lines[nearest])) {
            nearest = lane;
        }
    }
    return nearest;
}

/// The boss's hits against what its own unit data gave it: what the mode and the director made of them.
std::string hitShare(const game::BaseUnit& unit) {
    if (!unit.health || !unit.props) {
        return "-";
    }
    const double data = static_cast<double>(engine::toInt(unit.props->health()));
    return data > 0 ? fmt::format("{:g}", std::round(unit.health->hits() / data * 1000) / 1000) : "-";
}

std::shared_ptr<const game::Rex> rex() {
    return game::RiffwardenGame::current() != nullptr ? game::Rex::current() : nullptr;
}

nlohmann::json waveMapState() {
    game::GameHud* hud = game::GameHud::instance();
    if (game::RiffwardenGame::current() == nullptr || hud == nullptr || !hud->waveMap) {
        return nullptr;
    }
    const game::WaveMap& map = *hud->waveMap;
    if (!map.visible() || map.y() + map.height() <= 0) {
        return "hidden";
    }
    return map.isDavuDead() ? "defeat" : "shown";
}

void addDayFields(Registry& registry) {
    registry.addField("day2", [] { return inMatch(game::WaveManager::day2Mode); });
    registry.addField("insane", [] { return inMatch(game::GameModel::isGameInsane()); });
    registry.addField("waveCount", [] { return inMatch(game::WaveManager::waves().size()); });
    registry.addField("waveState", [] { return inMatch(game::WaveManager::state()); });
    registry.addField("fastFactor", [] { return inMatch(game::Game::fastFactor); });
    registry.addField("matchTime", [] { return inMatch(game::Game::time); });
    registry.addField("moveSpeed", [] { return inMatch(game::Game::moveSpeed); });
    registry.addField("waveMap", waveMapState);
    registry.addField("waveMapTitle", []() -> nlohmann::json {
        game::GameHud* hud = game::GameHud::instance();
        if (game::RiffwardenGame::current() == nullptr || hud == nullptr || !hud->waveMap) {
            return nullptr;
        }
        return hud->waveMap->title();
    });
    registry.addField("waveMapIcons", []() -> nlohmann::json {
        game::GameHud* hud = game::GameHud::instance();
        if (game::RiffwardenGame::current() == nullptr || hud == nullptr || !hud->waveMap) {
            return nullptr;
        }
        return hud->waveMap->waveIcons().size();
    });
    // The slot's furthest second-day wave number (an insane slot's own), and its furthest defeat.
    registry.addField("day2Best", []() -> nlohmann::json {
        const double best = game::GameModel::day2Best();
        return std::isnan(best) ? nlohmann::json(nullptr) : nlohmann::json(best);
    });
    registry.addField("deathWave", []() -> nlohmann::json {
        return game::GameModel::currentSave() ? nlohmann::json(game::GameModel::deathWave()) : nullptr;
    });
    registry.addField("wavesWon", []() -> nlohmann::json {
        const auto& slot = game::GameModel::currentSave();
        if (!slot) {
            return nullptr;
        }
        int won = 0;
        for (const int rating : slot->levelProgress) {
            won += rating > 0 ? 1 : 0;
        }
        return won;
    });
}

void addBossFields(Registry& registry) {
    registry.addField("bossKinds", [] {
        return eachBoss([](const game::BaseUnit& unit) { return unit.props ? unit.props->type : "?"; });
    });
    registry.addField("bossLanes",
                      [] { return eachBoss([](const game::BaseUnit& unit) { return std::to_string(laneOf(unit)); }); });
    registry.addField("bossHitShares", [] { return eachBoss(hitShare); });
    registry.addField("rexMaxHits", []() -> nlohmann::json {
        const auto beast = rex();
        return beast ? nlohmann::json(beast->maxHits) : nlohmann::json(nullptr);
    });
    // Roars still to come in the phase Rex is roaring; null while it does anything else.
    registry.addField("roarsLeft", []() -> nlohmann::json {
        const auto beast = rex();
        if (!beast || !beast->state || !beast->state->isCurrent(game::stateClass<game::RexRoarState>())) {
            return nullptr;
        }
        const auto roar = std::dynamic_pointer_cast<game::RexRoarState>(
            beast->state->lookup(std::type_index(typeid(game::RexRoarState))));
        return roar ? nlohmann::json(roar->roarsLeft) : nlohmann::json(nullptr);
    });
}

}  // namespace

void addDayCommands(Driver& driver, const std::filesystem::path& scriptFolder) {
    Registry& registry = driver.registry();
    addDayFields(registry);
    addBossFields(registry);
    // `waves day2 FILE`: the second day of the next matches is FILE (beside the script), in place of the shipped
    // one; the other documents still come from the game's data. The game's boot sets its own folder, so this comes
    // after it.
    registry.addCommand("waves", [&driver, scriptFolder](const Args& args) {
        if (args.size() != 2 || args[0] != "day2") {
            return false;
        }
        const std::filesystem::path file = scriptFolder / args[1];
        if (!std::filesystem::exists(file)) {
            throw Failure("waves day2: no such file: " + file.string());
        }
        const std::filesystem::path folder = driver.host().system().storageFolder / "waves";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(file, folder / (game::WaveFile::SECOND_DAY + ".xml"),
                                   std::filesystem::copy_options::overwrite_existing);
        game::DataFiles::setFolder(folder);
        return true;
    });
}

}  // namespace playtest
