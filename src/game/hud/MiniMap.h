#pragma once
/// The campaign's board: a strip map of the town from the fountain at the left to the field's right edge, with
/// the hero, the enemies (bosses and the dangerous kinds marked larger) and the treasure chests, the fountain's
/// picture that cracks as the town is hurt, an alert that lights at each hit, and the town's health bar.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"
#include "game/hud/AbstractScoreboard.h"

namespace game {

class Entity;
class Fountain;
class HitFlasher;
class MiniMapHealthBar;

class MiniMap : public AbstractScoreboard {
public:
    /// After the last hit the alert waits this long, in game ms, before it fades.
    static constexpr double ALERT_HOLD = 2500;
    static constexpr double ALERT_FADE_STEP = 0.05;  // alpha per frame
    /// The developer's wave skip: while it is set (the debug keys' build), a tap on the fountain's icon runs it.
    /// Without it the icon takes no touches.
    static inline std::function<void()> developerSkip;

    explicit MiniMap(int width);
    void init() override;
    void destroy() override;

    void start() override;
    void update(Game* game) override;

    /// The map's x range: the field's left and right edges, 0 and 0 before `start`.
    int minX() const { return _minX; }
    int maxX() const { return _maxX; }
    const engine::Rect& mapBounds() const { return _mapBounds; }
    const engine::Image& alert() const { return *_alert; }
    const engine::Image& fountainIcon() const { return *_fountain; }
    const engine::Image& heroMarker() const { return *_hero; }
    const MiniMapHealthBar& healthBar() const { return *_healthbar; }
    /// The markers of enemies and chests, in the order made.
    std::size_t markerCount() const { return _activeEnemies.size(); }
    const engine::Image* markerOf(const Entity& entity) const;

private:
    struct MarkerData {
        std::weak_ptr<Entity> entity;
        std::shared_ptr<engine::Image> image;
    };

    void onFountainHit(Entity* fountain);
    void onFountainTouched(engine::TouchEvent& event);
    void addMarker(const std::shared_ptr<Entity>& entity, const std::shared_ptr<engine::Texture>& texture);
    void placeMarker(engine::Image& marker, const Entity& entity, double height) const;
    double markerHeight(const Entity& entity) const;

    std::shared_ptr<engine::Image> _alert;
    std::shared_ptr<MiniMapHealthBar> _healthbar;
    std::shared_ptr<engine::Image> _fountain;
    std::shared_ptr<engine::Image> _hero;
    std::shared_ptr<engine::Sprite> _units;
    engine::Rect _mapBounds;
    int _minX = 0;
    int _maxX = 0;
    std::weak_ptr<Fountain> _townFountain;
    double _lastFountainHit = 0;
    std::shared_ptr<HitFlasher> _hitFlasher;
    std::shared_ptr<HitFlasher> _alertFlasher;
    std::shared_ptr<engine::Texture> _markerTexture;
    std::shared_ptr<engine::Texture> _bossTexture;
    std::shared_ptr<engine::Texture> _importantTexture;
    std::shared_ptr<engine::Texture> _treasureTexture;
    std::map<const Entity*, MarkerData> _dataByEntity;
    std::vector<const Entity*> _activeEnemies;
};

}  // namespace game
