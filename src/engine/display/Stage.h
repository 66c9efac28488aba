#pragma once
/// The top of the display tree: the screen in points, a scale from points to pixels, and a background colour.
/// It holds the main root and, drawn above it, a second root for overlays. Every frame it sends `enterFrame` to
/// everything on it, then draws.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace engine {

class Painter;

class Stage : public DisplayObjectContainer {
public:
    /// In points.
    Stage(double width, double height);
    void init() override;

    double stageWidth() const { return _width; }
    double stageHeight() const { return _height; }
    void setSize(double width, double height);
    /// Pixels per point.
    double contentScale() const { return _contentScale; }
    void setContentScale(double value) { _contentScale = value; }
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb) { _color = rgb; }

    Sprite& mainRoot() const { return *_main; }
    Sprite& overlayRoot() const { return *_overlay; }

    /// Sends `enterFrame` to every object on the stage that listens, walking the tree as it was when the frame
    /// began; an object taken off the stage by an earlier listener gets nothing.
    void advanceFrame(double seconds);
    /// Clears the screen to the background colour and draws the tree.
    void render(Painter& painter);
    using DisplayObjectContainer::render;

    /// The stage itself where no child is hit within its area.
    DisplayObject* hitTest(Point local) override;

private:
    void gather(DisplayObject& object);

    double _width;
    double _height;
    double _contentScale = 1;
    std::uint32_t _color = 0x000000;
    std::shared_ptr<Sprite> _main;
    std::shared_ptr<Sprite> _overlay;
    std::vector<std::shared_ptr<DisplayObject>> _listening;
};

}  // namespace engine
