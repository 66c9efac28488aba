#pragma once
/// The storm knight's thrown sword: one picture, centred, spinning as it flies from foe to foe.

#include "game/projectiles/ShotPictureView.h"

namespace game {

class StormKnightSwordBulletView : public ShotPictureView {
public:
    using ShotPictureView::ShotPictureView;
    void init() override;
    void render() override;
};

}  // namespace game
