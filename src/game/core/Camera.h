#pragma once
/// The match's camera: it moves and scales the world so that its target (the hero, unless a sequence points it
/// elsewhere) sits near the middle of the screen. Each frame it eases the world's place and the zoom a fixed part
/// of the way that remains, keeps the world inside its bounds, and publishes the view port that visibility tests,
/// off-screen markers and enemy placement read. It moves the world entity: the world body's place is the offset
/// of the world's sprite, its size the world's, and the world view's scale the zoom.
///
/// One camera exists per match. It is an entity without components that the match updates itself, once a frame;
/// its class-wide members are those of the running match's camera, and each new camera sets them afresh.

#include <memory>
#include <optional>

#include "engine/render/Geometry.h"
#include "game/core/Entity.h"

namespace game {

class Body;

class Camera : public Entity {
public:
    /// Part of the remaining way covered each frame, whatever the frame's length.
    static constexpr double DEFAULT_EASE = 0.08;
    /// The player's zoom lies within these.
    static constexpr double MIN_BASE_SCALE = 0.65;
    static constexpr double MAX_BASE_SCALE = 1.25;
    /// Nearer than this (in screen pixels) the world stays where it is.
    static constexpr double POSITION_TOLERANCE = 1;
    /// Nearer than this the zoom lands on its target.
    static constexpr double SCALE_TOLERANCE = 0.001;

    /// Follows `target` by moving `world`; becomes the running camera, at the base zoom 1, with the bounds kept.
    Camera(std::shared_ptr<Entity> target, std::shared_ptr<Entity> world);

    /// Zooms the running camera to `scale` (1: the base scale), with its own ease until the zoom lands (none: the
    /// default ease).
    static void zoom(double scale, std::optional<double> ease = std::nullopt);
    /// The zoom in effect and the one being eased toward.
    static double scale() { return _scale; }
    static double targetScale() { return _targetScale; }
    static double inverseScale() { return _inverseScale; }
    static double baseScale() { return _baseScale; }
    /// Clamped to the player's range; a camera at its base zoom follows the change, one in a special zoom keeps it.
    static void setBaseScale(double value);

    /// Whether the body (its own place and size, without a parent) shows in the view port, partly or `whole`.
    static bool checkVisibility(const Body& body, bool whole = false);
    /// Keeps the unit at least at the screen's right edge.
    static void lockToRight(const Entity& unit);

    /// Puts the world at its goal at once, without the bounds or the view port; the next update sees to those.
    void snapToTarget();
    /// One frame of following.
    void update() override;
    /// Stops being the running camera and lets go of the world and the target; it tells no one.
    void destroy() override;
    void releaseReferences() override;

    std::shared_ptr<Entity> world() const { return _world; }
    std::shared_ptr<Entity> target;
    /// Neither follow nor keep the bounds (the escape run moves the world itself).
    bool ignoreTarget = false;
    /// The ease of the zoom in progress, for both place and zoom, until the zoom lands.
    std::optional<double> customEase;

    /// Shift of the followed point from the target's middle, in parts of the view port's width and height; a
    /// positive `offsetX` puts the target left of the screen's centre. They keep their values across matches.
    static inline double offsetX = 0;
    static inline double offsetY = 0;
    /// The world is let out of its bounds; each new camera clears it.
    static inline bool ignoreBounds = false;
    static inline Camera* instance = nullptr;
    /// The visible part of the world's sprite, in screen pixels: its place is the negated world offset, its size
    /// the game's.
    static inline engine::Rect viewPort;
    /// The world's body: the world's size.
    static inline std::shared_ptr<Body> bounds;

private:
    double worldScale() const;
    /// The followed point's shift, in world pixels.
    double offsetPixelsX() const;
    double offsetPixelsY() const;

    static inline double _scale = 1;
    static inline double _targetScale = 1;
    static inline double _inverseScale = 1;
    static inline double _baseScale = 1;

    std::shared_ptr<Entity> _world;
};

}  // namespace game
