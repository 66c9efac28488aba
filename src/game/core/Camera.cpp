/*
 * Works out the world offset that brings the followed point to mid-screen: minus the point times
 * the scale, plus half the screen. Zoom requests only set a target scale; update eases the current
 * scale toward it, hands that to the world view, then limits the offset and takes the view port
 * from the result. The scales and the view port are class-wide, so static calls such as
 * checkVisibility read what the last update left.
 */
#include "game/core/Camera.h"

#include <cmath>
#include <utility>

#include "engine/core/Numbers.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/MathUtils.h"
#include "game/core/View.h"

namespace game {

Camera::Camera(std::shared_ptr<Entity> target, std::shared_ptr<Entity> world)
    : target(std::move(target)), _world(std::move(world)) {
    ignoreBounds = false;
    instance = this;
    bounds = _world ? _world->body : nullptr;
    viewPort = engine::Rect{0, 0, static_cast<double>(Game::width), static_cast<double>(Game::height)};
    setBaseScale(1);
    // Set by hand because setBaseScale leaves the target scale alone when the previous camera
    // ended in a special zoom.
    _targetScale = 1;
    _scale = 1;
    _inverseScale = 1;
}

void Camera::zoom(double scale, std::optional<double> ease) {
    if (instance != nullptr) {
        instance->customEase = ease;
    }
    // 1 stands for the base scale: with a base of 0.8, zoom(1) eases to 0.8.
    _targetScale = scale == 1 ? _baseScale : scale;
}

void Camera::setBaseScale(double value) {
    const double old = _baseScale;
    _baseScale = MathUtils::clamp(value, MIN_BASE_SCALE, MAX_BASE_SCALE);
    if (_targetScale == old) {
        zoom(1);
    }
}

bool Camera::checkVisibility(const Body& body, bool whole) {
    // The view port is in screen pixels, bodies in world pixels: at scale 1.25 a left edge of 300
    // becomes 240.
    const double left = viewPort.x * _inverseScale;
    const double right = (viewPort.x + viewPort.width) * _inverseScale;
    const double top = viewPort.y * _inverseScale;
    const double bottom = (viewPort.y + viewPort.height) * _inverseScale;
    if (whole) {
        return body.x > left && body.x + body.width < right && body.y > top && body.y + body.height < bottom;
    }
    return body.x + body.width > left && body.x < right && body.y + body.height > top && body.y < bottom;
}

void Camera::lockToRight(const Entity& unit) {
    if (!unit.body) {
        return;
    }
    const double edge = static_cast<double>(engine::toInt(viewPort.x + viewPort.width - unit.body->width));
    if (unit.body->x < edge) {
        unit.body->x = edge;
    }
}

double Camera::worldScale() const {
    return _world && _world->view ? _world->view->scale() : 1;
}

double Camera::offsetPixelsX() const {
    // At scale 0.8, a shift of 0.25 on an 800 wide view port is 250 world pixels, which show as
    // 200.
    return offsetX * viewPort.width / worldScale();
}

double Camera::offsetPixelsY() const {
    return offsetY * viewPort.height / worldScale();
}

void Camera::snapToTarget() {
    if (!target || !target->body || ignoreTarget || !_world || !_world->body) {
        return;
    }
    Body& world = *_world->body;
    const double half = 0.5;
    world.x = static_cast<double>(
        engine::toInt((-target->body->midX() - offsetPixelsX()) * worldScale() + Game::width * half));
    world.y = static_cast<double>(
        engine::toInt((-target->body->midY() - offsetPixelsY()) * worldScale() + Game::height * half));
}

void Camera::update() {
    // ignoreTarget skips the zoom and the view port too, so both keep their last values.
    if (!target || !target->body || ignoreTarget || !_world || !_world->body) {
        return;
    }
    // A fixed part of the way each frame: the camera eases by frames, not by game time.
    const double ease = customEase.value_or(DEFAULT_EASE);
    const double half = 0.5;
    Body& world = *_world->body;
    const double goalX = (-target->body->midX() - offsetPixelsX()) * _targetScale + Game::width * half;
    const double goalY = (-target->body->midY() - offsetPixelsY()) * _targetScale + Game::height * half;
    if (std::abs(goalX - world.x) > POSITION_TOLERANCE) {
        world.x += (goalX - world.x) * ease;
    }
    if (std::abs(goalY - world.y) > POSITION_TOLERANCE) {
        world.y += (goalY - world.y) * ease;
    }
    if (_scale != _targetScale) {
        if (std::abs(_targetScale - _scale) > SCALE_TOLERANCE) {
            _scale += (_targetScale - _scale) * ease;
        } else {
            // Easing alone narrows the gap without closing it, so the last step is set outright,
            // and the custom ease ends with it.
            _scale = _targetScale;
            customEase.reset();
        }
        _inverseScale = 1 / _scale;
    }
    // Has to come before the bounds, which read the scale back from the view.
    if (_world->view && _world->view->scale() != _scale) {
        _world->view->setScale(_scale);
    }
    if (!ignoreBounds) {
        const double zoom = worldScale();
        // The right edge wins over the left: a world narrower than the screen ends flush with its right side.
        if (world.x > 0) {
            world.x = 0;
        }
        // A world 1000 wide at zoom 0.65 spans 650; on an 800 wide view port x becomes 150.
        if (world.x < viewPort.width - world.width * zoom) {
            world.x = viewPort.width - world.width * zoom;
        }
        if (world.y > 0) {
            world.y = 0;
        }
        if (world.y < viewPort.height - world.height * zoom) {
            world.y = viewPort.height - world.height * zoom;
        }
    }
    viewPort.x = static_cast<double>(engine::toInt(-world.x));
    viewPort.y = static_cast<double>(engine::toInt(-world.y));
}

void Camera::destroy() {
    // A newer camera may have taken over; the instance and bounds are then its own and stay.
    if (instance == this) {
        instance = nullptr;
        // The world's body goes with the match.
        bounds.reset();
    }
    // Passes over Entity::destroy, which would queue releaseReferences; hence the two resets
    // below.
    if (!isDestroyed()) {
        engine::Object::destroy();
    }
    _world.reset();
    target.reset();
}

void Camera::releaseReferences() {
    Entity::releaseReferences();
    _world.reset();
    target.reset();
}

}  // namespace game
