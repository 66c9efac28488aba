#pragma once
/// The developer's keys for trying out a match from the keyboard: followers and a crowd of goblins on demand, gold
/// and notes, a hit on the whole party, invincibility, the sound's mutes and the store's overlay, and an overlay that
/// draws the hit boxes of everything that can be struck. Only a developer build turns it on; the keys then work beside
/// the game's own bindings of the same keys, in the menus too.

#include <memory>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"

namespace game {

class Game;
class Entity;

class Debugger {
public:
    Debugger() = delete;

    static constexpr int SHIFT = 16;
    /// The key codes heard: Tab, then A to W.
    static const std::vector<int>& keyCodes();

    /// The developer setting; off in every build for players.
    static inline bool enabled = false;
    static inline bool showBoundingBoxes = false;

    /// Registers the keys again; with a match, it becomes the current one and the overlay goes above it.
    static void init(Game* game = nullptr);
    /// Once a match's frame: the overlay drawn anew while it shows, else emptied.
    static void update();
    /// What the key does now, with or without Shift held; an error of the action is traced and goes no further.
    static void keyPressed(int keyCode);

    /// The hit-box images of this frame; null before the first match.
    static engine::DisplayObjectContainer* boxes();
    /// Forgets the match, the overlay and the setting (the end of the run, and tests).
    static void reset();

private:
    static void act(int keyCode, bool shift);
    static void dropGold();
    static void toggleMutes();
    static void drawOverlay();
    static void drawEntity(const Entity& entity);
    static void addBox(double x, double y, double width, double height, bool round, bool tinted);
};

}  // namespace game
