/*
 * Places the hero according to the game mode and runs its entrance as a chain of timers and
 * tweens, ending in the idle state. Outside the endless mode, enter hides the hero, fadeIn shows
 * it, and in modes other than survival walkIn then moves it to _endY. In the endless mode
 * showScared opens the controls and later sets checkJoystick, after which update waits for the
 * stick. Both paths meet in endSpawn.
 */
#include "game/units/hero/PlayerSpawnState.h"

#include <chrono>

#include "engine/core/Ease.h"
#include "game/controls/GameInputs.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/StateMachine.h"
#include "game/model/GameMode.h"
#include "game/modes/EndlessManager.h"
#include "game/town/TownBuildings.h"
#include "game/town/TownManager.h"
#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerView.h"
#include "game/units/states/IdleState.h"
#include "spriter/SpriterClip.h"

namespace game {

using namespace std::chrono_literals;

namespace {
// Where the hero appears, in parts of the playfield (survival and the escape run).
constexpr double ARENA_X = 0.5;
constexpr double ARENA_Y = 0.4;
constexpr double DOORSTEP_HEIGHT = 0.65;  // unit sizes above the home point
constexpr auto FADE_DELAY = 1000ms;       // wall time
constexpr auto FADE_TIME = 500ms;
constexpr auto WALK_DELAY = 500ms;  // after the fade begins
constexpr auto WALK_TIME = 1000ms;
constexpr auto SCARED_DELAY = 2300ms;
constexpr auto STICK_DELAY = 500ms;  // after the scared look
}  // namespace

PlayerSpawnState::PlayerSpawnState(Player* hero) : UnitState(hero), _hero(hero) {}

void PlayerSpawnState::enter() {
    Player& hero = *_hero;
    if (auto clip = hero.playerView->spriter) {
        clip->stop();
    }
    // While this is set, PlayerView::render neither strums nor blinks; exit clears it.
    hero.isSpawning = true;
    hero.stopMusic();
    checkJoystick = false;

    const engine::Rect& field = TownManager::innerBounds;
    if (Game::mode == GameMode::NORMAL && TownManager::buildings) {
        const engine::Point home = TownManager::buildings->heroHomePoint;
        hero.body->x = home.x;
        // With a unit size of 100 and a home point at y 400, the hero starts at 335 and walkIn
        // brings it down to 400.
        hero.body->y = home.y - DOORSTEP_HEIGHT * Game::unitSize();
        _endY = home.y;
    } else {
        hero.body->x = TownManager::minX() + ARENA_X * field.width;
        hero.body->y = TownManager::minY() + ARENA_Y * field.height;
        // The end equals the start here, so if walkIn runs after this branch, the hero runs on the
        // spot for the length of the tween.
        _endY = hero.body->y;
    }

    // The hero owns the timers and tweens, so that they end with it.
    if (Game::mode == GameMode::ENDLESS) {
        if (auto controls = GameInputs::instance()) {
            controls->setEnabled(false);
        }
        hero.playerView->playAnimation("idle");
        engine::after(&hero, SCARED_DELAY, [this] { showScared(); });
        return;
    }
    hero.playerView->alpha = 0;
    engine::after(&hero, FADE_DELAY, [this] { fadeIn(); });
}

void PlayerSpawnState::fadeIn() {
    Player& hero = *_hero;
    engine::TweenOptions options;
    options.ease = engine::Ease::QuadOut;
    if (Game::mode == GameMode::SURVIVAL) {
        options.onComplete = [this] { onAnimationComplete(); };
    }
    engine::tweens().to(&hero, FADE_TIME, {{engine::Property::of(hero.playerView->alpha, "alpha"), 1}}, options);
    // The walk begins 500 ms after the fade does, just as the fade ends, so the hero is idle again
    // about 2500 ms after entering. In survival the fade's own completion ends the entrance.
    if (Game::mode != GameMode::SURVIVAL) {
        engine::after(&hero, WALK_DELAY, [this] { walkIn(); });
    }
}

void PlayerSpawnState::walkIn() {
    Player& hero = *_hero;
    hero.showHealthbar(true);
    engine::TweenOptions options;
    options.onComplete = [this] { onAnimationComplete(); };
    engine::tweens().to(&hero, WALK_TIME, {{engine::Property::of(hero.body->y, "y"), _endY}}, options);
    hero.playerView->playAnimation("run");
}

void PlayerSpawnState::showScared() {
    Player& hero = *_hero;
    hero.playerView->setFaceRight(true);
    hero.playerView->playAnimation("scared");
    if (auto controls = GameInputs::instance()) {
        controls->setEnabled(true);
    }
    engine::after(&hero, STICK_DELAY, [this] { checkJoystick = true; });
}

void PlayerSpawnState::update(double) {
    if (Game::mode != GameMode::ENDLESS || !checkJoystick) {
        return;
    }
    auto controls = GameInputs::instance();
    if (controls && controls->isJoystickPressed()) {
        // Cleared before the run starts, so that a further update cannot call startScrolling a
        // second time.
        checkJoystick = false;
        EndlessManager::startScrolling();
        endSpawn();
    }
}

void PlayerSpawnState::onAnimationComplete() {
    endSpawn();
}

void PlayerSpawnState::endSpawn() {
    Player& hero = *_hero;
    hero.playerView->startMusic();
    if (hero.state) {
        hero.state->changeState<IdleState>();
    }
}

void PlayerSpawnState::exit() {
    _hero->isSpawning = false;
}

}  // namespace game
