#pragma once
/// A shot the tank's shield turned back: one picture that spins as it flies.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class TankProjectileView : public View {
public:
    using View::View;
    void init() override;
    void render() override;

protected:
    std::shared_ptr<engine::Image> image;
};

}  // namespace game
