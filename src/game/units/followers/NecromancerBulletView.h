#pragma once
/// The necromancer's bolt in flight: one dark flame, centred and turned along its flight.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class NecromancerBulletView : public View {
public:
    using View::View;
    void init() override;

protected:
    std::shared_ptr<engine::Image> image;
};

}  // namespace game
