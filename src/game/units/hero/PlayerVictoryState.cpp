/*
 * Walks the hero to the victory point, then starts the head-bang and the countdown to the win.
 * enter clears the way by ending a running solo and fixes the target once; update steers towards
 * it until the hero is near, and soloStarted then shuts update off. From there the clip's callback
 * keeps the animation looping while a delayed call leads to win.
 */
#include "game/units/hero/PlayerVictoryState.h"

#include <chrono>
#include <cmath>

#include "engine/core/Numbers.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/Sounds.h"
#include "game/core/StateMachine.h"
#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerView.h"
#include "hearth/Delay.h"
#include "spriter/SpriterClip.h"

namespace game {

using namespace std::chrono_literals;

namespace {
constexpr double BOSS_FOOT = 0.93;  // of the boss's height, where the hero stops
constexpr double ARRIVED = 0.5;     // of the slow distance
constexpr double CLOSE_UP_ZOOM = 1.5;
constexpr double CLOSE_UP_EASE = 0.01;
constexpr double CLOSE_UP_OFFSET_Y = -0.2;
}  // namespace

PlayerVictoryState::PlayerVictoryState(Player* hero) : UnitState(hero), _hero(hero) {}

void PlayerVictoryState::enter() {
    Player& hero = *_hero;
    soloStarted = false;
    slowDistance = Game::unitSize();
    // Set before the solo is ended: from here on startSolo, startPowerSolo and startStunSolo
    // return at once.
    hero.isVictorious = true;
    // A solo's end idles the hero; held here, it cannot break the victory off.
    if (hero.isSoloing() && hero.state) {
        const bool wasLocked = hero.state->locked();
        hero.state->setLocked(true);
        hero.endSolo();
        // The former value is put back instead of false, so a lock that was already held stays
        // held.
        hero.state->setLocked(wasLocked);
    }
    if (finalBoss && finalBoss->body) {
        const Body& boss = *finalBoss->body;
        // A boss at y 200 with a height of 100 gives a target at y 293, near its feet.
        victoryPt = {boss.x, boss.y + BOSS_FOOT * boss.height};
    } else {
        // The target is the hero's own place, so the distance starts at 0 and the head-bang can
        // begin on the first update.
        victoryPt = {static_cast<double>(hero.body->midX()), hero.body->y};
    }
    Camera::offsetX = 0;
    Camera::offsetY = 0;
}

void PlayerVictoryState::update(double) {
    if (soloStarted) {
        return;
    }
    Player& hero = *_hero;
    dx = static_cast<int>(engine::toInt(victoryPt.x - hero.body->midX()));
    dy = static_cast<int>(engine::toInt(victoryPt.y - hero.body->y));
    d = static_cast<int>(engine::toInt(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy)));
    // With a unit size of 100 the hero still runs at a distance of 51 and stops at 50.
    if (d > ARRIVED * slowDistance) {
        moveAngle = std::atan2(dy, dx);
        hero.playerView->playAnimation("run", 1);
        hero.physics->setAngle(moveAngle, hero.walkSpeed());
        if (hero.physics->vx < 0) {
            hero.playerView->setFaceRight(true);
        } else if (hero.physics->vx > 0) {
            hero.playerView->setFaceRight(false);
        }
        return;
    }
    Camera::zoom(CLOSE_UP_ZOOM, CLOSE_UP_EASE);
    Camera::offsetY = CLOSE_UP_OFFSET_Y;
    startHeadbang();
    hearth::Delay::call(this, &PlayerVictoryState::win, WIN_DELAY);
}

void PlayerVictoryState::startHeadbang() {
    Player& hero = *_hero;
    // Makes later updates return early, so the zoom, the music and the delayed win are each
    // started once.
    soloStarted = true;
    hero.headBang(true);
    hero.setMoveTarget(0, 0);
    hero.playerView->playAnimation("victory", CLIP_SPEED, true, 0, true);
    if (auto clip = hero.playerView->spriter) {
        clip->addCallback(this, &PlayerVictoryState::loop, engine::Ms{LOOP_END});
    }
    hero.stopMusic();
    hero.showHealthbar(false);
    Sounds::playMusic(Sounds::MUSIC_TITLE, engine::Ms{0}, 1, false);
}

void PlayerVictoryState::loop() {
    auto clip = _hero->playerView ? _hero->playerView->spriter : nullptr;
    if (!clip) {
        return;
    }
    clip->play("victory", LOOP_START);
    // Added again on every pass, so that the clip keeps jumping back from 899 to 300.
    clip->addCallback(this, &PlayerVictoryState::loop, engine::Ms{LOOP_END});
}

void PlayerVictoryState::win() {
    if (Game::game != nullptr) {
        Game::game->winGame();
    }
}

void PlayerVictoryState::exit() {}

void PlayerVictoryState::releaseReferences() {
    UnitState::releaseReferences();
    // Drops the pending win, which would otherwise still be called on a state that has let go of
    // its references.
    hearth::Delay::remove(this, &PlayerVictoryState::win);
    finalBoss.reset();
}

}  // namespace game
