#pragma once
/// The town's pet in the corner of a lost match on the phones, under a pulsing speech bubble: a tap opens the
/// system's share sheet with the match's result, as often as the player likes.

#include <memory>

#include "engine/core/Time.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "hearth/ui/SpriteButton.h"
#include "hearth/views/SizableGpuView.h"

namespace game {

class VedazovozView final : public hearth::SizableGpuView {
public:
    static constexpr double PULSE_SCALE = 1.1;
    static constexpr engine::Ms PULSE{1000};

    void init() override;
    void destroy() override;
    void updateLayout() override;

    void onTapped();
    /// The strip runs across this width, the screen's.
    void setScreenWidth(double width) { _screenWidth = width; }
    const std::shared_ptr<hearth::SpriteButton>& button() const { return _button; }
    /// From the view's top to the pet's bottom, once laid out.
    double contentHeight() const { return _contentHeight; }

private:
    std::shared_ptr<engine::Quad> _strip;
    std::shared_ptr<engine::Sprite> _content;
    std::shared_ptr<engine::Image> _bubble;
    std::shared_ptr<engine::Image> _pet;
    std::shared_ptr<hearth::SpriteButton> _button;
    double _screenWidth = 0;
    double _bubbleScale = 0;
    double _contentHeight = 0;
    bool _pulsing = false;
};

}  // namespace game
