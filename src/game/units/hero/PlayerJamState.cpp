/*
 * Raises the view's jamming flag on entry and lowers it on exit, which switches the note bonus and
 * sparkles with it.
 */
#include "game/units/hero/PlayerJamState.h"

#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerView.h"
#include "spriter/SpriterClip.h"

namespace game {

namespace {
constexpr double JAM_CLIP_SPEED = 2;
}  // namespace

PlayerJamState::PlayerJamState(Player* hero) : UnitState(hero), _hero(hero) {}

void PlayerJamState::enter() {
    _hero->playerView->playAnimation("jam", 1);
    _hero->playerView->setIsJamming(true);
}

void PlayerJamState::exit() {
    _hero->playerView->setIsJamming(false);
}

void PlayerJamState::update(double) {
    // Set again on each update, because setIsJamming(true) leaves the clip at 1.5.
    if (auto clip = _hero->playerView->spriter) {
        clip->playback().playbackSpeed = JAM_CLIP_SPEED;
    }
}

}  // namespace game
