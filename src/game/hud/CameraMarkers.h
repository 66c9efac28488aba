#pragma once
/// Pointers at the screen's edge toward what matters off screen: in the campaign the fountain, when enemies the
/// camera does not show stand near it while the hero is away; in survival the followers waiting to join and the
/// bacon. A pointer turns toward its target, glides along the edge as the hero moves, and waits hidden above the
/// target while the camera shows it.

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"

namespace game {

class BaconPowerup;
class Entity;
class Game;

/// One pointer: a dial that turns toward its target and the target's icon on it.
class CameraMarker : public engine::Sprite {
public:
    explicit CameraMarker(std::shared_ptr<Entity> target);
    void init() override;

    /// One frame of the glide toward the aim: a tenth of what remains.
    void update();

    /// The dial's size times the marker's vertical scale.
    double markerWidth() const { return _width * scaleY(); }
    double markerHeight() const { return _height * scaleY(); }
    const engine::Image& dial() const { return *_dial; }

    std::weak_ptr<Entity> target;
    double targetX = 0;
    double targetY = 0;
    double targetRotation = 0;

private:
    std::shared_ptr<Entity> _target;  // only until `init`
    std::shared_ptr<engine::Image> _dial;
    std::shared_ptr<engine::Image> _top;
    double _width = 0;
    double _height = 0;
};

class CameraMarkers : public engine::Object {
public:
    /// Into `root`, the HUD's lowest layer.
    CameraMarkers(engine::DisplayObjectContainer* root, Game* game);
    void init() override;
    void destroy() override;

    /// Marks the entity, once.
    void add(const std::shared_ptr<Entity>& entity);
    void remove(const Entity& entity);
    void update();

    const std::vector<std::shared_ptr<CameraMarker>>& markers() const { return _markers; }
    const CameraMarker* markerOf(const Entity& entity) const;

    /// Where the segment from `e` to `f` crosses the edge from `a` to `b`, if it does.
    static std::optional<engine::Point> intersect(engine::Point a, engine::Point b, engine::Point e, engine::Point f);

private:
    void positionMarker(CameraMarker& marker, engine::Point point, engine::Point hero) const;
    bool isOutOfView(const Entity& target, const Entity& hero) const;
    void onUnitAdded(const std::shared_ptr<class BaseUnit>& unit);
    void onBaconAdded(const std::shared_ptr<BaconPowerup>& bacon);

    engine::DisplayObjectContainer* _root;
    Game* _game;
    std::vector<std::weak_ptr<Entity>> _targets;
    std::vector<std::shared_ptr<CameraMarker>> _markers;
};

}  // namespace game
