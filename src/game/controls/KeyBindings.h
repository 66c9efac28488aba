#pragma once
/// The keyboard key of each rebindable game action (the moves, the solos, the summons and the zoom), kept in the
/// save root so that a player's choice survives restarts. The in-match controls bind each action to the key given
/// here and bind again when the map changes.

#include <map>
#include <string>

#include "engine/core/Signal.h"

namespace game {

class KeyBindings {
public:
    KeyBindings() = delete;
    using Map = std::map<std::string, int>;

    /// After the saves load: takes the root's map, or the defaults, which then go into the root and reach the
    /// file with its next save.
    static void init();
    /// A fresh copy of the default map.
    static Map getDefaultBindings();
    /// The key code of the action; 0 for one the map lacks (a map saved before the action existed is not
    /// completed from the defaults).
    static int getBindings(const std::string& action);
    /// Makes `bindings` the map in use, stores it in the root, saves at once and tells the listeners. Two actions
    /// may share a key.
    static void updateBindings(Map bindings);
    static const Map& bindingsByAction() { return _bindings; }

    /// After the map has been replaced and saved.
    static inline engine::Signal<> bindingsChanged;

private:
    static inline Map _bindings;
};

}  // namespace game
