#pragma once
/// Anything on the screen: a picture, a coloured rectangle, a group of them. It sits in its parent's space at a
/// position, turned about its pivot, scaled (a negative scale mirrors it), and it can be hidden, made
/// transparent or kept from touches. Parents own their children.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/display/RenderState.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Geometry.h"

namespace engine {

class DisplayObjectContainer;
class Filter;
class Painter;
class Stage;
class TouchEvent;
struct ScrollWheelEvent;

class DisplayObject : public Object {
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    double x() const { return _x; }
    double y() const { return _y; }
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    /// In radians, clockwise on the screen.
    double rotation() const { return _rotation; }
    void setX(double value) { set(_x, value); }
    void setY(double value) { set(_y, value); }
    void setPosition(double x, double y) { set(_x, x), set(_y, y); }
    void setPivotX(double value) { set(_pivotX, value); }
    void setPivotY(double value) { set(_pivotY, value); }
    void setPivot(double x, double y) { set(_pivotX, x), set(_pivotY, y); }
    void setScaleX(double value) { set(_scaleX, value); }
    void setScaleY(double value) { set(_scaleY, value); }
    void setScale(double value) { set(_scaleX, value), set(_scaleY, value); }
    void setRotation(double value) { set(_rotation, value); }

    /// Kept as given, above 1 too; clamped to 0..1 only when drawn. An object at 0 still takes touches.
    double alpha() const { return _alpha; }
    void setAlpha(double value) { _alpha = value; }
    bool visible() const { return _visible; }
    void setVisible(bool value) { _visible = value; }
    /// A container that is not touchable hides its children from touches too.
    bool touchable() const { return _touchable; }
    void setTouchable(bool value) { _touchable = value; }
    const std::string& name() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode value) { _blendMode = value; }
    const std::shared_ptr<Filter>& filter() const { return _filter; }
    void setFilter(std::shared_ptr<Filter> value) { _filter = std::move(value); }

    /// The size of the bounds in the parent's space, always positive.
    double width() const;
    double height() const;
    /// Scale so that the bounds in the parent take that size; a mirrored object stays mirrored.
    virtual void setWidth(double value);
    virtual void setHeight(double value);

    /// The bounds in the space of `targetSpace`; in the topmost ancestor's space (the stage's) when null.
    Rect getBounds(const DisplayObject* targetSpace) const;
    /// The bounds, after `toTarget` maps this object's points.
    virtual Rect boundsIn(const Matrix& toTarget) const = 0;

    /// This object's points to its parent's.
    const Matrix& transformationMatrix() const;
    /// This object's points to those of `targetSpace` (the topmost ancestor when null). Throws engine::Error when
    /// the two are not in one tree.
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// The object under a point of this object's space, itself or a descendant, or null. Invisible and
    /// untouchable objects are never hit; transparent ones are.
    virtual DisplayObject* hitTest(Point local);

    DisplayObjectContainer* parent() const { return _parent; }
    /// The stage this object is on, or null.
    Stage* stage() const;
    /// The topmost ancestor below the stage (or the topmost ancestor when off stage).
    DisplayObject* root();
    void removeFromParent();
    std::shared_ptr<DisplayObject> shared() { return std::static_pointer_cast<DisplayObject>(self()); }
    /// This object as a container, or null: without a cast, as every frame walks the whole tree.
    DisplayObjectContainer* asContainer();

    /// Draws the object at `state`, through its filter if it has one.
    void draw(Painter& painter, const RenderState& state);
    /// Draws the object itself at `state`; containers draw their children.
    virtual void render(Painter& painter, const RenderState& state) = 0;

    /// The state of this object when its parent is drawn at `parent`.
    RenderState childState(const RenderState& parent) const;

private:
    friend class DisplayObjectContainer;
    friend class Stage;

    void set(double& field, double value) {
        field = value;
        _matrixDirty = true;
    }

    double _x = 0;
    double _y = 0;
    double _pivotX = 0;
    double _pivotY = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    BlendMode _blendMode = BlendMode::Auto;
    mutable bool _matrixDirty = false;
    // What this object is, set once by the constructors of the container and the stage.
    bool _isContainer = false;
    bool _isStage = false;
    mutable Matrix _matrix;
    DisplayObjectContainer* _parent = nullptr;
    std::shared_ptr<Filter> _filter;
    std::string _name;

    // What drawing reads every frame comes first above, what it never reads last, so that a frame touches as
    // few cache lines of each object as it can.
public:
    /// Each frame, to every object on the stage, with the seconds since the last.
    Signal<double> enterFrame;
    Signal<> added;
    Signal<> removed;
    Signal<> addedToStage;
    Signal<> removedFromStage;
    /// Touches on this object or inside it, passed up from the object they are on; a listener may stop them.
    Signal<TouchEvent&> touched;
    /// The mouse wheel turned over this object or inside it, passed up the same way.
    Signal<ScrollWheelEvent&> wheeled;
};

}  // namespace engine
