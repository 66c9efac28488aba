/*
 * Runs the doors of the guild halls and the blinking of the mages' castle. A hall is either open
 * or shut, and doorCloseTime says when update shuts it; a tween then carries the picture after the
 * state. create must come before any door call or update, because it makes the door and records
 * its open position.
 */
#include "game/town/Guilds.h"

#include "engine/core/Numbers.h"
#include "engine/display/DisplayProperties.h"
#include "game/core/Game.h"
#include "game/core/View.h"
#include "game/effects/EyeBlinker.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {}  // namespace

// The base is built before the member, so the picture's name is read before the layout is moved
// away.
GuildHall::GuildHall(Layout layout) : Building(layout.picture), layout(std::move(layout)) {}

void GuildHall::create(ViewClass viewClass) {
    Building::create(viewClass);
    door = hearth::Textures::getImage(layout.doorPicture);
    door->setPosition(layout.doorX * image->width(), layout.doorY * image->height());
    // Index 0 puts the door behind the hall's other pictures.
    view->sprite->addChildAt(door, 0);
    // Recorded before the first closing, which shifts the door's x.
    openDoorX = door->x();
    closeDoor(false);
}

void GuildHall::update() {
    Building::update();
    if (isOpen && Game::time > doorCloseTime) {
        closeDoor(true);
    }
}

void GuildHall::openDoor(bool animate) {
    // Set even when the door is already open, so the last call counts: at the castle, calls at 0
    // and 1000 ms keep it open until 2600.
    doorCloseTime = Game::time + layout.openTime;
    if (isOpen) {
        return;
    }
    isOpen = true;
    door->setX(openDoorX);
    // A closing swing still under way would fight this one over the same scale.
    engine::tweens().cancel(_doorTween);
    _doorTween = engine::tweens().to(this, engine::Ms{engine::toInt((animate ? DOOR_SWING : DOOR_SNAP) * 1000)},
                                     {{scaleXOf(*door), 1}}, {.ease = engine::Ease::BackOut});
}

void GuildHall::closeDoor(bool animate) {
    // The state has already changed, so a summon during the swing opens the door again at once.
    isOpen = false;
    engine::tweens().cancel(_doorTween);
    _doorTween = engine::tweens().to(this, engine::Ms{engine::toInt((animate ? DOOR_SWING : DOOR_SNAP) * 1000)},
                                     {{scaleXOf(*door), DOOR_SHUT_SCALE}, {xOf(*door), openDoorX - door->width()}},
                                     {.ease = engine::Ease::QuartOut});
}

FightersGuild::FightersGuild()
    : GuildHall({.picture = "physicalgym",
                 .doorPicture = "physicalgym_door",
                 .doorX = 0.765,
                 .doorY = 0.6,
                 .openTime = 1000}) {}

MagesGuild::MagesGuild()
    : GuildHall({.picture = "magiccastle",
                 .doorPicture = "magiccastle_door",
                 .doorX = 0.64,
                 .doorY = 0.58,
                 .openTime = 1600}) {}

void MagesGuild::create(ViewClass viewClass) {
    GuildHall::create(viewClass);
    closedEyes = hearth::Textures::getImage("magiccastle_eyesclosed");
    closedEyes->setVisible(false);
    view->sprite->addChild(closedEyes);
    // The blinker holds the eyes weakly: it may outlive the hall by a call.
    std::weak_ptr<engine::Image> eyes = closedEyes;
    auto show = [eyes](bool shut) {
        if (auto picture = eyes.lock()) {
            picture->setVisible(shut);
        }
    };
    eyeBlinker = engine::make<EyeBlinker>([show] { show(true); }, [show] { show(false); });
}

void MagesGuild::update() {
    GuildHall::update();
    // Relies on create having made the blinker, while destroy copes without one.
    eyeBlinker->update();
}

void MagesGuild::destroy() {
    if (eyeBlinker) {
        eyeBlinker->destroy();
    }
    GuildHall::destroy();
}

}  // namespace game
