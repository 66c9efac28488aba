#pragma once
/// The brawler's fire fist in flight: one burning hand, centred and turned along its flight. Its weapon grows it
/// with the brawler's level when it is thrown.

#include "game/projectiles/ShotPictureView.h"

namespace game {

class FireFistView : public ShotPictureView {
public:
    using ShotPictureView::ShotPictureView;
    void init() override;
};

}  // namespace game
