#pragma once
/// The town's own life at its edges: the lake with its fish and the fisherman on the jetty, the forest along the
/// right edge whose crowns hide whoever walks under them, the butcher who keeps glancing at his pig, and the
/// blacksmith at his forge. While the town's friends upgrade is bought, the three townsfolk now and then drop a
/// gift for the hero: a magic fish of notes, a strip of bacon that heals the party, a sack of gold.

#include <memory>

#include "engine/core/Tween.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/render/Geometry.h"
#include "game/core/Entity.h"
#include "spriter/SpriterClip.h"

namespace game {

class EyeBlinker;
class Powerup;
class PowerupTimer;

/// A townsperson's gift drops on a timer; each keeps at most one lying about.
class Townsperson : public Entity {
public:
    /// The gift's spot in the world, whole pixels.
    virtual engine::Point dropPoint() const = 0;
    /// Builds the gift; none when the upgrade is not bought.
    virtual std::shared_ptr<Powerup> makeDrop() const = 0;
    void destroy() override;

    std::shared_ptr<PowerupTimer> powerupTimer;

protected:
    /// The drop timer at the friends upgrade's interval.
    void startDrops();
    void addPowerup();
    /// The townsfolk are out only while the friends upgrade is bought.
    static bool friendsAround();
};

class Lake final : public Townsperson {
public:
    /// The lake's pictures are drawn at this share of the world scale.
    static constexpr double PICTURE_SCALE = 100.0 / 81.0;

    /// The fisherman sits on `friendsLayer`, apart from the lake's sprite.
    explicit Lake(engine::DisplayObjectContainer* friendsLayer) : _friendsLayer(friendsLayer) {}
    void create(ViewClass viewClass = nullptr) override;
    void update() override;
    void destroy() override;
    engine::Point dropPoint() const override;
    std::shared_ptr<Powerup> makeDrop() const override;

    /// The fish surfaces, seen through the water.
    void startFish();
    /// The fish swims somewhere else, and on the way jumps or surfaces.
    void tweenFish();
    void jumpFish();

    std::shared_ptr<engine::Image> lakeTop;
    std::shared_ptr<engine::Image> lakeBottom;
    std::shared_ptr<spriter::SpriterClip> fish;
    engine::TweenId fishTween = 0;
    std::shared_ptr<spriter::SpriterClip> fisher;

private:
    void onJumpComplete(spriter::SpriterClip& clip);
    engine::DisplayObjectContainer* _friendsLayer;
    engine::Point _fishTarget;
};

class Forest final : public Entity {
public:
    /// Each forest picture's scale inside the sprite.
    static constexpr double COUNTER_SCALE = 0.9;

    /// The crowns go on `topLayer`, over the units.
    explicit Forest(engine::DisplayObjectContainer* topLayer) : topLayer(topLayer) {}
    void create(ViewClass viewClass = nullptr) override;
    void update() override;
    /// Draws the upper halves of two forest pictures again over the units; once the forest stands in its place.
    void addTreeTops();

    std::shared_ptr<engine::Image> middle1;
    std::shared_ptr<engine::Image> middle2;
    std::shared_ptr<engine::Image> bottom1;
    std::shared_ptr<engine::Image> bottom2;
    std::shared_ptr<engine::Image> middle1Top;
    std::shared_ptr<engine::Image> bottom1Top;
    engine::DisplayObjectContainer* topLayer;
};

class Butcher final : public Townsperson {
public:
    void create(ViewClass viewClass = nullptr) override;
    void update() override;
    void destroy() override;
    engine::Point dropPoint() const override;
    std::shared_ptr<Powerup> makeDrop() const override;

    std::shared_ptr<spriter::SpriterClip> pig;
    std::shared_ptr<spriter::SpriterClip> butcher;
    std::shared_ptr<EyeBlinker> pigBlinker;
    std::shared_ptr<EyeBlinker> butcherBlinker;
    double nextPigLook = 0;
    bool pigLooking = false;

private:
    void lookAtPig();
    void onLookComplete(spriter::SpriterClip& clip);
};

class Blacksmith final : public Townsperson {
public:
    void create(ViewClass viewClass = nullptr) override;
    void update() override;
    engine::Point dropPoint() const override;
    std::shared_ptr<Powerup> makeDrop() const override;
    /// The sack's gold for the time of day: 50 in the morning up to 200 at night.
    static int sackValue();

    std::shared_ptr<spriter::SpriterClip> smithy;
};

}  // namespace game
