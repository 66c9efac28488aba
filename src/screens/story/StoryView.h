#pragma once
/// The comic that comes before the first match of a new normal slot: six slides over a dark backdrop with Skip
/// and Next; after the last slide a wide button starts play. However the story ends, the screen fades to black
/// and `completed` follows once; the match screen then starts the match.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/ui/StrokedButton.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/story/BaseStorySlide.h"

namespace screens {

class StoryView final : public hearth::SizableGpuView {
public:
    /// From the opening to the first slide, in wall ms.
    static constexpr engine::Ms FIRST_SLIDE_DELAY{1000};
    /// The fade to black at the end.
    static constexpr engine::Ms END_FADE{1000};
    static constexpr std::uint32_t BACKDROP_COLOR = 0x222222;

    using SlideFactory = std::function<std::shared_ptr<BaseStorySlide>()>;

    StoryView() = default;
    void init() override;
    void destroy() override;
    void updateLayout() override;
    void transitionIn() override;

    /// Once, when the fade to black at the end has finished.
    engine::Signal<> completed;

    /// The index of the slide shown, and the slide; none before the first starts.
    int currentIndex() const { return _currentIndex; }
    const std::shared_ptr<BaseStorySlide>& currentSlide() const { return _currentSlide; }
    std::size_t slideCount() const { return _slides.size(); }
    /// From Skip or the end button until `completed`.
    bool isEnding() const { return _ending; }
    bool isDestroyed() const { return _destroyed; }

    const std::shared_ptr<hearth::StrokedButton>& skipButton() const { return _skipButton; }
    /// Next, or the end button once the last slide has completed.
    const std::shared_ptr<hearth::StrokedButton>& nextButton() const { return _nextButton; }

    void onNextClicked();
    void onSkipClicked();

    /// Tests replace the slides.
    void setSlides(std::vector<SlideFactory> slides) { _slides = std::move(slides); }

private:
    void layOutSlide();
    void startSlides();
    void startNextSlide();
    void enableNext();
    void showEndButton();
    void end();
    void onEndFaded();
    void updateFocus();

    std::shared_ptr<engine::Quad> _blackBg;
    std::shared_ptr<engine::Quad> _bg;
    std::shared_ptr<engine::Sprite> _slideLayer;
    std::shared_ptr<hearth::StrokedButton> _skipButton;
    std::shared_ptr<hearth::StrokedButton> _nextButton;
    std::shared_ptr<hearth::StrokedButton> _endButton;
    std::shared_ptr<engine::Quad> _blackBgTop;
    std::shared_ptr<hearth::RollOverHandler> _rollOver;
    std::vector<SlideFactory> _slides;
    int _currentIndex = 0;
    std::shared_ptr<BaseStorySlide> _currentSlide;
    bool _started = false;
    bool _ending = false;
    bool _destroyed = false;
};

}  // namespace screens
