/*
 * Plays an animated clip over a column of crack images until the middle of the hero's body passes
 * the middle of the clip; a second animation then runs, and its end hides the clip. The entity
 * itself stays until its right edge falls behind the viewport, when update destroys it. Playback
 * is driven either by the clock taken in create or by update, not by both, and destroy has to take
 * the clip off that clock.
 */
#include "game/modes/DavuGhost.h"

#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/town/TownManager.h"
#include "game/units/hero/Player.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr double CLIP_SCALE = 1.25;
constexpr double CRACK_SCALE = 2;
constexpr double CRACK_DEPTH = 0.85;  // of the screen's height
}  // namespace

void DavuGhost::create(ViewClass) {
    body = Body::create(this);
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    view->onBodyCreated(body);
    clip = hearth::Textures::getSpriterClip("bardghost");
    clip->setScale(Game::scale * CLIP_SCALE);
    clip->play("idle");
    clip->update(0, true);
    _clock = animations;
    if (_clock != nullptr) {
        _clock->add(clip);
    }
    view->sprite->addChild(clip);
    // The clip stands on its own origin: it is moved so that its box begins at the sprite's corner.
    const engine::Rect box = clip->getBounds(view->sprite.get());
    clip->setPosition(-box.x, -box.y);
    const double width = clip->width();
    double y = 0;
    // The test looks at where a tile starts, so the last one may reach below 0.85 of the screen. A
    // tile without height would leave y where it is and the loop would not end, hence the break.
    while (y < Game::height * CRACK_DEPTH) {
        auto crack = hearth::Textures::getImage("davuGhostCrack");
        crack->setScale(Game::scale * CRACK_SCALE);
        crack->setPosition(width * 0.5 - crack->width() / 2, y);
        crack->setTouchable(false);
        view->sprite->addChildAt(crack, 0);
        if (crack->height() <= 0) {
            break;
        }
        y += crack->height();
    }
    body->setSize(width, clip->height());
}

void DavuGhost::update() {
    Entity::update();
    // Without the display clock he plays with the match, on the wall clock's frame.
    if (_clock == nullptr) {
        clip->update(Game::timeDelta);
    }
    const double width = clip->width();
    if (body->x + width < Camera::viewPort.x) {
        destroy();
        return;
    }
    const auto& hero = TownManager::hero();
    // The flag lets this happen once; without it each later frame would restart the animation and
    // add another listener.
    if (!isFadedOut && hero && hero->body && hero->body->midX() > body->x + width * 0.5) {
        isFadedOut = true;
        clip->play("pass");
        clip->animationComplete.addOnce(this, &DavuGhost::onPassed);
    }
}

void DavuGhost::destroy() {
    if (_clock != nullptr && clip) {
        _clock->remove(clip.get());
        _clock = nullptr;
    }
    Entity::destroy();
}

void DavuGhost::onPassed(spriter::SpriterClip&) {
    clip->setVisible(false);
}

}  // namespace game
