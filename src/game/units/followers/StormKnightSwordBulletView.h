#pragma once
/// The storm knight's thrown sword: one picture, centred, spinning as it flies from foe to foe.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class StormKnightSwordBulletView : public View {
public:
    using View::View;
    void init() override;
    void render() override;

protected:
    std::shared_ptr<engine::Image> image;
};

}  // namespace game
