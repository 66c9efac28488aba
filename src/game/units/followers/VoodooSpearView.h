#pragma once
/// The voodoo's spear in flight: one picture, centred and turned along its flight.

#include "game/projectiles/ShotPictureView.h"

namespace game {

class VoodooSpearView : public ShotPictureView {
public:
    using ShotPictureView::ShotPictureView;
    void init() override;
};

}  // namespace game
