#pragma once
/// A beholder's shot: the small one's beam or the big one's barb, centred on the projectile.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class BeholderBulletView : public View {
public:
    using View::View;
    void init() override;

private:
    std::shared_ptr<engine::Image> _image;
};

}  // namespace game
