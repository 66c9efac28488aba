#pragma once
/// The wizard's bolt in flight: one picture along its flight, sized by the wizard's level alone.

#include "game/projectiles/ShotPictureView.h"

namespace game {

class WizardLightningView : public ShotPictureView {
public:
    using ShotPictureView::ShotPictureView;
    void init() override;
};

}  // namespace game
