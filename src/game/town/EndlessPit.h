#pragma once
/// A pool of lava on the escape road. The hero dies when his feet touch it, but its rocky rim is safe to tread:
/// its body, the part that burns, is its picture less a margin on every side. Lava bubbles in it on the stronger
/// devices, and some pits hold a goblin or an imp on a platform that bobs up and down.

#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "game/core/Entity.h"
#include "game/effects/ImageClip.h"

namespace game {

class BaseUnit;

class EndlessPit final : public Entity {
public:
    /// Frames a second of the bubbles.
    static constexpr double BUBBLE_FPS = 6;

    /// A pit of one of the `PitTypes` shapes.
    explicit EndlessPit(std::string type) : type(std::move(type)) {}
    void create(ViewClass viewClass = nullptr) override;
    /// The bubbles, and the platform with its enemy bobbing.
    void update() override;
    void releaseReferences() override;

    /// Puts a platform in the pit and the enemy on it.
    void addEnemy(const std::shared_ptr<BaseUnit>& unit);

    std::string type;
    std::shared_ptr<engine::Image> pitImage;
    std::shared_ptr<engine::Image> platformImage;
    std::shared_ptr<BaseUnit> enemy;
    double minPlatformY = 0;
    double maxPlatformY = 0;
    /// -1 while the platform rises, 1 while it sinks.
    int platformDir = -1;
    double platformVy = 0;
    std::shared_ptr<ImageClip> bubbles;
    std::shared_ptr<ImageClip> bubbles1;
    /// The rim in whole pixels of the unscaled picture.
    int marginAcross = 0;
    int marginDown = 0;

private:
    std::shared_ptr<ImageClip> makeBubbles(const std::string& prefix, double scale, int inset);
};

}  // namespace game
