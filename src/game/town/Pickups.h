#pragma once
/// The other pickups: a music note that hops now and then, the lake's magic fish (notes), the butcher's strip of
/// bacon (it heals the hero and his party, all but the meat stacks) and the blacksmith's sack of gold.

#include <memory>

#include "engine/core/Tween.h"
#include "engine/display/Image.h"
#include "game/town/Powerup.h"

namespace game {

/// A picture of the game atlas as a pickup's only look.
class PicturePowerup : public Powerup {
public:
    void create(ViewClass viewClass = nullptr) override;

    std::shared_ptr<engine::Image> image;

protected:
    /// The picture's atlas name, its scale before the world's, and whether it turns about its centre.
    virtual const char* pictureName() const = 0;
    virtual double pictureScale() const { return 1; }
    virtual bool centred() const { return false; }
};

class NotePowerup final : public PicturePowerup {
public:
    /// Game ms between two hops.
    static constexpr double HOP_INTERVAL = 4000;

    explicit NotePowerup(int value = 1, double jumpTime = 0) : value(value), jumpTime(jumpTime) {}
    void update() override;
    /// Adds its notes to the hero's and floats the count.
    void apply() override;
    /// A running hop ends where it lands.
    void destroy() override;

    int value;
    double jumpTime;
    bool isCollected = false;

protected:
    const char* pictureName() const override { return "inGame/musicnote2"; }
    double pictureScale() const override { return 1.35; }

private:
    void hop();
    engine::TweenId _hopTween = 0;
};

class FishPowerup final : public PicturePowerup {
public:
    explicit FishPowerup(int value = 1) : value(value) {}
    void create(ViewClass viewClass = nullptr) override;
    void apply() override;

    int value;

protected:
    const char* pictureName() const override { return "inGame/magicFish"; }
    bool centred() const override { return true; }
};

class BaconPowerup final : public PicturePowerup {
public:
    explicit BaconPowerup(double value = 0.25, bool usePercentage = true)
        : value(value), usePercentage(usePercentage) {}
    void apply() override;

    double value;
    bool usePercentage;

protected:
    const char* pictureName() const override { return "inGame/baconStrip"; }
    bool centred() const override { return true; }
};

class CoinSacPowerup final : public PicturePowerup {
public:
    explicit CoinSacPowerup(int value = 1) : value(value) {}
    /// Its gold, without the gold multiplier.
    void apply() override;

    int value;

protected:
    const char* pictureName() const override { return "inGame/goldSac"; }
};

}  // namespace game
