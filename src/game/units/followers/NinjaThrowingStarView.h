#pragma once
/// The ninja's star in flight: one picture that spins as it flies.

#include "game/projectiles/ShotPictureView.h"

namespace game {

class NinjaThrowingStarView : public ShotPictureView {
public:
    using ShotPictureView::ShotPictureView;
    void init() override;
    void render() override;
};

}  // namespace game
