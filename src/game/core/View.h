#pragma once
/// How an entity shows: it puts the entity's sprite where its body is at every render, with the view's opacity and
/// scale. It is the view of every small entity and the base of the unit and projectile views.

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/display/Image.h"
#include "game/core/ViewSprite.h"

namespace game {

class Entity;
class Body;

class View : public engine::Object {
public:
    /// The entity owns its view and the view never acts for it after its end, so the pointer is plain.
    explicit View(Entity* entity) : entity(entity) {}

    virtual bool visible() const { return _visible; }
    /// Shows or hides the sprite when that changes something; the view has its sprite by then.
    virtual void setVisible(bool value);
    virtual double scale() const { return _scale; }
    virtual void setScale(double value);
    /// The sprite's size now, in whole pixels.
    virtual int width() const;
    virtual int height() const;
    /// The sprite to the body's place (centred views: to its centre, turned by its heading), then opacity and
    /// scale.
    virtual void render();
    /// Opaque, unscaled, facing left, rendered.
    virtual void reset();
    void destroy() override { engine::Object::destroy(); }
    virtual void onBodyCreated(const std::shared_ptr<Body>& body) { this->body = body; }
    virtual bool faceRight() const { return _faceRight; }
    virtual void setFaceRight(bool value) { _faceRight = value; }
    /// A sprite that knows this view's entity; subclasses build theirs with it in `init`.
    std::shared_ptr<ViewSprite> makeSprite() const;
    /// A picture of the scene's atlas pivoted on its middle, for views that show one turned by the heading (shots,
    /// fists). With `addTo` it goes into the sprite.
    static std::shared_ptr<engine::Image> centredPicture(const std::string& texture, ViewSprite* addTo = nullptr);
    /// A view that carries a particle emitter (a fire projectile's trail) hands it to the particle service here
    /// and forgets it; the projectile calls this when it is retired.
    virtual void releaseEmitter() {}

    Entity* entity;
    std::shared_ptr<ViewSprite> sprite;
    double alpha = 1;
    bool isCentered = false;
    std::shared_ptr<Body> body;

private:
    double _scale = 1;
    bool _faceRight = false;
    bool _visible = true;
};

/// The view class that an entity is built with (a projectile's, a unit's): `viewOf<ArrowView>`.
using ViewClass = std::shared_ptr<View> (*)(Entity* entity);

template <class V>
std::shared_ptr<View> viewOf(Entity* entity) {
    return engine::make<V>(entity);
}

}  // namespace game
