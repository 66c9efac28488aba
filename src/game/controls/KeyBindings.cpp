/*
 * Keeps a working map from action to key code beside the copy in the save root; lookups read the
 * working map alone, so init has to fill it before the first one.
 */
#include "game/controls/KeyBindings.h"

#include "game/controls/GameInputs.h"
#include "game/model/GameModel.h"

namespace game {

namespace {
// Key codes: letters are their capitals, the punctuation keys as keyboards number them.
constexpr int KEY_A = 65;
constexpr int KEY_D = 68;
constexpr int KEY_W = 87;
constexpr int KEY_S = 83;
constexpr int KEY_U = 85;
constexpr int KEY_I = 73;
constexpr int KEY_O = 79;
constexpr int KEY_SPACE = 32;
constexpr int KEY_J = 74;
constexpr int KEY_K = 75;
constexpr int KEY_L = 76;
constexpr int KEY_SEMICOLON = 186;
constexpr int KEY_EQUALS = 187;
constexpr int KEY_MINUS = 189;
}  // namespace

void KeyBindings::init() {
    const auto& root = GameModel::gameSaves;
    if (root && root->keyBindings) {
        // A copy: a later change to the root's own map goes unseen here until init runs again.
        _bindings = *root->keyBindings;
        return;
    }
    _bindings = getDefaultBindings();
    if (root) {
        root->keyBindings = _bindings;
    }
}

KeyBindings::Map KeyBindings::getDefaultBindings() {
    return {
        {GameInputs::MOVE_LEFT, KEY_A},
        {GameInputs::MOVE_RIGHT, KEY_D},
        {GameInputs::MOVE_UP, KEY_W},
        {GameInputs::MOVE_DOWN, KEY_S},
        {GameInputs::ATTACK_SOLO, KEY_U},
        {GameInputs::SPEED_SOLO, KEY_I},
        {GameInputs::DEFENCE_SOLO, KEY_O},
        {GameInputs::STUN_SOLO, KEY_SPACE},
        {GameInputs::SUMMON1, KEY_J},
        {GameInputs::SUMMON2, KEY_K},
        {GameInputs::SUMMON3, KEY_L},
        {GameInputs::SUMMON4, KEY_SEMICOLON},
        {GameInputs::CAMERA_ZOOM_IN, KEY_EQUALS},
        {GameInputs::CAMERA_ZOOM_OUT, KEY_MINUS},
    };
}

int KeyBindings::getBindings(const std::string& action) {
    const auto found = _bindings.find(action);
    // The lookup goes through find because operator[] would add a 0 entry for an unknown action.
    return found == _bindings.end() ? 0 : found->second;
}

void KeyBindings::updateBindings(Map bindings) {
    _bindings = std::move(bindings);
    if (GameModel::gameSaves) {
        // Copied from _bindings, since the parameter has been moved from by now.
        GameModel::gameSaves->keyBindings = _bindings;
        GameModel::saveGame();
    }
    // Sent last, and also without a save root, so a listener that calls getBindings already reads
    // the new keys.
    bindingsChanged.dispatch();
}

}  // namespace game
