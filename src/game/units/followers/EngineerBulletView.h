#pragma once
/// The engineer's wrench in flight: one picture, centred on the wrench and spinning as it goes.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class EngineerBulletView : public View {
public:
    using View::View;
    void init() override;
    void render() override;

protected:
    std::shared_ptr<engine::Image> image;
};

}  // namespace game
