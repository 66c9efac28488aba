#pragma once
/// A turret's shell in flight: it swells to twice its size as it leaves the barrel, turned along its flight. Its
/// hit box keeps the size it had at the muzzle.

#include "game/projectiles/ShotPictureView.h"

namespace game {

class EngineerTurretBulletView : public ShotPictureView {
public:
    using ShotPictureView::ShotPictureView;
    void init() override;
    void render() override;
};

}  // namespace game
