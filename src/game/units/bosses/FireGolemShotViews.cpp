/*
 * Draws the golem's two shots and reports their sizes from the picture and the current scale. The
 * bolt is a single picture in its sprite. The mortar ball also owns a particle system that is
 * handed to the match and not to the sprite, so position, visibility and removal have to be passed
 * on to it by hand.
 */
#include "game/units/bosses/FireGolemShotViews.h"

#include "engine/display/particles/ParticleSystem.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/ViewSprite.h"
#include "game/effects/Particles.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* PLASMA_SHOT = "inGame/plasmaShot";
constexpr double SHOT_SCALE = 1.5;   // of the world scale
constexpr double SHOT_PIVOT = 0.25;  // of the picture's width: its head leads
constexpr const char* PLASMA_BALL = "inGame/plasmaBall";

// Gives 0 while there is no picture, so the sizes can be asked for before init.
int scaled(const std::shared_ptr<engine::Image>& image, double side, double scale) {
    return image ? static_cast<int>(engine::toInt(side * scale)) : 0;
}
}  // namespace

void FireGolemBulletView::init() {
    View::init();
    isCentered = true;
    sprite = makeSprite();
    _image = hearth::Textures::getImage(PLASMA_SHOT);
    _image->setPivot(_image->width() * SHOT_PIVOT, _image->height() / 2);
    sprite->addChild(_image);
    setScale(Game::scale * SHOT_SCALE);
}

int FireGolemBulletView::width() const {
    return scaled(_image, _image ? _image->quadWidth() : 0, scale());
}

int FireGolemBulletView::height() const {
    return scaled(_image, _image ? _image->quadHeight() : 0, scale());
}

void FireMortarBulletView::init() {
    View::init();
    isCentered = true;
    sprite = makeSprite();
    _image = centredPicture(PLASMA_BALL, sprite.get());
    setScale(Game::scale);
    _trail = Particles::createSystem(Particles::IMP_FIREBALL);
    _trail->setScale(Game::scale);
    if (RiffwardenGame* match = RiffwardenGame::current()) {
        match->addParticleSystem(_trail);
    }
}

void FireMortarBulletView::render() {
    View::render();
    if (_trail && sprite) {
        const double own = _trail->scaleX() != 0 ? _trail->scaleX() : 1;
        // The emitter's position is in the trail's own scaled units: a sprite at x 300 under a
        // trail scale of 1.5 needs 200. A scale of 0 counts as 1 to avoid dividing by it.
        _trail->setEmitterPosition(sprite->x() / own, sprite->y() / own);
    }
}

// The shell hides and shows its view every frame, and the sparks would stay in sight without this.
void FireMortarBulletView::setVisible(bool value) {
    View::setVisible(value);
    if (_trail) {
        _trail->setVisible(value);
    }
}

int FireMortarBulletView::width() const {
    return scaled(_image, _image ? _image->quadWidth() : 0, scale());
}

int FireMortarBulletView::height() const {
    return scaled(_image, _image ? _image->quadHeight() : 0, scale());
}

// Dropping the pointer makes a second call harmless, as when destroy follows an earlier release.
void FireMortarBulletView::releaseEmitter() {
    if (_trail) {
        Particles::destroySystem(_trail);
        _trail.reset();
    }
}

void FireMortarBulletView::destroy() {
    releaseEmitter();
    View::destroy();
}

}  // namespace game
