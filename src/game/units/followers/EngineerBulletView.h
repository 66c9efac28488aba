#pragma once
/// The engineer's wrench in flight: one picture, centred on the wrench and spinning as it goes.

#include "game/projectiles/ShotPictureView.h"

namespace game {

class EngineerBulletView : public ShotPictureView {
public:
    using ShotPictureView::ShotPictureView;
    void init() override;
    void render() override;
};

}  // namespace game
