#pragma once
/// The offer, back in the shop after a match, to support the game by watching a short video: a metal panel with a
/// title, a line and a Watch Ad button, and the town's pet asking for food in the corner. It closes itself when
/// the video ends, or at once when no video is ready after all.

#include <memory>

#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/display/Image.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/ui/StrokedButton.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class SupportGameView final : public hearth::SizableGpuView {
public:
    static constexpr double UNDERLAY_ALPHA = 0.75;
    static constexpr engine::Ms UNDERLAY_FADE{1000};
    static constexpr engine::Ms PANEL_DROP{700};
    static constexpr engine::Ms PANEL_DELAY{500};
    static constexpr engine::Ms PET_RISE{1000};
    static constexpr engine::Ms PET_DELAY{2000};

    void init() override;
    void destroy() override;
    void updateLayout() override;
    void transitionIn() override;

    /// The view took itself off the stage.
    engine::Signal<> closed;

    void onWatchAdClicked();
    const std::shared_ptr<hearth::StrokedButton>& watchAdButton() const { return _watchAdButton; }

private:
    void remove();
    double panelHeight() const;

    std::shared_ptr<hearth::GpuButton> _underlay;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::NineSliceImage> _layerBg;
    std::shared_ptr<engine::Sprite> _textLayer;
    std::shared_ptr<engine::Image> _dirividPrompt;
    std::shared_ptr<engine::Image> _titleText1;
    std::shared_ptr<engine::TextField> _subTitleText1;
    std::shared_ptr<hearth::StrokedButton> _watchAdButton;
};

}  // namespace screens
