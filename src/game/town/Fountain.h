#pragma once
/// The fountain is the town's heart, and its gem the town's health: enemies walk to it and shoot at it, and when its
/// hits run out the gem bursts and the campaign is lost. The gem bobs over a stone basin of splashing water, and
/// cracks further as the town's health falls.
///
/// Its view draws the basin and the water on the town's bottom layer, below everything that walks, and the gem
/// with its glow in its own sprite, which hides off camera while the basin stays.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "game/core/View.h"
#include "game/town/Building.h"

namespace game {

class BodyExploder;

class FountainView : public View {
public:
    /// The fountain's nominal size before the view scale, in high-definition pixels.
    static constexpr int NOMINAL_WIDTH = 900;
    static constexpr int NOMINAL_HEIGHT = 1200;
    /// How far the gem bobs each frame factor, in the sprite's pixels.
    static constexpr double FLOAT_SPEED = 0.25;
    /// Game ms each frame of the water shows.
    static constexpr double WATER_FRAME_TIME = 100;

    using View::View;
    void init() override;

    /// The nominal size times the texture scale, before the view scale.
    int width() const override;
    int height() const override;
    double gemHeight() const;

    /// Places the basin and the water in the world from the body, and the gem and glow in the sprite.
    void updateLayout();
    /// Tints the gem red, or back.
    void flash(bool on);
    /// The water's next frame when due, the gem's bob (or its burst), then the sprite to the body.
    void render() override;
    /// The gem swells and bursts into pieces and shards; the screen shakes.
    void explode();
    /// The gem and glow only; the basin and the water stay.
    void setVisible(bool value) override;
    /// Shows the gem of that damage level (0 to 3).
    void setDamageLevel(int level);
    int damageLevel() const { return _damageLevel; }
    void destroy() override;

    std::shared_ptr<engine::Image> base;
    std::shared_ptr<engine::Image> water;
    std::shared_ptr<engine::Image> glow;
    std::shared_ptr<engine::Image> gem;
    std::vector<std::string> waterTextures;
    int currentWaterIndex = 0;
    double nextWaterTime = 0;
    std::vector<std::shared_ptr<engine::Texture>> damageTextures;
    bool floatDown = false;
    double floatYTop = 0;
    double floatYBottom = 0;
    bool isExploding = false;
    std::shared_ptr<engine::Sprite> explodeLayer;
    std::shared_ptr<BodyExploder> gemExploder;
    std::shared_ptr<BodyExploder> shardExploder;

private:
    void burst();
    int _damageLevel = 0;
};

class Fountain : public Building {
public:
    Fountain() = default;

    void create(ViewClass viewClass = nullptr) override;
    /// The building's hit, then the gem's crack follows the health left; a projectile leaves a splat of gem.
    bool hit(double value, Entity* attacker = nullptr, Bullet* bullet = nullptr) override;
    bool isDead() const override;
    /// Moves the fountain down to `y` and lays its view out again.
    void setY(double y);
    /// The damage level for the share of health left: above 0.8 is 0, above 0.5 is 1, above 0.2 is 2, else 3.
    static int damageLevelFor(double percentFull);

    std::shared_ptr<FountainView> fountainView;

private:
    /// Once: the camera turns to the fountain, whose gem bursts 250 ms of game time later.
    void onDied(Entity* entity);
    void explode();
    bool _hasDied = false;
};

}  // namespace game
