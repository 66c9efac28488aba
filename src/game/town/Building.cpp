/*
 * Builds a town building from an optional picture: create() makes the view, sizes the body from
 * the scaled picture, and adds the health and the flasher. Each frame then uses the body to decide
 * whether the view shows. A hit flashes first and goes on to the base entity.
 */
#include "game/town/Building.h"

#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/View.h"
#include "game/effects/HitFlasher.h"
#include "hearth/textures/Textures.h"

namespace game {

Building::Building(const std::string& textureName) {
    if (!textureName.empty()) {
        texture = hearth::Textures::getTexture(textureName);
    }
}

void Building::create(ViewClass) {
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    if (texture) {
        image = engine::make<engine::Image>(texture);
        view->sprite->addChild(image);
    }
    view->setScale(Game::scale);
    body = Body::create(this);
    // The scale must be set on the view before this: a picture 100 wide at scale 2 gives a body
    // 200 wide. Without a picture the body keeps the size it was created with.
    if (image) {
        body->setSize(image->width() * view->scale(), image->height() * view->scale());
    }
    health = std::make_shared<Health>(this, BUILDING_HITS);
    health->died.add(this, &Building::onBuildingDestroyed);
    hitFlasher = engine::make<HitFlasher>(image);
}

void Building::update() {
    Entity::update();
    if (!body || !view) {
        return;
    }
    isVisible = Camera::checkVisibility(*body);
    view->setVisible(isVisible);
}

bool Building::hit(double value, Entity* attacker, Bullet* bullet) {
    if (hitFlasher) {
        hitFlasher->flash();
    }
    return Entity::hit(value, attacker, bullet);
}

void Building::destroy() {
    if (hitFlasher) {
        hitFlasher->destroy();
    }
    Entity::destroy();
}

void Building::onBuildingDestroyed(Entity*) {}

}  // namespace game
