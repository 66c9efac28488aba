/*
 * Turns the hammer's body a step each frame and swaps its picture on the first hit; isGlowing also
 * tells Dwarf, at the catch, whether to charge.
 */
#include "game/units/followers/DwarfBulletView.h"

#include "game/core/Body.h"
#include "game/core/Entity.h"
#include "game/core/Game.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "crusher/crusher_hammer_projectile";
constexpr const char* CHARGED = "crusher/crusher_hammer_projectile_charge";
constexpr double SPIN = 0.3;  // rad per target frame
}  // namespace

void DwarfBulletView::init() {
    show(TEXTURE);
}

void DwarfBulletView::glow() {
    isGlowing = true;
    if (image) {
        image->setTexture(hearth::Textures::getTexture(CHARGED));
    }
}

void DwarfBulletView::render() {
    View::render();
    if (entity != nullptr && entity->body) {
        // Scaled by the frame's length: a frameFactor of 2 turns it 0.6 rad.
        entity->body->angle += SPIN * Game::frameFactor;
    }
}

}  // namespace game
