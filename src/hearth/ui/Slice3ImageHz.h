#pragma once
/// A bar of any width from three pictures: a left end, a middle stretched to fill, and a right end, whose ends
/// keep their proportions. The shop swaps its pictures between the normal and the disabled look.

#include <memory>

#include "engine/display/Image.h"
#include "hearth/views/SizableGpuView.h"

namespace hearth {

class Slice3ImageHz final : public SizableGpuView {
public:
    Slice3ImageHz(std::shared_ptr<engine::Texture> left, std::shared_ptr<engine::Texture> middle,
                  std::shared_ptr<engine::Texture> right)
        : _textures{std::move(left), std::move(middle), std::move(right)} {}
    void init() override;
    void updateLayout() override;

    /// New pictures in place: the images keep their sizes and places until the next layout fits them.
    void setTextures(std::shared_ptr<engine::Texture> left, std::shared_ptr<engine::Texture> middle,
                     std::shared_ptr<engine::Texture> right);

    engine::Image& leftImage() const { return *_left; }
    engine::Image& middleImage() const { return *_middle; }
    engine::Image& rightImage() const { return *_right; }

private:
    std::shared_ptr<engine::Texture> _textures[3];
    std::shared_ptr<engine::Image> _left;
    std::shared_ptr<engine::Image> _middle;
    std::shared_ptr<engine::Image> _right;
};

}  // namespace hearth
