#pragma once
/// The archer's arrow in flight: one picture, centred on the arrow and turned along its flight.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class ArrowView : public View {
public:
    using View::View;
    void init() override;

protected:
    std::shared_ptr<engine::Image> image;
};

}  // namespace game
