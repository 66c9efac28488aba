#pragma once
/// The archer's arrow in flight: one picture, centred on the arrow and turned along its flight.

#include "game/projectiles/ShotPictureView.h"

namespace game {

class ArrowView : public ShotPictureView {
public:
    using ShotPictureView::ShotPictureView;
    void init() override;
};

}  // namespace game
