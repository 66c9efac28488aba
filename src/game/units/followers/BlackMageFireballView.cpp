/*
 * Shows the fireball as a spinning picture and drags a particle trail along with it. The trail is
 * made in `init` only during a match with particles ready, so the other methods check for it
 * before use.
 */
#include "game/units/followers/BlackMageFireballView.h"

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/effects/Particles.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "inGame/fireball";
constexpr double SCALE = 1.5;  // of the world scale, before the weapon's bullet scale
constexpr double SPIN = 0.1;   // rad per target frame
}  // namespace

void BlackMageFireballView::init() {
    show(TEXTURE, SCALE);
    RiffwardenGame* match = RiffwardenGame::current();
    if (match != nullptr && Particles::ready()) {
        emitter = Particles::createSystem(Particles::MAGIC_TRAIL);
        emitter->setScale(Game::scale * SCALE);
        match->addParticleSystem(emitter);
    }
}

void BlackMageFireballView::render() {
    View::render();
    if (body) {
        // Scaling by the frame factor keeps the spin even when frames run long: a factor of 2
        // turns it 0.2 rad at once.
        body->angle += SPIN * Game::frameFactor;
    }
    // The emitter's position is in its own scaled space, so the screen position is divided by the
    // scale: x 300 at scale 1.5 becomes 200. A scale of zero skips the step.
    if (emitter && sprite && emitter->scaleX() != 0) {
        emitter->setEmitterPosition(sprite->x() / emitter->scaleX(), sprite->y() / emitter->scaleX());
    }
}

// Dropping the pointer makes a second call do nothing, so `destroy` may follow an earlier release.
void BlackMageFireballView::releaseEmitter() {
    if (emitter) {
        Particles::destroySystem(emitter);
        emitter.reset();
    }
}

void BlackMageFireballView::destroy() {
    releaseEmitter();
    View::destroy();
}

}  // namespace game
