#pragma once
/// How a unit looks in the match: the hero, a follower, an enemy, a boss, the town pet or the town drunk. Inside
/// the unit's sprite it shows a skeletal clip played by animation name, the unit's health bar, an optional shadow
/// on the ground, a red flash when the unit is hit and, over a guest who is still locked up, a cage.
///
/// A kind's view builds its clip in `init`, starts "idle", places the clip, shadow and bar, sets its size and may
/// set its attack delays, playback speed or muzzle. The clip art faces left: while the view faces right the clip
/// is mirrored. A plain unit view has no clip; it is the default view of a unit and serves units drawn otherwise.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"
#include "game/core/View.h"
#include "spriter/SpriterClip.h"

namespace game {

class BaseUnit;
class HealthBar;
class HitFlasher;

class BaseUnitView : public View {
public:
    /// Clip ms into an attack at which the shot leaves, unless a kind sets its own.
    static constexpr int ATTACK_ANIM_DELAY = 300;
    /// The health bar's own scale for every unit but the hero.
    static constexpr double SMALL_HEALTH_SCALE = 0.75;
    /// The tint of a hit.
    static constexpr std::uint32_t HIT_COLOR = 0xFF0000;
    static constexpr std::uint32_t NO_TINT = 0xFFFFFF;
    static constexpr const char* CAGE = "inGame/unitCage";

    explicit BaseUnitView(Entity* entity);
    /// The sprite, the health bar and its listeners, the shadow and the flasher; kinds add their clip after the
    /// base part.
    void init() override;
    /// A clip made by `init` keeps its piece images across animations; the effects layer is made.
    void ready() override;

    /// The clip's piece images, front to back (what a body explosion throws); none without a clip.
    std::vector<std::shared_ptr<engine::DisplayObject>> getPieces() const;
    /// The bar at 0.6 of the body's width (in the view's own units), centred on half its height above the top.
    virtual void positionHealthBar();
    /// The effects layer in the sprite, at half the bar's width.
    void positionEffectsLayer();

    /// The muzzle, from the body's top-left corner; none is the body's centre.
    virtual std::optional<engine::Point> attackPoint() const { return _attackPoint; }
    void setAttackPoint(std::optional<engine::Point> value) { _attackPoint = value; }
    /// The animation last started through `playAnimation`.
    const std::string& currentAnimation() const { return _currentAnimation; }

    /// The unit's size from `characterWidth` and `characterHeight` in full-resolution art pixels, whole pixels.
    int width() const override;
    int height() const override;

    /// The view at `factor` times the world's scale, the bar growing with it.
    void setCustomScale(double factor);
    void removeHealthBar();
    /// The unit was hurt, healed or died: the bar shows its health and jumps.
    void onUnitHit(Entity* entity);
    /// The sprite to the body, the bar's jump shrinks, and the clip advances.
    void render() override;
    /// Flips the clip to the facing and advances it by the frame's game time.
    virtual void renderSpriter();
    /// Fades the bar in or out.
    void showHealthbar(bool value);
    bool hasAnimation(const std::string& name) const;
    /// Starts `name` at `startPos` ms when forced, when another animation runs or when the clip has stopped; the
    /// speed (times the unit's slow factor and the view's own pace) applies in any case. Whether it loops is the
    /// clip's. A name the clip lacks leaves the running animation on.
    virtual void playAnimation(const std::string& name, double speed = 1, bool loop = true, int startPos = 0,
                               bool force = false);
    void stopAnimation();
    /// Eyes open and shut; only views with eyes that blink do anything.
    virtual void unblink() {}
    virtual void blink() {}
    /// The flash of a hit; a flash that runs already goes on alone.
    virtual void blinkRed();
    /// The whole clip red, or back to its own colours; pieces made later too.
    void enableHitColor(bool value);
    void destroy() override;
    void hideShadow();
    /// Shows the cage over a guest still locked up, or opens it.
    virtual void lockCage(bool lock);

    /// The unit, while the view serves it.
    BaseUnit* unit() const { return _unit; }

    std::shared_ptr<engine::Sprite> layer;
    std::shared_ptr<engine::Sprite> effectLayer;
    std::shared_ptr<spriter::SpriterClip> spriter;
    std::shared_ptr<HealthBar> healthBar;
    std::shared_ptr<HitFlasher> hitFlasher;
    std::shared_ptr<engine::Image> shadow;
    int attackAnimDelay = ATTACK_ANIM_DELAY;
    int attack2AnimDelay = ATTACK_ANIM_DELAY;
    /// Each unit's own pace on every animation, drawn once.
    double basePlaybackSpeed = 1;
    double smallHealthScale = 1;
    int characterWidth = 0;
    int characterHeight = 0;
    /// On the clip's clock: the hero's speed buff for followers.
    double speedBoost = 1;
    bool isCageLocked = false;
    std::shared_ptr<engine::Image> cageImage;

protected:
    /// The unit's slow factor now (1 without a unit).
    double unitSlowFactor() const;
    /// Whether the unit is the hero, whose bar keeps its own size.
    bool isHero() const;

    std::string _currentAnimation;
    std::optional<engine::Point> _attackPoint;

private:
    BaseUnit* _unit;
};

}  // namespace game
