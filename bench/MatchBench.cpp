// A crowded campaign match, booted from the game's own entry on the test host: twelve followers, a hundred enemies
// (or four hundred) and three hundred projectiles in flight. One iteration is one frame: every timer, tween and
// entity of the game, then the batching of the frame's draw list, with nothing sent to the GPU. Between frames,
// and outside the timing, the fallen are replaced and spent projectiles fired again, so that every frame is as
// crowded as the first.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Allocations.h"
#include "BossCommands.h"
#include "Devices.h"
#include "Driver.h"
#include "FoeCommands.h"
#include "GameCommands.h"
#include "MatchCommands.h"
#include "ServiceDoubles.h"
#include "StageCommands.h"
#include "app/GameApp.h"
#include "app/Main.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Weapon.h"
#include "game/projectiles/Bullet.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "hearth/ui/IButtonDispatcher.h"

namespace {

constexpr int WIDTH = 1280;  // pixels of the simulated screen
constexpr int HEIGHT = 720;
constexpr std::uint64_t SEED = 4;
constexpr int FOLLOWERS = 12;
constexpr int PROJECTILES = 300;

// The party and the foes, in turn: archers and mages keep the air full, the rest crowd in close.
const std::vector<std::string> PARTY = {"archer", "wizard", "blackMage", "healer", "dwarf",  "brawler",
                                        "ninja",  "tank",   "archer",    "wizard", "voodoo", "stormKnight"};
const std::vector<std::string> FOES = {"goblin", "goblin2", "skeleton", "skeleton2", "imp", "imp2"};

const char* const SETUP = R"(slot tutorial=done waves=10 gold=0
until booted == true 10000
match normal 9
hero invincible on
fountain shield
wait 1000
)";

/// The game under the driver, as the playtest program runs it; made once and kept for the program's life.
class CrowdedMatch {
public:
    CrowdedMatch() : _host(hostOptions()), _game(_host) {
        engine::random().reseed(SEED);
        std::string home = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
        if (mkdtemp(home.data()) == nullptr) {
            throw engine::Error("cannot make a temporary home folder");
        }
        engine::SystemInfo system = _host.system();
        system.applicationFolder /= "app";
        system.storageFolder = home;
        system.screenWidth = WIDTH;
        system.screenHeight = HEIGHT;
        playtest::simulatedDevice("desktop").apply(system);
        _host.setSystem(system);

        app::Main::Options entry;
        entry.host = &_host;
        entry.app = &_game;
        entry.settings = app::BuildSettings::fromBuild();
        entry.pieces = app::Pieces::ofTheGame(_game);
        playtest::installBrowser(_host);
        _host.addSettle([this] { _game.loader().finishAll(); });
        entry.fail = [](const std::string& message) { throw engine::Error("the game cannot go on: " + message); };
        _main = engine::make<app::Main>(std::move(entry));
        _driver = std::make_unique<playtest::Driver>(_host, _game);
        playtest::addStageCommands(*_driver, _game, [](const engine::DisplayObject& object) {
            return playtest::isEngineButton(object) ||
                   dynamic_cast<const hearth::IButtonDispatcher*>(&object) != nullptr;
        });
        playtest::addGameCommands(*_driver, *_main);
        playtest::addMatchCommands(*_driver, *_main);
        playtest::addBossCommands(*_driver);
        playtest::addFoeCommands(*_driver);
        std::istringstream script(SETUP);
        if (_driver->run(script, "the crowded match") != 0) {
            throw engine::Error("the crowded match did not start");
        }
        for (const std::string& kind : PARTY) {
            game::TownManager::addFollower(kind);
        }
        _game.setDryDrawing(true);
    }

    /// Tops the match up to `enemies` living foes and the projectiles in flight to their number.
    void crowd(int enemies) {
        int living = 0;
        for (const auto& enemy : *game::TownManager::enemies) {
            living += enemy && !enemy->isDead() ? 1 : 0;
        }
        for (; living < enemies; ++living) {
            auto unit = game::TownManager::addEnemy(FOES[_next++ % FOES.size()]);
            game::TownManager::positionEnemyByLane(*unit, -1);
        }
        int flying = 0;
        for (const auto& entity : game::Game::game->entities()) {
            flying += dynamic_cast<const game::Bullet*>(entity.get()) != nullptr && !entity->isDestroyed() ? 1 : 0;
        }
        std::vector<game::BaseUnit*> shooters = shootersOf(*game::TownManager::followers);
        const std::vector<game::BaseUnit*> foes = shootersOf(*game::TownManager::enemies);
        shooters.insert(shooters.end(), foes.begin(), foes.end());
        for (std::size_t i = 0; flying < PROJECTILES && !shooters.empty(); ++flying, ++i) {
            game::BaseUnit& shooter = *shooters[i % shooters.size()];
            const game::Body& body = *shooter.body;
            const double angle = engine::random().next() * 6.283185307179586;
            shooter.weapon->fireBullet(body.midX(), body.midY(), angle, true);
        }
    }

    /// One frame of the game, then its draw list batched.
    void frame() {
        _driver->step();
        _game.render();
    }

    int drawCalls() const { return _game.drawCalls(); }
    std::size_t entities() const { return game::Game::game->entities().size(); }

private:
    static engine::Host::Options hostOptions() {
        engine::Host::Options options;
        options.window = {.width = WIDTH, .height = HEIGHT, .title = "bench"};
        return options;
    }

    /// The living units of a list whose weapons fire projectiles.
    static std::vector<game::BaseUnit*> shootersOf(const game::EntityList& list) {
        std::vector<game::BaseUnit*> shooters;
        for (const auto& entity : list) {
            auto* unit = dynamic_cast<game::BaseUnit*>(entity.get());
            if (unit != nullptr && !unit->isDead() && unit->body && unit->weapon && unit->weapon->bulletClass &&
                unit->weapon->bulletView) {
                shooters.push_back(unit);
            }
        }
        return shooters;
    }

    engine::TestHost _host;
    app::GameApp _game;
    std::shared_ptr<app::Main> _main;
    std::unique_ptr<playtest::Driver> _driver;
    std::size_t _next = 0;
};

CrowdedMatch& match() {
    // Never torn down: the program ends with the match still running.
    static CrowdedMatch* shared = new CrowdedMatch();
    return *shared;
}

void crowded(benchmark::State& state, int enemies) {
    CrowdedMatch& m = match();
    m.crowd(enemies);
    m.frame();  // warm up
    std::size_t frameAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        m.crowd(enemies);
        state.ResumeTiming();
        const std::size_t before = bench::allocations();
        m.frame();
        frameAllocations += bench::allocations() - before;
    }
    state.counters["drawCalls"] = m.drawCalls();
    state.counters["entities"] = static_cast<double>(m.entities());
    state.counters["allocsPerFrame"] =
        benchmark::Counter(static_cast<double>(frameAllocations), benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(crowded, 100, 100)->Name("Match/Crowded")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(crowded, 400, 400)->Name("Match/Crowded400")->Unit(benchmark::kMillisecond);

}  // namespace
