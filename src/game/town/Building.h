#pragma once
/// A building of the town: an entity with one picture, which flashes red when an enemy's shot lands on it and hides
/// while it is off camera. The guild halls and the fountain are buildings.

#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "game/core/Entity.h"

namespace game {

class HitFlasher;

class Building : public Entity {
public:
    /// Hits a building takes before it falls.
    static constexpr int BUILDING_HITS = 40;

    /// The picture is looked up at once by its atlas name; none for a building that draws itself.
    explicit Building(const std::string& textureName = "");

    void create(ViewClass viewClass = nullptr) override;
    /// The base frame, then the view shows only while the body is on camera.
    void update() override;
    /// Flashes, then takes the damage through the health.
    bool hit(double value, Entity* attacker = nullptr, Bullet* bullet = nullptr) override;
    void destroy() override;

    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<engine::Image> image;
    std::shared_ptr<HitFlasher> hitFlasher;

    /// A building's fall changes nothing by itself; the fountain's is heard by the match.
    void onBuildingDestroyed(Entity* building);
};

}  // namespace game
