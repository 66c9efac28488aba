#pragma once
/// A skeleton's bone, spinning end over end on its way out and back. It is measured as a square, its height both
/// ways, so its hit box does not change with the turn it was thrown at.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class SkeletonBulletView : public View {
public:
    using View::View;
    void init() override;
    void render() override;
    int width() const override { return height(); }

private:
    std::shared_ptr<engine::Image> _image;
    double _spin = 0;
};

}  // namespace game
