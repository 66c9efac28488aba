#pragma once
/// Dreadback's three shots in flight: the burst's slug, the rocket and the sniper's streak. Each is one picture
/// centred on the shot and turned along its flight, drawn half as large again as the world.

#include "game/projectiles/ShotPictureView.h"

namespace game {

/// What the three share: the picture, mirrored, and the size.
class DreadbackBulletView : public ShotPictureView {
public:
    using ShotPictureView::ShotPictureView;

protected:
    void showMirrored(const char* texture);
};

class DreadbackMachineGunBullet final : public DreadbackBulletView {
public:
    using DreadbackBulletView::DreadbackBulletView;
    void init() override;
};

class DreadbackRocketBullet final : public DreadbackBulletView {
public:
    using DreadbackBulletView::DreadbackBulletView;
    void init() override;
};

class DreadbackSniperBullet final : public DreadbackBulletView {
public:
    using DreadbackBulletView::DreadbackBulletView;
    void init() override;
};

}  // namespace game
