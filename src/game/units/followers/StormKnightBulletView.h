#pragma once
/// The storm knight's bolt in flight: one crackling picture, centred and turned along its flight.

#include "game/projectiles/ShotPictureView.h"

namespace game {

class StormKnightBulletView : public ShotPictureView {
public:
    using ShotPictureView::ShotPictureView;
    void init() override;
};

}  // namespace game
