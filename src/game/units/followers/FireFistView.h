#pragma once
/// The brawler's fire fist in flight: one burning hand, centred and turned along its flight. Its weapon grows it
/// with the brawler's level when it is thrown.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class FireFistView : public View {
public:
    using View::View;
    void init() override;

protected:
    std::shared_ptr<engine::Image> image;
};

}  // namespace game
