#pragma once
/// A tear of the meat stack in flight: the larger the more hurt its shooter was when it wept it, and a heavier tear
/// once the shooter is badly hurt. Its body takes the picture's size, so a larger tear is also easier to land.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class VuzeDarivTearsView : public View {
public:
    using View::View;
    /// Reads its shooter's health as it is made.
    void init() override;

protected:
    std::shared_ptr<engine::Image> image;
};

}  // namespace game
