/*
 * Runs the rules of a match around its hero: it starts the managers of the current mode, updates
 * them, charges notes for solos and turns a cleared campaign wave into the next one or into
 * victory. The match must have its hero before start is called. Summon, power and stun solos go
 * through _instance, which the constructor sets and destroy clears. A cleared wave leads to the
 * wave map, and closing the map leads to startNextWave. Followers already paid for wait in
 * _summonSoloStack until the solo ends or is cut short.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "engine/audio/SoundInstance.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Timers.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/effects/EffectsManager.h"
#include "game/hud/CameraMarkers.h"
#include "game/hud/GameHud.h"
#include "game/hud/SoloButtons.h"
#include "game/model/Colors.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/PowerSolo.h"
#include "game/model/ShopItemData.h"
#include "game/model/WaveStats.h"
#include "game/modes/DemoMode.h"
#include "game/modes/EndlessManager.h"
#include "game/modes/SurvivalManager.h"
#include "game/modes/TutorialManager.h"
#include "game/modes/WaveManager.h"
#include "game/services/Achievements.h"
#include "game/services/Analytics.h"
#include "game/services/HighScores.h"
#include "game/services/Social.h"
#include "game/town/CoinPowerup.h"
#include "game/town/Fountain.h"
#include "game/town/TownBuildings.h"
#include "game/town/TownManager.h"
#include "game/units/bosses/Rex.h"
#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerSpawnState.h"
#include "game/units/hero/PlayerVictoryState.h"
#include "hearth/Delay.h"
#include "hearth/device/DeviceUtils.h"

namespace game {

namespace {
using namespace std::chrono_literals;

// The music under a solo, and its fades in sound ms.
constexpr double SOLO_MUSIC_VOLUME = 0.2;
constexpr engine::Ms POWER_SOLO_FADE_BACK = 250ms;
constexpr engine::Ms WAVE_END_FADE = 800ms;
constexpr engine::Ms VICTORY_FADE = 3000ms;
constexpr double WAVE_END_VOLUME = 0.1;
// Wall ms from a cleared wave to its map and its riff.
constexpr engine::Ms WAVE_MAP_DELAY = 350ms;
constexpr engine::Ms WAVE_RIFF_DELAY = 500ms;
constexpr engine::Ms DEMO_ENEMY_INTERVAL = 3000ms;
constexpr int DEMO_DWARVES = 3;
// The floating cost: above the hero in units, beside the button in its widths and heights.
constexpr double COST_ABOVE_HERO = 0.2;
constexpr double SUMMON_COST_DX = -0.4;
constexpr double SUMMON_COST_DY = 0.6;
constexpr double POWER_COST_DX = 0.3;
constexpr double POWER_COST_DY = -0.1;
// The campaign's boss waves before the last, whose end silences the music for the next time of day.
constexpr int BOSS_WAVES[] = {4, 9, 14};
// Notes of a power solo when the tuning names none.
constexpr double DEFAULT_BUFF_COST = 5;
constexpr int POWER_FULL_SPEED_LEVELS = 2;
constexpr const char* SPEED_UPGRADES[POWER_FULL_SPEED_LEVELS] = {"speed", "speedBuff"};

/// Notes count as whole notes, halves upward.
bool canAfford(double cost) {
    const auto& hero = GameManager::player();
    // A count of 4.5 rounds to 5 and covers a cost of 5, while 4.4 rounds to 4 and does not.
    // Without a hero nothing can be afforded.
    return hero && std::floor(hero->noteCount + 0.5) >= cost;
}

std::string upper(std::string text) {
    // The character is taken as unsigned because toupper is undefined for the negative values a
    // plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string costText(double cost) {
    // Cutting to a whole number first keeps decimals out of the text: a cost of 5.0 reads "-5",
    // where the double itself would give "-5.000000".
    return "-" + std::to_string(engine::toInt(cost));
}
}  // namespace

GameManager::GameManager(RiffwardenGame* game) {
    _game = game;
    _instance = this;
    _activeControllers.clear();
}

GameManager::~GameManager() {
    // An older manager may end after a newer one has taken its place, and then the newer one must
    // stay reachable.
    if (_instance == this) {
        _instance = nullptr;
    }
}

// Order matters here: the town is set up from the hero before its buildings are looked up for the
// marker, and the hero is stored before its state is changed. The scoreboard is left to a delayed
// call.
void GameManager::start() {
    _hud = _game->hud;
    hearth::Delay::call(this, &GameManager::addScoreboard, SCOREBOARD_DELAY);
    _camera = _game->camera;
    if (_camera) {
        _camera->snapToTarget();
    }
    TownManager::init(_game->player);
    TownManager::start();
    if (Game::mode == GameMode::NORMAL && _hud && _hud->markers && TownManager::buildings &&
        TownManager::buildings->townCenter) {
        _hud->markers->add(TownManager::buildings->townCenter);
    }
    CoinPowerup::cacheCoins();
    WaveManager::init();
    _player = _game->player;
    _player->state->changeState<PlayerSpawnState>();
    // The demo's set-up comes before the mode is looked at, so its mark on the save slot is in
    // place when the tutorial question is asked below.
    if (demo) {
        addDemoStuff();
    }

    if (Game::mode == GameMode::NORMAL) {
        // Both listeners go on before the waves start, so the very first wave is heard too. The
        // other modes do not listen here, which leaves the wave map and the boss storm of this
        // class to the campaign.
        WaveManager::waveStarted.add(this, &GameManager::onWaveStarted);
        WaveManager::waveComplete.add(this, &GameManager::onWaveCompleted);
        // A slot's first campaign match walks the player through the tutorial, which starts the waves at its end.
        if (!GameModel::isTutorialComplete() && !GameModel::isSaveInsane()) {
            TutorialManager::start(_game);
        } else {
            WaveManager::start();
        }
    } else {
        Sounds::setMusicLevel(engine::random().nextInt(2) == 0 ? 3 : 4);
        if (Game::mode == GameMode::SURVIVAL) {
            SurvivalManager::start();
        }
        if (Game::mode == GameMode::SURVIVAL && TownManager::buildings && TownManager::buildings->townCenter) {
            TownManager::buildings->townCenter->skipCollision = true;
        }
        if (Game::mode == GameMode::ENDLESS) {
            EndlessManager::start();
        }
    }
}

void GameManager::addDemoStuff() {
    DemoMode::gimmeUnits({FollowerTypes::DWARF}, DEMO_DWARVES);
    // The timer belongs to this object, so it stops when the object is destroyed.
    engine::every(this, DEMO_ENEMY_INTERVAL, [] { DemoMode::gimmeEnemies({"kamikaze"}, 1, true); });
    if (GameModel::currentSave()) {
        GameModel::currentSave()->tutorialCompleted = true;
    }
}

void GameManager::addScoreboard() {
    // The call arrives after a delay, so the display is checked at that moment and not when the
    // call was set up.
    if (_hud) {
        _hud->addScoreboard();
    }
}

// With the hero dead or absent the town and the waves stand still, but the survival or endless
// manager goes on, and the buttons are still gated so that they switch off.
void GameManager::update() {
    if (_player && !_player->isDead()) {
        TownManager::update();
        WaveManager::update();
    }
    if (Game::mode == GameMode::SURVIVAL) {
        SurvivalManager::update();
    } else if (Game::mode == GameMode::ENDLESS) {
        EndlessManager::update();
    }
    gateSolos();
}

// Sets all three kinds of solo button anew from the hero's present state, so no other method here
// has to switch them back on after a solo, a spawn or an overlay.
void GameManager::gateSolos() {
    if (!_hud || !_hud->soloButtons || !_player) {
        return;
    }
    SoloButtons& buttons = *_hud->soloButtons;
    // A hero that has won plays no more solos, so nothing can take it out of its victory.
    if (_player->isDead() || _player->isSpawning || _player->isVictorious || _hud->isOverlayOpen()) {
        buttons.setEnableSummonSolos(false);
        buttons.setEnablePowerSolos(false);
        buttons.setEnableStunSolo(false);
        return;
    }
    buttons.setEnablePowerSolos(_player->canPowerSolo());
    bool summons = _player->canSummonSolo();
    const std::size_t onField = TownManager::followers ? TownManager::followers->size() : 0;
    // Followers still waiting for their solo to end count as well, or a player could buy past the
    // limit during one solo. With 3 on the field, 2 on the stack and a limit of 5, the total is 5
    // and summoning is off.
    GameModel::followerCount = static_cast<unsigned>(onField + _summonSoloStack.size());
    if (static_cast<int>(GameModel::followerCount) >= GameModel::maxFollowers()) {
        summons = false;
    }
    buttons.setEnableSummonSolos(summons);
    // The stun solo depends on neither notes nor party size here, just on no solo being under way.
    buttons.setEnableStunSolo(!_player->isSoloing());
}

// Shows the cost over the hero, and a second time at the button when there is one. The offsets dx
// and dy are in the button's own coordinates, already multiplied by its size. The hero must exist.
void GameManager::floatCost(double cost, const engine::DisplayObject* button, double dx, double dy) {
    const Body& body = *_player->body;
    const std::string text = costText(cost);
    TownManager::floatText(body.midX(), engine::toInt(body.y - COST_ABOVE_HERO * Game::unitSize()), text,
                           Colors::NOTE_BLUE, false);
    if (button != nullptr) {
        TownManager::floatText(engine::toInt(button->x() + dx), engine::toInt(button->y() + dy), text,
                               Colors::NOTE_BLUE, false, -1, true);
    }
}

void GameManager::summonSolo(const std::string& type, const engine::DisplayObject* button) {
    if (_instance == nullptr || !_player || !_instance->_hud || !_instance->_hud->soloButtons) {
        return;
    }
    const SoloButtons& buttons = *_instance->_hud->soloButtons;
    if (!buttons.enableSummonSolos() && !buttons.enablePowerSolos()) {
        return;
    }
    if (_player->isStunSoloing() || _player->isVictorious || _player->isDead()) {
        return;
    }
    const double cost = GameModel::getSummonCost(type);
    if (!canAfford(cost)) {
        engine::log("[GameManager] Can't summon, not enough notes.");
        return;
    }
    // The notes are taken when the solo starts, and the follower joins when it ends. The type is
    // stacked and the listener added before the solo begins, so a solo that completed at once
    // would still find both.
    _player->noteCount -= cost;
    _summonSoloStack.push_back(type);
    _player->soloCompleted.addOnce(_instance, &GameManager::onSoloComplete);
    _player->startSummonSolo(type);
    if (GameModel::waveStats) {
        GameModel::waveStats->unitSummoned(type);
    }
    Sounds::fadeMusic(SOLO_MUSIC_VOLUME);
    const double width = button != nullptr ? button->width() : 0;
    // Both offsets scale with the width: a button 100 wide puts the text 40 to the left and 60
    // down. Without a button the width is 0 and the text appears over the hero alone.
    _instance->floatCost(cost, button, SUMMON_COST_DX * width, SUMMON_COST_DY * width);
    Analytics::event(Analytics::SUMMON_SOLO, {{"type", type}});
    Analytics::flurryEvent("GAME_CHARACTER", {{"NAME", type}});
}

void GameManager::onSoloComplete() {
    applyStackedSolos();
}

// Turns the summons paid for into followers, in the order they were bought. It is reached from the
// solo's own end and from endRunningSolo, and an empty stack makes a second call harmless, leaving
// the music alone too.
void GameManager::applyStackedSolos() {
    if (!_player || _player->isDead()) {
        return;
    }
    if (_summonSoloStack.empty()) {
        return;
    }
    // Taken first: a follower's arrival may start anything, even another summon.
    const std::vector<std::string> stacked = std::move(_summonSoloStack);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before a
    // follower's arrival can push a new summon onto it.
    _summonSoloStack.clear();
    for (const std::string& kind : stacked) {
        TownManager::addFollower(kind);
    }
    Sounds::fadeMusic(1);
}

void GameManager::powerSolo(const std::string& type, const engine::DisplayObject* button) {
    if (_instance == nullptr || !_player || _player->isVictorious || _player->isDead()) {
        return;
    }
    // A tuned cost of 0 or less counts as none and gives way to the default of 5.
    const double cost = GameModel::buffCost > 0 ? GameModel::buffCost : DEFAULT_BUFF_COST;
    if (!canAfford(cost)) {
        engine::log("[GameManager] Can't summon, not enough notes.");
        return;
    }
    _player->noteCount -= cost;
    GameModel::currentPowerSolo = type;
    const double width = button != nullptr ? button->width() : 0;
    const double height = button != nullptr ? button->height() : 0;
    _instance->floatCost(cost, button, POWER_COST_DX * width, POWER_COST_DY * height);
    _player->startPowerSolo(type);
    // The listener goes on before the music starts, so the end of the track cannot be missed. That
    // end is what finishes the power solo, through onPowerSoloComplete.
    Sounds::powerupComplete.addOnce(_instance, &GameManager::onPowerSoloComplete);
    Sounds::startPowerup();
    Analytics::event(Analytics::POWER_SOLO, {{"type", type}});
    Analytics::flurryEvent("GAME_SONG_" + upper(type));
    if (type == PowerSoloType::SPEED) {
        // One upgrade that is missing or not at its top level turns this false for good, so the
        // achievement needs both.
        bool full = true;
        for (const char* upgrade : SPEED_UPGRADES) {
            const auto item = ShopItemData::getItem(upgrade);
            full = full && item && item->isFullyUpgraded();
        }
        if (full) {
            HighScores::postAchievement(Achievements::NEED4SPEED);
        }
    }
}

// The length of the power-up music sets the length of the solo: when the track reports its end,
// the usual music returns over 250 ms and the hero is released.
void GameManager::onPowerSoloComplete() {
    Sounds::endPowerup();
    Sounds::fadeMusic(1, false, POWER_SOLO_FADE_BACK);
    if (_player) {
        _player->endPowerSolo();
    }
}

// Unlike the other solos this one takes no notes. It does not interrupt a solo already running.
void GameManager::stunSolo() {
    if (_instance == nullptr || !_player || _player->isSoloing() || _player->isVictorious || _player->isDead()) {
        return;
    }
    _player->startStunSolo();
    Analytics::event(Analytics::STUN_SOLO, {{"type", "activated"}});
    Analytics::flurryEvent("GAME_SONG_STUN");
}

void GameManager::onWaveCompleted(int index) {
    // Once the end of the match is pending, a cleared wave no longer counts: nothing is saved and
    // no map is shown.
    if (_game == nullptr || _game->endGamePending) {
        return;
    }
    // The first ogre of a save is worth sharing, where the game can share. The offer is made once a slot: the mark
    // goes on now and into the save with the wave.
    const auto& slot = GameModel::currentSave();
    if (index == OGRE_WAVE && Game::mode == GameMode::NORMAL && !hearth::DeviceUtils::onDesktop() &&
        Social::isSupported() && slot && !slot->hasDefeatedOgre) {
        slot->hasDefeatedOgre = true;
        hearth::Delay::call(
            this, [this] { showOgreShareScreen.dispatch(); }, OGRE_SHARE_DELAY);
    }
    GameModel::completeWave(index, 1);
    // The time of day is set for the coming wave, so clearing index 4 passes 5.
    GameModel::updateTimeOfDay(index + 1);
    if (_game->effects) {
        _game->effects->setNightMode(false);
        _game->effects->setLightningEnabled(false);
    }
    // The last campaign wave is left out because the victory below has its own, slower fade. On
    // the second day there is no such victory, so each wave comes through here.
    if (index < LAST_CAMPAIGN_WAVE || WaveManager::day2Mode) {
        const bool bossWave = std::find(std::begin(BOSS_WAVES), std::end(BOSS_WAVES), index) != std::end(BOSS_WAVES);
        if (bossWave && !WaveManager::day2Mode) {
            Sounds::endPowerup();
            _player->endPowerSolo();
            Sounds::fadeMusic(0, false, WAVE_END_FADE);
            // What is stored here decides the music of the next wave in startWaveSounds. After
            // index 4 on the first day it is empty, so the normal track starts afresh; after index
            // 3 it holds the current track, which would be faded back up, but index 4 is a boss
            // wave and takes the boss tune instead.
            _prevMusic.reset();
        } else {
            Sounds::fadeMusic(WAVE_END_VOLUME, false, WAVE_END_FADE);
            _prevMusic = Sounds::currentMusic;
        }
    }
    if (WaveManager::currentWaveIndex() == LAST_CAMPAIGN_WAVE && !WaveManager::day2Mode) {
        Sounds::fadeMusic(WAVE_END_VOLUME, false, VICTORY_FADE);
        winGame();
    } else {
        showWaveComplete();
    }
}

void GameManager::endRunningSolo() {
    if (_player->isSoloing()) {
        // The listener is removed before the solo is ended, so the stack is emptied by the direct
        // call below and not also by the signal. The followers already paid for still arrive.
        _player->soloCompleted.remove(this, &GameManager::onSoloComplete);
        _player->endSolo();
        applyStackedSolos();
    }
}

void GameManager::winGame() {
    // A solo left running would take the hero out of its victory, and the win would never come.
    endRunningSolo();
    // The hero walks up to the beast that has swallowed its rider.
    if (auto victory = std::dynamic_pointer_cast<PlayerVictoryState>(
            _player->state->lookup(std::type_index(typeid(PlayerVictoryState))))) {
        // The boss is handed over before the change of state, so the victory has it from its first
        // moment. If no such state is found the cast gives null and this is skipped.
        victory->finalBoss = Rex::current();
    }
    _player->state->changeState<PlayerVictoryState>();
}

void GameManager::showWaveComplete() {
    if (_hud && _hud->isOverlayOpen()) {
        return;
    }
    endRunningSolo();
    if (_hud) {
        _hud->hideButtons(true);
    }
    // Both timers belong to this object and end with it, so neither callback can run on a manager
    // that is gone. The map opens after 350 ms and the riff follows 150 ms later.
    engine::after(this, WAVE_MAP_DELAY, [this] {
        if (_hud) {
            _hud->showWaveMap([this] { onWaveCompleteClosed(); });
        }
    });
    engine::after(this, WAVE_RIFF_DELAY, [] { Sounds::play(Sounds::MUSIC_WAVE_COMPLETE); });
}

// Closing the map is what moves the campaign on: the buttons hidden by showWaveComplete return,
// then the next wave starts.
void GameManager::onWaveCompleteClosed() {
    if (_hud) {
        _hud->hideButtons(false);
    }
    startNextWave();
}

void GameManager::onWaveStarted(int) {
    // Every boss is fought in a storm, the one a match opens on as much as one reached by playing.
    if (WaveManager::onBossWave() && _game->effects) {
        _game->effects->setNightMode(true);
        _game->effects->setLightningEnabled(true);
    }
    // The match screen has started the day's tune under the first wave; a boss brings its own.
    if (!_wavesBegun && WaveManager::onBossWave()) {
        Sounds::playMusic(Sounds::MUSIC_BOSS);
    }
    // Set after the test above, so the boss tune is started here for the first wave alone. Later
    // waves get their music from startWaveSounds, and starting it here too would play it twice.
    _wavesBegun = true;
}

void GameManager::startNextWave() {
    // The wave manager moves on first, because the guest and the music below both depend on the
    // wave that is now current.
    WaveManager::startNextWave();
    // Past the second day's last wave only the win is to come: no boss tune for a boss long felled.
    if (WaveManager::allComplete()) {
        return;
    }
    rescueGuest();
    startWaveSounds();
}

// Adds the caged guest to the party when its rescue wave starts. A guest no longer caged is not
// added again.
void GameManager::rescueGuest() {
    if (!GameModel::enableIndieUnits || WaveManager::currentWaveIndex() != GUEST_RESCUE_WAVE ||
        !GameModel::isUnitCaged(FollowerTypes::SQUIDSWORTH)) {
        return;
    }
    const auto guest = TownManager::addFollower(FollowerTypes::SQUIDSWORTH);
    if (guest && guest->body) {
        // Places the guest in the upper right of the town's area, one unit in from each edge. With
        // a right limit of 2000, a width of 60 and a unit of 50, x becomes 1890.
        guest->body->x = TownManager::maxX() - guest->body->width - Game::unitSize();
        guest->body->y = TownManager::minY() + Game::unitSize();
    }
}

void GameManager::startWaveSounds() {
    // The boss test comes first, since a track kept from the wave before would otherwise be faded
    // up in place of the boss tune.
    if (WaveManager::onBossWave()) {
        Sounds::playMusic(Sounds::MUSIC_BOSS);
    } else if (_prevMusic) {
        Sounds::fadeMusic(1, false, WAVE_END_FADE);
    } else {
        Sounds::playMusic(Sounds::MUSIC_NORMAL);
    }
}

// Moves a controller to the next free follower, forward or backward through the party, where -1
// marks a follower no controller holds. If all are held, nothing changes hands. A controller
// without a follower starts its search at place 0.
void GameManager::selectCoopFollower(int controllerIndex, bool goForward) {
    _activeControllers.push_back(controllerIndex);
    if (!_player || _player->followers.empty()) {
        return;
    }
    auto& party = _player->followers;
    const int count = static_cast<int>(party.size());
    int current = 0;
    for (int i = 0; i < count; ++i) {
        if (party[static_cast<std::size_t>(i)]->controllerIndex == controllerIndex) {
            current = i;
            break;
        }
    }
    for (int step = 0; step < count; ++step) {
        // Adding count before the second remainder keeps the place in range when going backward,
        // as % keeps the sign in C++. With 4 followers, from place 1 back 2 steps, -1 becomes 3.
        const int at = ((current + (goForward ? step : -step)) % count + count) % count;
        auto& candidate = party[static_cast<std::size_t>(at)];
        if (candidate->controllerIndex == -1) {
            auto& held = party[static_cast<std::size_t>(current)];
            // Place 0 is also the fallback start, so the follower there may belong to another
            // controller and must not be released.
            if (held->controllerIndex == controllerIndex) {
                held->controllerIndex = -1;
            }
            candidate->controllerIndex = controllerIndex;
            return;
        }
    }
}

void GameManager::removeCoopPlayer(int index) {
    // Each entry equal to the index goes, so a controller that was listed several times by
    // repeated selection is fully removed.
    std::erase(_activeControllers, index);
    if (!_player) {
        return;
    }
    for (auto& follower : _player->followers) {
        if (follower->controllerIndex == index) {
            follower->controllerIndex = -1;
        }
    }
}

// Unhooks the manager and ends the managers it works with. The instance is cleared first, so a
// solo requested during the teardown returns at once.
void GameManager::destroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
    WaveManager::waveComplete.remove(this, &GameManager::onWaveCompleted);
    Sounds::powerupComplete.remove(this, &GameManager::onPowerSoloComplete);
    if (_player) {
        // This needs the hero, so it comes before the pointer is let go of below.
        _player->soloCompleted.remove(this, &GameManager::onSoloComplete);
    }
    hearth::Delay::remove(this, &GameManager::addScoreboard);
    _hud.reset();
    _player.reset();
    _camera.reset();
    _prevMusic.reset();
    _game = nullptr;
    _summonSoloStack.clear();
    showOgreShareScreen.removeAll();
    TutorialManager::destroy();
    TownManager::destroy();
    WaveManager::destroy();
    SurvivalManager::destroy();
    EndlessManager::destroy();
    // Wall timers of the wave map and its riff end here.
    engine::Object::destroy();
}

}  // namespace game
