#pragma once
/// The storm knight's bolt in flight: one crackling picture, centred and turned along its flight.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class StormKnightBulletView : public View {
public:
    using View::View;
    void init() override;

protected:
    std::shared_ptr<engine::Image> image;
};

}  // namespace game
