#pragma once
/// The dwarf's hammer in flight: one picture, centred on the hammer and spinning as it goes, plain until it strikes
/// a unit and charged from then on.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class DwarfBulletView : public View {
public:
    using View::View;
    void init() override;
    void render() override;
    /// The charged picture, for the rest of the flight.
    void glow();

    bool isGlowing = false;

protected:
    std::shared_ptr<engine::Image> image;
};

}  // namespace game
