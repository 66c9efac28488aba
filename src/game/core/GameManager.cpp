#include "game/core/GameManager.h"

#include "engine/core/Log.h"
#include "game/core/Camera.h"
#include "game/core/RiffwardenGame.h"
#include "hearth/Delay.h"

namespace game {

GameManager::GameManager(RiffwardenGame* game) {
    _game = game;
    _instance = this;
    _activeControllers.clear();
}

GameManager::~GameManager() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void GameManager::start() {
    hearth::Delay::call(this, &GameManager::addScoreboard, SCOREBOARD_DELAY);
    _camera = _game->camera;
    if (_camera) {
        _camera->snapToTarget();
    }
}

void GameManager::addScoreboard() {}

void GameManager::update() {}

void GameManager::destroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
    _hud.reset();
    _player.reset();
    _camera.reset();
    _game = nullptr;
    _summonSoloStack.clear();
    showOgreShareScreen.removeAll();
    engine::Object::destroy();
}

}  // namespace game
