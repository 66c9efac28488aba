#pragma once
/// Rex's egg as it shows: an egg that wobbles all its life, standing on its shadow once it has landed.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class EggBulletView : public View {
public:
    static constexpr const char* EGG = "rex/Rex_projectile-egg";

    using View::View;
    void init() override;
    /// The wobble, and the shadow once the egg is down.
    void render() override;

    std::shared_ptr<engine::Image> image;
    std::shared_ptr<engine::Image> shadow;

private:
    double _age = 0;  // wall ms
};

}  // namespace game
