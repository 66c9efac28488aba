#pragma once
/// Rex's bomb as it shows: the bomb, and once it has landed, its shadow on the ground.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class BombBulletView : public View {
public:
    static constexpr const char* BOMB = "rex/Rex_projectile-bomb";

    using View::View;
    void init() override;
    bool shadowVisible() const;
    void setShadowVisible(bool value);

    std::shared_ptr<engine::Image> image;
    std::shared_ptr<engine::Image> shadow;
};

}  // namespace game
