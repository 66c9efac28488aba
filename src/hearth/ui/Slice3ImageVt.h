#pragma once
/// A panel of any height from three pictures: a top, a middle stretched to fill, and a bottom, whose ends keep
/// their proportions. The seams overlap by a pixel so that no gap shows.

#include <memory>

#include "engine/display/Image.h"
#include "hearth/views/SizableGpuView.h"

namespace hearth {

class Slice3ImageVt final : public SizableGpuView {
public:
    Slice3ImageVt(std::shared_ptr<engine::Texture> top, std::shared_ptr<engine::Texture> middle,
                  std::shared_ptr<engine::Texture> bottom)
        : _textures{std::move(top), std::move(middle), std::move(bottom)} {}
    void init() override;
    void updateLayout() override;

    engine::Image& topImage() const { return *_top; }
    engine::Image& middleImage() const { return *_middle; }
    engine::Image& bottomImage() const { return *_bottom; }

private:
    std::shared_ptr<engine::Texture> _textures[3];
    std::shared_ptr<engine::Image> _top;
    std::shared_ptr<engine::Image> _middle;
    std::shared_ptr<engine::Image> _bottom;
};

}  // namespace hearth
