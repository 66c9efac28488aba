#pragma once
/// The congratulations that a save slot sees once, in the shop after its campaign's last wave is won: a framed
/// panel with the bard's portrait and four lines, which drops in from above and leaves at a press of the panel.
/// Taps beside the panel do nothing. The shop records that it has been seen.

#include <memory>

#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/display/Image.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Sprite.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/ui/SpriteButton.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class EndGameDialog final : public hearth::SizableGpuView {
public:
    static constexpr double UNDERLAY_ALPHA = 0.75;
    static constexpr engine::Ms UNDERLAY_DELAY{500};
    static constexpr engine::Ms UNDERLAY_FADE{500};
    static constexpr engine::Ms DROP_DELAY{1000};
    static constexpr engine::Ms DROP{1000};
    static constexpr engine::Ms LINES_DELAY{2500};
    static constexpr engine::Ms LINES_FADE{1000};

    void init() override;
    void destroy() override;
    void updateLayout() override;
    void transitionIn() override;

    /// The player has dismissed the dialog; the panel is still leaving.
    engine::Signal<> closed;

    const std::shared_ptr<hearth::SpriteButton>& panelButton() const { return _spriteButton; }
    const std::shared_ptr<hearth::GpuButton>& underlay() const { return _underlay; }

private:
    void close();
    void makeTexts();
    double restingY() const;

    std::shared_ptr<hearth::GpuButton> _underlay;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::NineSliceImage> _frame;
    std::shared_ptr<engine::Image> _davu;
    std::shared_ptr<engine::Image> _bottomTitleBg;
    std::shared_ptr<engine::Image> _titleText;
    std::shared_ptr<engine::Image> _titleText2;
    std::shared_ptr<engine::Image> _titleText3;
    std::shared_ptr<engine::DisplayObject> _bottomText;
    std::shared_ptr<hearth::SpriteButton> _spriteButton;
    bool _closing = false;
};

}  // namespace screens
