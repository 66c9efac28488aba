/*
 * Drives a match from the screen's first appearance to its teardown, mostly by answering signals
 * from the match, its dialogs and the overlays above it. init prepares the mode, the save and the
 * pause dialog; once the screen is on the stage, the story plays or startGame builds the match
 * straight away. Restarting, quitting, finishing the victory picture and closing the application
 * each stamp the end time and then go through killGame, which may run twice without harm. Gold,
 * wave figures and counters live in GameModel and are shared with the rest of the program.
 */
#include "screens/match/MatchScreen.h"

#include <chrono>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Timers.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/dialogs/DirividPromptView.h"
#include "game/dialogs/OgresShareScreen.h"
#include "game/dialogs/PauseDialog.h"
#include "game/hud/GameHud.h"
#include "game/model/Colors.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/GameStats.h"
#include "game/model/SaveData.h"
#include "game/model/SaveGameData.h"
#include "game/model/WaveStats.h"
#include "game/modes/TutorialManager.h"
#include "game/services/Analytics.h"
#include "game/services/Social.h"
#include "hearth/Delay.h"
#include "hearth/views/ViewManager.h"
#include "screens/SceneLoader.h"
#include "screens/match/VictoryView.h"
#include "screens/settings/KeyBindingsView.h"
#include "screens/story/StoryView.h"

namespace screens {

namespace {
using game::GameModel;

/// The start events' names and the save root's counters, by the match's start.
struct StartEvent {
    const char* event;
    // A pointer to member, so startEvent can choose a counter before it is known whether a save
    // root exists; logStartAnalytics binds it to the real object.
    int game::SaveData::*counter;
};

// The order of the checks matters: the two challenges are settled first, so a selectedWave left
// from a campaign choice has no effect on them, and the story wins over the wave. A campaign start
// without the story at wave 10 counts as evening; a wave that matches no case counts as morning.
StartEvent startEvent(const std::string& mode, bool showStory) {
    if (mode == game::GameMode::ENDLESS) {
        return {"GAME_ENDLESS_STARTED", &game::SaveData::numStartsEndless};
    }
    if (mode == game::GameMode::SURVIVAL) {
        return {"GAME_SURVIVAL_STARTED", &game::SaveData::numStartsSurvival};
    }
    if (showStory) {
        return {"GAME_INTRO_STARTED", &game::SaveData::numStartsIntro};
    }
    switch (GameModel::selectedWave) {
        case 5:
            return {"GAME_NOON_STARTED", &game::SaveData::numStartsNoon};
        case 10:
            return {"GAME_EVENING_STARTED", &game::SaveData::numStartsEvening};
        case 15:
            return {"GAME_NIGHT_STARTED", &game::SaveData::numStartsNight};
        case 20:
            return {"GAME_DAY2_STARTED", &game::SaveData::numStartsDay2};
        default:
            return {"GAME_MORNING_STARTED", &game::SaveData::numStartsMorning};
    }
}

/// The campaign's end events by start wave; none for a start elsewhere.
const char* campaignEndEvent(bool showStory) {
    // Only wave 0 tells a start with the story from one without. A null result makes
    // logEndAnalytics send nothing.
    switch (GameModel::selectedWave) {
        case 0:
            return showStory ? "GAME_FINISHED_INTRO" : "GAME_FINISHED_MORNING";
        case 5:
            return "GAME_FINISHED_NOON";
        case 10:
            return "GAME_FINISHED_EVENING";
        case 15:
            return "GAME_FINISHED_NIGHT";
        case 20:
            return "GAME_FINISHED_DAY2";
        default:
            return nullptr;
    }
}

// Match times are reported to the nearest ten seconds.
constexpr double TIME_STEP = 10;
constexpr double MS_PER_SECOND = 1000;

// Adding a half before the floor rounds to the nearest step, with halves going up: 184 s gives
// floor(18.9) * 10 = 180, and 185 s gives floor(19.0) * 10 = 190.
std::string roundedSeconds() {
    const double seconds = static_cast<double>(engine::toInt(GameModel::gameDuration() / MS_PER_SECOND));
    return std::to_string(engine::toInt(std::floor(seconds / TIME_STEP + 0.5) * TIME_STEP));
}

// A weak reference, so this record never keeps a screen alive. init sets it, closeRunningMatch
// reads it and destroy clears it.
std::weak_ptr<MatchScreen>& runningScreen() {
    static std::weak_ptr<MatchScreen> screen;
    return screen;
}
}  // namespace

MatchScreen::MatchScreen(std::string mode, bool showStory) : _mode(std::move(mode)), _showStory(showStory) {
    destroyMe = true;
}

void MatchScreen::init() {
    hearth::SizableGpuView::init();
    // A forced mode overrides the one passed to the constructor. It is copied back into _mode
    // because the analytics, the ground colour and the match built in startGame all read that
    // member.
    game::Game::mode = GameModel::forcedGameMode.value_or(_mode);
    _mode = game::Game::mode;
    if (!GameModel::currentSave()) {
        GameModel::setCurrentSave(std::make_shared<game::SaveGameData>());
    }
    logStartAnalytics();
    const std::uint32_t ground = _mode == game::GameMode::SURVIVAL  ? game::Colors::GAME_GROUND_DIRT
                                 : _mode == game::GameMode::ENDLESS ? game::Colors::GAME_GROUND_ROCK
                                                                    : game::Colors::GAME_GROUND_GRASS;
    _bg = engine::make<engine::Quad>(1, 1, ground);
    addChild(_bg);
    _settings = engine::make<game::PauseDialog>();
    _settings->resumeClicked.add(this, &MatchScreen::resumeGame);
    _settings->quitClicked.add(this, &MatchScreen::endGame);
    _settings->restartClicked.add(this, &MatchScreen::restartGame);
    _settings->skipTutorialClicked.add(this, &MatchScreen::onSkipTutorial);
    _settings->bindingsClicked.add(this, &MatchScreen::showKeyBindings);
    // The match ticks only on the display, so it begins when the screen is shown.
    addedToStage.addOnce(this, &MatchScreen::onAddedToStage);
    runningScreen() = std::static_pointer_cast<MatchScreen>(self());
}

void MatchScreen::updateLayout() {
    // The quad is built 1 by 1, so a scale of 1 marks it as not yet sized. With a view 1280 wide
    // the scale becomes 1280 and later layouts pass this block by, while the overlays below are
    // sized at every layout.
    if (_bg->scaleX() == 1 && viewWidth() > 0) {
        _bg->setScaleX(viewWidth());
        _bg->setScaleY(viewHeight());
        _settings->setSize(viewWidth(), viewHeight());
    }
    if (_victoryView) {
        _victoryView->setSize(viewWidth(), viewHeight());
    }
    if (_story) {
        _story->setSize(viewWidth(), viewHeight());
    }
    if (_reviewPrompt) {
        _reviewPrompt->setSize(viewWidth(), viewHeight());
    }
}

void MatchScreen::onAddedToStage() {
    if (_showStory) {
        showStoryFirst();
    } else if (!_game) {
        startGame();
    }
}

void MatchScreen::showStoryFirst() {
    _story = engine::make<StoryView>();
    _story->completed.addOnce(this, &MatchScreen::onStoryCompleted);
    _story->setSize(viewWidth(), viewHeight());
    _story->transitionIn();
    addChild(_story);
}

void MatchScreen::onStoryCompleted() {
    // Moving out of the member leaves _story null before the match starts, so a layout from here
    // on no longer touches the story.
    if (auto story = std::move(_story)) {
        story->destroy();
        engine::retire(std::move(story));
    }
    if (!_game) {
        startGame();
    }
}

void MatchScreen::logStartAnalytics() {
    const StartEvent start = startEvent(_mode, _showStory);
    auto& root = GameModel::gameSaves;
    // Without a save root there is nothing to count: the plain event is sent, with no suffix.
    int* counter = root ? &((*root).*start.counter) : nullptr;
    std::string name = start.event;
    // The suffix is chosen before the increment, so it marks the first start of its kind.
    // restartGame does not come through here, so the counter rises once for each init of a screen,
    // not for each match.
    if (counter != nullptr && *counter == 0) {
        name += "_UNIQUE";
    }
    if (counter != nullptr) {
        ++*counter;
    }
    game::Analytics::flurryEvent(name);
}

void MatchScreen::startGame() {
    game::Analytics::event(game::Analytics::START_GAME, {{"type", _mode}});
    _game = engine::make<game::RiffwardenGame>(stage(), _mode);
    addChild(_game);
    if (_settings->parent() != nullptr) {
        // The dialog stays on top of the new match.
        addChild(_settings);
    }
    // The flags describe one match, and the screen outlives it on a restart. Left set,
    // _statsLogged would make killGame skip the new match's stats, and _gameOver would suppress
    // the advert check on leaving.
    _statsLogged = false;
    _gameOver = false;
    _won = false;
    _game->start();
    game::Sounds::updateMutes();
    // On the match's own timer, so that a match left within the second starts no music after it.
    engine::after(_game.get(), engine::Ms{MUSIC_DELAY}, [] { game::Sounds::playMusic(game::Sounds::MUSIC_NORMAL); });
    _game->settingsClicked.add(this, &MatchScreen::showSettings);
    _game->resumeRequested.add(this, &MatchScreen::onResumeRequested);
    _game->exitGameClicked.addOnce(this, &MatchScreen::endGame);
    _game->restartGameClicked.addOnce(this, &MatchScreen::restartGame);
    if (_game->manager) {
        _game->manager->showOgreShareScreen.add(this, &MatchScreen::showOgreShare);
    }
    _game->ended.addOnce(this, &MatchScreen::onGameOver);
    _game->won.addOnce(this, &MatchScreen::onGameWon);
    if (auto stats = GameModel::gameStats()) {
        // Counted before the save below, so the new match is in the slot even if it is never
        // finished. checkIfAdTriggered therefore sees a number that includes the running match.
        ++stats->gamesInSession;
        ++stats->gamesStarted;
    }
    GameModel::saveGame();
}

void MatchScreen::showSettings() {
    if (_settings->inTransition()) {
        return;
    }
    addChild(_settings);
    if (_game) {
        _game->pause(true);
    }
    _settings->show();
}

void MatchScreen::showKeyBindings() {
    // The sheet opens only over a dialog that is fully shown, and only one at a time.
    if (_keyBindings || !_settings->shown() || _settings->inTransition()) {
        return;
    }
    _keyBindings = engine::make<KeyBindingsView>();
    _keyBindings->closed.addOnce(this, &MatchScreen::onKeyBindingsClosed);
    _keyBindings->setSize(viewWidth(), viewHeight());
    addChild(_keyBindings);
}

void MatchScreen::onKeyBindingsClosed() {
    // Drops the sheet before the focus returns to the dialog, so keyBindingsOpen is already false
    // by then.
    _keyBindings.reset();
    _settings->restoreFocus();
}

void MatchScreen::closeKeyBindings() {
    // The member is emptied before close(), so if that call dispatches closed, onKeyBindingsClosed
    // finds nothing left to release.
    if (auto sheet = std::move(_keyBindings)) {
        sheet->close();
    }
}

void MatchScreen::onResumeRequested() {
    // The key sheet goes first, as for Escape, and the dialog under it slides away.
    closeKeyBindings();
    // The match is not unpaused here; that is the work of resumeGame, which listens to the
    // dialog's resumeClicked.
    _settings->resume();
}

void MatchScreen::resumeGame() {
    closeKeyBindings();
    if (_game) {
        _game->pause(false);
    }
}

void MatchScreen::onSkipTutorial() {
    // With no tutorial running there is nothing to end, so it is only recorded as complete. The
    // match resumes in both cases.
    if (game::TutorialManager::isRunning()) {
        game::TutorialManager::endTutorial();
    } else {
        GameModel::completeTutorial();
    }
    resumeGame();
}

void MatchScreen::onGameOver() {
    _gameOver = true;
    // Logged now rather than at teardown, since the player may stay on the panels; the flag then
    // keeps killGame from adding the same match again.
    GameModel::logGameStats();
    _statsLogged = true;
    logEndAnalytics();
    if (_game->hud) {
        _game->hud->showGameOverPanels();
    }
    // The review prompt takes the advert's place.
    if (GameModel::shouldPromptForReview()) {
        // A call still waiting is dropped by the Delay::removeAll in killGame, so leaving or
        // restarting within the delay brings no prompt over the next match.
        hearth::Delay::call(this, &MatchScreen::showReviewPrompt, REVIEW_PROMPT_DELAY);
    } else {
        checkIfAdTriggered();
    }
}

void MatchScreen::showReviewPrompt() {
    // Marked complete when shown, whatever the player then does with it.
    GameModel::setReviewPromptComplete(true);
    removeReviewPrompt();
    _reviewPrompt = engine::make<game::DirividPromptView>();
    _reviewPrompt->setSize(viewWidth(), viewHeight());
    addChild(_reviewPrompt);
    _reviewPrompt->transitionIn();
}

void MatchScreen::showOgreShare() {
    // The offer is skipped once the match is ending or about to end, and while another offer is
    // open. Otherwise it pauses the match, and its closed handler resumes it.
    if (!game::Social::isSupported() || !_game || _game->endGamePending || _game->isEnding || _ogreShare) {
        return;
    }
    _game->pause(true);
    _ogreShare = engine::make<game::OgresShareScreen>(engine::toInt32(viewWidth()), engine::toInt32(viewHeight()));
    addChild(_ogreShare);
    _ogreShare->closed.addOnce(this, [this] {
        if (_game) {
            _game->pause(false);
        }
        if (auto offer = std::move(_ogreShare)) {
            offer->destroy();
        }
    });
}

void MatchScreen::removeReviewPrompt() {
    if (auto prompt = std::move(_reviewPrompt)) {
        prompt->removeFromParent();
        prompt->destroy();
    }
}

void MatchScreen::logEndAnalytics() {
    if (_mode == game::GameMode::ENDLESS) {
        // The start has already raised the counter from 0 to 1, so 1 here, not 0, means the first
        // start.
        const bool first = GameModel::gameSaves && GameModel::gameSaves->numStartsEndless == 1;
        game::Analytics::flurryEvent(first ? "GAME_ENDLESS_FINISHED_UNIQUE" : "GAME_ENDLESS_FINISHED",
                                     {{"DISTANCE", std::to_string(engine::toInt(GameModel::match.endlessDistance))}});
        return;
    }
    if (_mode == game::GameMode::SURVIVAL) {
        const bool first = GameModel::gameSaves && GameModel::gameSaves->numStartsSurvival == 1;
        game::Analytics::flurryEvent(first ? "GAME_SURVIVAL_FINISHED_UNIQUE" : "GAME_SURVIVAL_FINISHED",
                                     {{"TIME", roundedSeconds()}});
        return;
    }
    // The wave is reported counting from one: a death at index 4 is sent as "5".
    if (const char* name = campaignEndEvent(_showStory)) {
        game::Analytics::flurryEvent(name, {{"TIME", roundedSeconds()},
                                            {"WAVE AT DEATH", std::to_string(GameModel::match.currentWaveIndex + 1)}});
    }
}

void MatchScreen::checkIfAdTriggered() {
    if (!GameModel::waveStats || GameModel::waveStats->goldCollected < GameModel::SHOW_AD_AMOUNT) {
        return;
    }
    const auto stats = GameModel::gameStats();
    // Matches one to six of the slot pass with a chance of 0.5; from the seventh, or without
    // stats, the chance is 1. The gold threshold above comes first in either case.
    const double chance = stats && stats->gamesStarted <= FEW_GAMES ? FEW_GAMES_AD_CHANCE : 1;
    if (engine::random().next() < chance) {
        GameModel::videoAdTriggered = true;
        int count = 0;
        if (GameModel::gameSaves) {
            count = ++GameModel::gameSaves->adsTriggered;
        }
        game::Analytics::flurryEvent("AD_TRIGGERED", {{"COUNT", std::to_string(count)}});
    }
}

void MatchScreen::onGameWon() {
    _won = true;
    // Banks what was earned up to the victory. The match keeps running under the picture, so
    // killGame flushes again for anything gained after this.
    GameModel::flushGold();
    game::Analytics::flurryEvent(GameModel::isSaveInsane() ? "GAME_VICTORY_INSANE" : "GAME_VICTORY");
    // The picture lies over the match, which runs on beneath it until the player moves on.
    removeVictoryView();
    _victoryView = engine::make<VictoryView>();
    _victoryView->setSize(viewWidth(), viewHeight());
    addChild(_victoryView);
    _victoryView->completed.addOnce(this, &MatchScreen::onVictoryCompleted);
    _victoryView->transitionIn();
}

void MatchScreen::onVictoryCompleted() {
    // The match counts until the player leaves the picture, and goes at once; the picture stays until the
    // curtain has closed over it.
    stampEndTime();
    killGame();
    // The captured self() keeps the screen alive until the callback has run, since the raw this
    // alone would not.
    SceneLoader::loadStoreScreen([this, pinned = self()] { removeVictoryView(); });
}

void MatchScreen::removeVictoryView() {
    if (_victoryView) {
        auto leaving = std::move(_victoryView);
        _victoryView.reset();
        leaving->removeFromParent();
        leaving->destroy();
        engine::retire(std::move(leaving));
    }
}

void MatchScreen::stampEndTime() {
    if (GameModel::waveStats) {
        GameModel::waveStats->gameEndTime = engine::clock().now().count();
    }
}

void MatchScreen::restartGame() {
    // A lost match has already had its advert check, or given it up for the review prompt, in
    // onGameOver. The flag must be read before startGame clears it.
    if (!_gameOver) {
        checkIfAdTriggered();
    }
    stampEndTime();
    killGame();
    removeVictoryView();
    startGame();
}

void MatchScreen::endGame() {
    if (!_gameOver) {
        checkIfAdTriggered();
    }
    // Stamped at the request and not in the callback, so the time the curtain takes to close is
    // not added to the match.
    stampEndTime();
    SceneLoader::loadStoreScreen([this, pinned = self()] { killGame(); });
}

void MatchScreen::killGame() {
    closeKeyBindings();
    GameModel::flushGold();
    // The stats are logged while the match still exists and after its gold is banked. A second
    // call finds no _game and logs nothing.
    if (_game && !_statsLogged) {
        GameModel::logGameStats();
    }
    _statsLogged = true;
    // The review prompt belongs to the match that ended: it goes with it.
    removeReviewPrompt();
    if (auto offer = std::move(_ogreShare)) {
        offer->destroy();
        offer->removeFromParent();
    }
    // Clears the pending delayed calls as a whole, not just those of this screen, so nothing set
    // up during the old match fires into the next.
    hearth::Delay::removeAll();
    game::Sounds::stopAll();
    if (_game) {
        // The member is emptied first, so whatever runs during the teardown already sees game() as
        // null; the local share keeps the match valid through stop and destroy.
        auto leaving = std::move(_game);
        _game.reset();
        leaving->removeFromParent();
        leaving->stop();
        leaving->destroy();
        engine::retire(std::move(leaving));
    }
}

void MatchScreen::closeRunningMatch() {
    // The lock holds the screen for the length of the teardown. Nothing happens if no screen is
    // registered or its match has not started, as during the story.
    if (auto screen = runningScreen().lock(); screen && screen->_game) {
        screen->stampEndTime();
        screen->killGame();
    }
}

bool MatchScreen::goBack() {
    // False tells the caller that the press was not used, as when the story is playing. After this
    // point each branch returns true.
    if (game::Game::game == nullptr || !_game) {
        return false;
    }
    // Back on the share offer is its Cancel.
    if (_ogreShare) {
        _ogreShare->close();
        return true;
    }
    // Back on the key sheet closes it, unsaved, together with the dialog under it.
    if (_keyBindings) {
        closeKeyBindings();
    }
    // With the key sheet just closed the match is still paused, so control falls through to hide()
    // and the same press closes the dialog too. In a running match the signal leads to
    // showSettings.
    if (!_game->isPaused && !_game->isEnding) {
        _game->settingsClicked.dispatch();
        return true;
    }
    _settings->hide();
    return true;
}

void MatchScreen::onDeactivate() {
    // A match that is already paused or about to end is left alone, so losing the focus does not
    // put the pause dialog over the end of a match.
    if (_game && !_game->isPaused && !_game->endGamePending) {
        showSettings();
    }
}

void MatchScreen::destroy() {
    // Clears the record only if it still points here: a newer screen may have registered itself in
    // init before this one is destroyed.
    if (runningScreen().lock().get() == this) {
        runningScreen().reset();
    }
    _game.reset();
    removeVictoryView();
    removeReviewPrompt();
    if (auto offer = std::move(_ogreShare)) {
        offer->destroy();
    }
    if (auto story = std::move(_story)) {
        story->destroy();
    }
    if (_settings) {
        _settings->destroy();
    }
    hearth::SizableGpuView::destroy();
}

}  // namespace screens
