#pragma once
/// The dwarf's hammer in flight: one picture, centred on the hammer and spinning as it goes, plain until it strikes
/// a unit and charged from then on.

#include "game/projectiles/ShotPictureView.h"

namespace game {

class DwarfBulletView : public ShotPictureView {
public:
    using ShotPictureView::ShotPictureView;
    void init() override;
    void render() override;
    /// The charged picture, for the rest of the flight.
    void glow();

    bool isGlowing = false;
};

}  // namespace game
