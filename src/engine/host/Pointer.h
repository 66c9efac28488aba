#pragma once
/// How the stage sits in the window. The mouse is touch 0: it hovers while no button is held, and a held left button
/// makes it begin, move and end like a finger. Fingers get ids from 1.

#include <algorithm>

#include "engine/display/touch/PointerEvent.h"
#include "engine/render/Geometry.h"

namespace engine {

/// How the stage sits in the window: scaled to fit whole, centred, with bars on the sides that are left over.
/// Window sizes are in the desktop's points; the drawable is in pixels, larger on high-density displays.
struct Letterbox {
    double stageWidth = 1;
    double stageHeight = 1;
    double windowWidth = 1;
    double windowHeight = 1;
    double drawableWidth = 1;
    double drawableHeight = 1;

    /// Window points per stage unit.
    double scale() const { return std::min(windowWidth / stageWidth, windowHeight / stageHeight); }
    double offsetX() const { return (windowWidth - stageWidth * scale()) / 2; }
    double offsetY() const { return (windowHeight - stageHeight * scale()) / 2; }
    double pixelsPerPoint() const { return drawableWidth / windowWidth; }

    double stageX(double windowX) const { return (windowX - offsetX()) / scale(); }
    double stageY(double windowY) const { return (windowY - offsetY()) / scale(); }
    double windowX(double stageX) const { return offsetX() + stageX * scale(); }
    double windowY(double stageY) const { return offsetY() + stageY * scale(); }

    /// The stage's rectangle in drawable pixels, with y from the top.
    Rect viewport() const {
        const double ratio = pixelsPerPoint();
        return {offsetX() * ratio, offsetY() * ratio, stageWidth * scale() * ratio, stageHeight * scale() * ratio};
    }
};

}  // namespace engine
