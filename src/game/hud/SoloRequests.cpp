/*
 * Fills the panel's three callbacks with lambdas that forward to GameManager's static solo
 * operations, passing type and button on unchanged; they capture nothing, so they hold no state.
 */
#include "game/core/GameManager.h"
#include "game/hud/SoloButtons.h"

namespace game {

SoloRequests SoloRequests::director() {
    return {
        .powerSolo = [](const std::string& type,
                        const engine::DisplayObject* button) { GameManager::powerSolo(type, button); },
        .summonSolo = [](const std::string& type,
                         const engine::DisplayObject* button) { GameManager::summonSolo(type, button); },
        .stunSolo = [] { GameManager::stunSolo(); },
    };
}

}  // namespace game
