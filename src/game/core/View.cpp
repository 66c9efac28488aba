/*
 * Carries an entity's state over to its sprite: scale and visibility reach it at once, while
 * `render` sets place, heading, opacity and scale together. A view starts without a sprite, so the
 * methods here that use it cope with having none. `render` has to run after the body has moved, or
 * the picture lags behind it.
 */
#include "game/core/View.h"

#include "engine/core/Numbers.h"
#include "game/core/Body.h"
#include "game/core/Entity.h"
#include "hearth/textures/Textures.h"

namespace game {

std::shared_ptr<ViewSprite> View::makeSprite() const {
    std::weak_ptr<Entity> owner;
    if (entity != nullptr) {
        owner = std::static_pointer_cast<Entity>(entity->self());
    }
    return engine::make<ViewSprite>(owner);
}

void View::setVisible(bool value) {
    if (sprite && sprite->visible() == value) {
        return;
    }
    _visible = value;
    if (sprite) {
        sprite->setVisible(value);
    }
}

void View::setScale(double value) {
    _scale = value;
    if (sprite && sprite->scaleX() != value) {
        sprite->setScale(value);
    }
}

int View::width() const {
    return sprite ? static_cast<int>(engine::toInt(sprite->width())) : 0;
}

int View::height() const {
    return sprite ? static_cast<int>(engine::toInt(sprite->height())) : 0;
}

void View::render() {
    if (!sprite) {
        return;
    }
    // The entity's body wins over one stored by `onBodyCreated`; the last one known stays in use
    // when the entity has none.
    if (entity != nullptr && entity->body) {
        body = entity->body;
    }
    if (body) {
        if (isCentered) {
            sprite->setPosition(body->x + body->width * 0.5, body->y + body->height * 0.5);
            sprite->setRotation(body->angle);
        } else {
            sprite->setPosition(body->x, body->y);
        }
    }
    sprite->setAlpha(alpha);
    sprite->setScale(scale());
}

void View::reset() {
    alpha = 1;
    setScale(1);
    setFaceRight(false);
    // Rendering comes last because `alpha` is a plain field that reaches the sprite only there.
    render();
}

std::shared_ptr<engine::Image> View::centredPicture(const std::string& texture, ViewSprite* addTo) {
    auto picture = hearth::Textures::getImage(texture);
    picture->setPivot(picture->width() / 2, picture->height() / 2);
    if (addTo != nullptr) {
        addTo->addChild(picture);
    }
    return picture;
}

}  // namespace game
