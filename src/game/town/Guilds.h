#pragma once
/// The two guild halls at the town's left edge, from whose doors summoned followers walk out: the fighters' gym
/// for the physical kinds and the mages' castle, whose eyes blink, for the magic kinds. A summon opens the hall's
/// door, which closes again a while after the last one.

#include <memory>
#include <string>

#include "engine/core/Tween.h"
#include "engine/display/Image.h"
#include "game/town/Building.h"

namespace game {

class EyeBlinker;

/// A guild hall with a door that swings open and shut.
class GuildHall : public Building {
public:
    /// How long the door takes to swing, in s, and how long when not animated.
    static constexpr double DOOR_SWING = 0.35;
    static constexpr double DOOR_SNAP = 0.01;
    /// The door's width when shut, as a share of its open width.
    static constexpr double DOOR_SHUT_SCALE = 0.1;

    struct Layout {
        std::string picture;
        std::string doorPicture;
        /// Where the door stands, in shares of the picture's width and height.
        double doorX;
        double doorY;
        /// Game ms the door stays open after the last `openDoor`.
        double openTime;
    };

    explicit GuildHall(Layout layout);
    void create(ViewClass viewClass = nullptr) override;
    /// Camera culling, then an open door whose time is up closes.
    void update() override;

    /// Opens the door, or only keeps an open one open longer.
    void openDoor(bool animate = true);
    void closeDoor(bool animate = true);

    std::shared_ptr<engine::Image> door;
    double openDoorX = 0;
    bool isOpen = false;
    double doorCloseTime = 0;
    const Layout layout;

private:
    engine::TweenId _doorTween = 0;
};

class FightersGuild final : public GuildHall {
public:
    FightersGuild();
};

class MagesGuild final : public GuildHall {
public:
    MagesGuild();
    void create(ViewClass viewClass = nullptr) override;
    void update() override;
    void destroy() override;

    std::shared_ptr<engine::Image> closedEyes;
    std::shared_ptr<EyeBlinker> eyeBlinker;
};

}  // namespace game
