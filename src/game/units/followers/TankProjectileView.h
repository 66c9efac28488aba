#pragma once
/// A shot the tank's shield turned back: one picture that spins as it flies.

#include "game/projectiles/ShotPictureView.h"

namespace game {

class TankProjectileView : public ShotPictureView {
public:
    using ShotPictureView::ShotPictureView;
    void init() override;
    void render() override;
};

}  // namespace game
