#pragma once
/// The necromancer's bolt in flight: one dark flame, centred and turned along its flight.

#include "game/projectiles/ShotPictureView.h"

namespace game {

class NecromancerBulletView : public ShotPictureView {
public:
    using ShotPictureView::ShotPictureView;
    void init() override;
};

}  // namespace game
