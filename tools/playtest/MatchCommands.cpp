/*
 * Gives the registry closures that read the match and commands that steer it. Each closure looks
 * up the current screen, the running match or the game's static managers when it is asked, because
 * matches come and go while the registry stays. Many fields read null when there is no match,
 * which keeps that apart from a real zero or false. Commands return false for arguments they do
 * not accept and throw Failure when accepted ones cannot be carried out. Those that change the
 * screen keep the driver running until the scene loader has finished.
 */
#include "MatchCommands.h"

#include <charconv>

#include "Driver.h"
#include "app/Main.h"
#include "game/core/Body.h"
#include "game/core/Entity.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/Health.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Weapon.h"
#include "game/debug/Debugger.h"
#include "game/dialogs/PauseDialog.h"
#include "game/effects/EffectsManager.h"
#include "game/hud/GameHud.h"
#include "game/hud/SunOverlay.h"
#include "game/hud/TutorialView.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/modes/TutorialManager.h"
#include "game/modes/WaveManager.h"
#include "game/town/Fountain.h"
#include "game/town/TownBuildings.h"
#include "game/town/TownManager.h"
#include "game/town/TreasureChest.h"
#include "game/units/BaseUnit.h"
#include "game/units/hero/Player.h"
#include "hearth/views/ViewManager.h"
#include "screens/SceneLoader.h"
#include "screens/match/MatchScreen.h"
#include "screens/shop/ShopScreen.h"
#include "screens/story/StoryView.h"

namespace playtest {

namespace {
using namespace std::chrono_literals;

// How often a wait looks at its condition: a change is noticed up to 50 ms late.
constexpr engine::Ms STEP = 50ms;
constexpr engine::Ms PATIENCE = 60s;
constexpr double DEADLY_HIT = 1e9;

// Null when the current view is of another kind. The pointer owns nothing, so fetch it again after
// the driver has run, as the screen may have changed by then.
screens::MatchScreen* matchScreen() {
    return dynamic_cast<screens::MatchScreen*>(hearth::ViewManager::currentView().get());
}

// The game object rather than the view that shows it; null when no match runs.
game::RiffwardenGame* runningMatch() {
    return game::RiffwardenGame::current();
}

/// Runs on until `done`, a minute at most.
template <class Done>
void runUntil(Driver& driver, const char* what, Done done) {
    engine::Ms waited{0};
    // The condition is tested before the first step, so one that already holds costs no time.
    while (!done()) {
        // Time is counted in steps, not read from a clock. After 1200 steps `waited` is exactly
        // 60000 ms and one more step is allowed; the wait fails at 60050 ms.
        if (waited > PATIENCE) {
            throw Failure(std::string("match: ") + what + " did not come within a minute");
        }
        driver.runFor(STEP);
        waited += STEP;
    }
}

// Accepts a mode alone, a mode with a wave index, or a mode with `story`. The arguments are
// checked before any screen is left, so a mistyped command does not end the match that is running.
bool goToMatch(Driver& driver, const Args& args) {
    // `match normal story`: the match of a new slot, with the story first.
    const bool story = args.size() == 2 && args[1] == "story";
    if (args.empty() || args.size() > 2) {
        return false;
    }
    const std::string& mode = args[0];
    if (mode != game::GameMode::NORMAL && mode != game::GameMode::SURVIVAL && mode != game::GameMode::ENDLESS) {
        return false;
    }
    if (args.size() == 2 && !story) {
        int wave = 0;
        // The whole argument has to be used up: `3x` stops at the x and fails, and a number too
        // large for an int comes back as an error.
        const auto [end, error] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), wave);
        if (error != std::errc() || end != args[1].data() + args[1].size()) {
            throw Failure("match: the wave index is not a whole number: " + args[1]);
        }
        // Set before the load below. Without a wave argument the earlier selection is left as it
        // is.
        game::GameModel::selectedWave = wave;
    }
    // A load already under way is let finish first; otherwise the test for a match screen would
    // look at a view about to be replaced.
    runUntil(driver, "a screen to leave", [] { return !screens::SceneLoader::isLoading(); });
    if (screens::MatchScreen* screen = matchScreen()) {
        screen->endGame();
        // The old match screen must be gone before the new load, or the last wait could take it
        // for the new one and end at once.
        runUntil(driver, "the shop", [] { return matchScreen() == nullptr && !screens::SceneLoader::isLoading(); });
    }
    screens::SceneLoader::loadGame(mode, story);
    // Both parts are needed: the match screen is the current view, and the loader has finished its
    // work.
    runUntil(driver, "the match", [] { return matchScreen() != nullptr && !screens::SceneLoader::isLoading(); });
    return true;
}

/// `shop`: from wherever the game is, through the scene loader, leaving a match by its own Quit.
bool goToShop(Driver& driver, const Args& args) {
    if (!args.empty()) {
        return false;
    }
    runUntil(driver, "a screen to leave", [] { return !screens::SceneLoader::isLoading(); });
    if (screens::MatchScreen* screen = matchScreen()) {
        // Ending a match leads to the shop by itself, so the loader is asked only from other
        // screens. Both ways share the wait below.
        screen->endGame();
    } else {
        screens::SceneLoader::loadStoreScreen();
    }
    runUntil(driver, "the shop", [] {
        return dynamic_cast<screens::ShopScreen*>(hearth::ViewManager::currentView().get()) != nullptr &&
               !screens::SceneLoader::isLoading();
    });
    return true;
}

// Calls `read` only with a running match and turns its result into JSON. With no match the field
// is null, so `notes` reads 0 in a match without a player but null outside one.
template <class Read>
nlohmann::json ofMatch(Read read) {
    const game::RiffwardenGame* match = runningMatch();
    return match != nullptr ? nlohmann::json(read(*match)) : nlohmann::json(nullptr);
}
}  // namespace

// The closures keep references to `driver` and `main`, so both must outlive the use of what is
// registered here.
void addMatchCommands(Driver& driver, app::Main& main) {
    Registry& registry = driver.registry();
    registry.addField("paused", [&main] {
        // There are two pauses, the program's and the match's, and either one counts. This field
        // is a plain true or false even when no match runs.
        const game::RiffwardenGame* match = runningMatch();
        return main.paused() || (match != nullptr && match->isPaused);
    });
    registry.addField("ended", [] {
        const screens::MatchScreen* screen = matchScreen();
        // Null until the screen has its game, whereas `won` needs only the screen.
        return screen != nullptr && screen->game() ? nlohmann::json(screen->gameOver()) : nlohmann::json(nullptr);
    });
    registry.addField("won", [] {
        const screens::MatchScreen* screen = matchScreen();
        return screen != nullptr ? nlohmann::json(screen->won()) : nlohmann::json(nullptr);
    });
    registry.addField("dialog", []() -> nlohmann::json {
        const screens::MatchScreen* screen = matchScreen();
        if (screen == nullptr) {
            return nullptr;
        }
        const game::PauseDialog& dialog = *screen->settings();
        // Tested first, so a dialog on its way in or out reads `sliding` whatever `shown` says.
        if (dialog.inTransition()) {
            return "sliding";
        }
        return dialog.shown() ? "shown" : "hidden";
    });
    registry.addField("keySheet", [] {
        const screens::MatchScreen* screen = matchScreen();
        return screen != nullptr ? nlohmann::json(screen->keyBindingsOpen()) : nlohmann::json(nullptr);
    });
    registry.addField(
        "entities", [] { return ofMatch([](const game::RiffwardenGame& match) { return match.entities().size(); }); });
    // Unlike `entities`, this count is not tied to a running match, so it can still be read after
    // one has been left.
    registry.addField("liveEntities", [] { return game::Entity::liveCount(); });
    registry.addField("notes", [] {
        return ofMatch([](const game::RiffwardenGame& match) { return match.player ? match.player->noteCount : 0; });
    });
    registry.addField("soloing", [] {
        return ofMatch([](const game::RiffwardenGame& match) { return match.player && match.player->isSoloing(); });
    });
    registry.addField("heroDead", [] {
        return ofMatch([](const game::RiffwardenGame& match) { return match.player && match.player->isDead(); });
    });
    registry.addField("followers", [] {
        // The followers hang on the static TownManager, not on the match, whose parameter is
        // unused. The wrapper is there to give null outside a match.
        return ofMatch([](const game::RiffwardenGame&) {
            return game::TownManager::followers ? game::TownManager::followers->size() : 0;
        });
    });
    registry.addField("stacked", [] {
        return ofMatch([](const game::RiffwardenGame&) { return game::GameManager::summonSoloStack().size(); });
    });
    registry.addField("fountainHits", []() -> nlohmann::json {
        const auto& buildings = game::TownManager::buildings;
        // Each link is tested before the next is followed; a gap anywhere in the chain gives null
        // instead of a count.
        if (runningMatch() == nullptr || !buildings || !buildings->townCenter || !buildings->townCenter->health) {
            return nullptr;
        }
        return buildings->townCenter->health->hits();
    });
    registry.addField("enemies", [] {
        return ofMatch([](const game::RiffwardenGame&) {
            return game::TownManager::enemies ? game::TownManager::enemies->size() : 0;
        });
    });
    registry.addField("tutorial", [] { return game::TutorialManager::isRunning(); });
    registry.addField("practiceGoblinHurt", [] { return game::TutorialManager::goblinHurtCount(); });
    registry.addField("practiceGoblinX", []() -> nlohmann::json {
        // Null when there is no first goblin or it has no body; otherwise the body's x, not its
        // middle.
        const auto& goblin = game::TutorialManager::firstGoblin();
        if (!goblin || !goblin->body) {
            return nullptr;
        }
        return goblin->body->x;
    });
    registry.addField("tutorialStep", []() -> nlohmann::json {
        const auto& view = game::TutorialManager::view();
        if (!view) {
            return nullptr;
        }
        return view->index();
    });
    registry.addField("tutorialText", []() -> nlohmann::json {
        const auto& view = game::TutorialManager::view();
        if (!view) {
            return nullptr;
        }
        // A number, not the words: the sub-index, beside the index that `tutorialStep` gives.
        return view->subIndex();
    });
    // The first chest still standing, from the hero: where the keys have to walk the bard.
    auto chestFromHero = [](bool across) -> nlohmann::json {
        const auto& hero = game::TownManager::hero();
        const auto& chests = game::TownManager::treasureChestList;
        if (!hero || !hero->body || chests.empty() || !chests.front()->body) {
            return nullptr;
        }
        const game::Body& chest = *chests.front()->body;
        // Chest minus hero, between their middles: a chest at 900 and a hero at 650 give 250, and
        // a negative result means the chest has the smaller coordinate.
        return across ? chest.midX() - hero->body->midX() : chest.midY() - hero->body->midY();
    };
    registry.addField("chests", [] { return game::TownManager::treasureChestList.size(); });
    // The helper is captured by copy because the local one is gone once this function returns.
    registry.addField("chestDx", [chestFromHero] { return chestFromHero(true); });
    registry.addField("chestDy", [chestFromHero] { return chestFromHero(false); });
    registry.addField("storySlide", []() -> nlohmann::json {
        const screens::MatchScreen* screen = matchScreen();
        if (screen == nullptr || !screen->story()) {
            return nullptr;
        }
        // A story without a current slide reads -1; no story at all reads null.
        return screen->story()->currentSlide() ? screen->story()->currentIndex() : -1;
    });
    registry.addField("wave", [] {
        return ofMatch([](const game::RiffwardenGame&) { return game::WaveManager::currentWaveIndex(); });
    });
    // The light over the town: the time of day the HUD's tint shows, and the alpha its wash has now (0 for none).
    registry.addField("tintTime", [] {
        return ofMatch([](const game::RiffwardenGame& match) -> nlohmann::json {
            return match.hud && match.hud->sunOverlay ? nlohmann::json(match.hud->sunOverlay->currentTime()) : nullptr;
        });
    });
    registry.addField("tint", [] {
        return ofMatch([](const game::RiffwardenGame& match) {
            const game::SunOverlay* sun = match.hud ? match.hud->sunOverlay.get() : nullptr;
            return sun != nullptr && sun->image() != nullptr ? sun->image()->alpha() : 0.0;
        });
    });
    // A boss wave's storm: whether its lightning strikes, and the alpha of its dark tint now.
    registry.addField("lightning", [] {
        return ofMatch(
            [](const game::RiffwardenGame& match) { return match.effects && match.effects->lightningEnabled(); });
    });
    registry.addField("stormTint", [] {
        return ofMatch([](const game::RiffwardenGame& match) {
            const auto* tint = match.effects ? match.effects->upperTint().get() : nullptr;
            // A tint that has been taken off its parent is not drawn, so it counts as 0.0 whatever
            // alpha it still holds.
            return tint != nullptr && tint->parent() != nullptr ? tint->alpha() : 0.0;
        });
    });
    // Developer's shortcuts: the hero falls at once; the wave's enemies fall and none are left to come.
    registry.addCommand("wave", [](const Args& args) {
        if (args.size() != 1 || args[0] != "skip") {
            return false;
        }
        if (runningMatch() == nullptr) {
            // The words were right but there is nothing to act on, so this is a failure and not a
            // false.
            throw Failure("wave skip: no match runs");
        }
        game::WaveManager::skipWave();
        return true;
    });
    registry.addCommand("hero", [](const Args& args) {
        if (args.size() != 1 || args[0] != "die") {
            return false;
        }
        game::RiffwardenGame* match = runningMatch();
        if (match == nullptr || !match->player) {
            throw Failure("hero die: no match runs");
        }
        // Invincibility is lifted before the blow so that it cannot stop it. The flag is static
        // and is not put back here, so a script that wants it again must set it.
        game::Player::setIsInvincible(false);
        match->player->hitUnit(DEADLY_HIT);
        return true;
    });
    registry.addCommand("match", [&driver](const Args& args) { return goToMatch(driver, args); });
    registry.addField("story", []() -> nlohmann::json {
        const screens::MatchScreen* screen = matchScreen();
        return screen != nullptr ? nlohmann::json(screen->showStory()) : nlohmann::json(nullptr);
    });
    // The developer build's hit-box overlay: the boxes drawn this frame.
    registry.addField("debugBoxes", []() -> nlohmann::json {
        const auto* boxes = game::Debugger::boxes();
        return boxes != nullptr ? nlohmann::json(boxes->numChildren()) : nlohmann::json(nullptr);
    });
    registry.addField("invincible", [] { return game::Player::isInvincible(); });
    registry.addField("mode", []() -> nlohmann::json {
        // `Game::mode` is static, so the current screen decides whether it is reported.
        return matchScreen() != nullptr ? nlohmann::json(game::Game::mode) : nlohmann::json(nullptr);
    });
    registry.addCommand("shop", [&driver](const Args& args) { return goToShop(driver, args); });
}

}  // namespace playtest
