/*
 * Plays a comic one slide at a time over a dark backdrop. transitionIn starts the fades and the
 * delayed call that opens the first slide; from then on a slide's completed signal and clicks on
 * Next drive the index forward. A click disables Next until the new slide completes, and the last
 * slide's completion swaps Next for the end button. Skip and a click on the end button both lead
 * to end, whose fade finishes by sending completed and destroying the view. The _ending and
 * _destroyed flags stop late clicks, timers and slide signals from starting anything after that.
 */
#include "screens/story/StoryView.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/locale/Strings.h"
#include "hearth/textures/Textures.h"
#include "screens/story/StorySlides.h"

namespace screens {

namespace {
using namespace std::chrono_literals;

constexpr auto BG_FADE = 1000ms;
constexpr auto BUTTON_SLIDE = 350ms;
// Both delays count from transitionIn, as does FIRST_SLIDE_DELAY of 1000 ms: the comic starts
// first, Skip begins to rise half a second later and Next 100 ms after it.
constexpr auto SKIP_DELAY = 1500ms;
constexpr auto NEXT_DELAY = 1600ms;
constexpr auto END_BUTTON_SLIDE = 500ms;
constexpr double NEXT_HEIGHT = 0.75;  // in touch sizes
constexpr double SKIP_SCALE = 0.7;    // of Next's
constexpr double RIGHT_EDGE = 0.95;
constexpr double LEFT_EDGE = 0.05;
constexpr double BOTTOM_EDGE = 0.97;
constexpr double SLIDE_HEIGHT = 0.9;  // of the view's
constexpr double BUTTON_GAP = 0.02;   // of the view's height, between the comic and the buttons below it
constexpr double DISABLED_ALPHA = 0.4;
constexpr double END_RIFF_VOLUME = 0.5;
constexpr int LAST_SLIDE = 5;

std::shared_ptr<engine::Texture> buttonTexture(const std::string& name) {
    try {
        return hearth::Textures::getTexture(name);
    } catch (const engine::Error&) {
        return hearth::Textures::getColor(0x5A5046);
    }
}

std::shared_ptr<hearth::StrokedButton> makeButton(const char* texture, const char* key, std::uint32_t color,
                                                  const char* name) {
    auto button = engine::make<hearth::StrokedButton>(hearth::toUpperCase(hearth::Strings::getString(key)),
                                                      buttonTexture(texture), color);
    button->setName(name);
    return button;
}

// Wraps the slide's construction in a function, so a slide is built only when startNextSlide calls
// it and not while init fills the list.
template <class Slide>
StoryView::SlideFactory slide() {
    return [] { return std::static_pointer_cast<BaseStorySlide>(engine::make<Slide>()); };
}
}  // namespace

void StoryView::init() {
    hearth::SizableGpuView::init();
    _slides = {slide<StorySlide1>(), slide<StorySlide2>(), slide<StorySlide3>(),
               slide<StorySlide4>(), slide<StorySlide5>(), slide<StorySlide6>()};
    _blackBg = engine::make<engine::Quad>(1, 1, 0x000000);
    addChild(_blackBg);
    _bg = engine::make<engine::Quad>(1, 1, BACKDROP_COLOR);
    addChild(_bg);
    _slideLayer = engine::make<engine::Sprite>();
    addChild(_slideLayer);
    _skipButton = makeButton("button_bg", "BTN_SKIP", game::Colors::TEXT_ALMOST_WHITE, "skipButton");
    addChild(_skipButton);
    _nextButton = makeButton("button_bg", "BTN_NEXT", game::Colors::TEXT_ALMOST_WHITE, "nextButton");
    addChild(_nextButton);
    _blackBgTop = engine::make<engine::Quad>(1, 1, 0x000000);
    _skipButton->triggered.add(this, &StoryView::onSkipClicked);
    _nextButton->triggered.add(this, &StoryView::onNextClicked);
    _rollOver = engine::make<hearth::RollOverHandler>(hearth::RollOverTargets{_nextButton, _skipButton});
    updateFocus();
}

void StoryView::updateFocus() {
    setFocusOrder({_nextButton, _skipButton});
    restoreFocus(true);
}

void StoryView::updateLayout() {
    if (_destroyed || viewWidth() <= 0) {
        return;
    }
    for (const auto& quad : {_blackBg, _bg, _blackBgTop}) {
        quad->setScaleX(viewWidth());
        quad->setScaleY(viewHeight());
    }
    const double hit = hearth::DeviceUtils::hitSize();
    const double plain = _nextButton->textureImage().height();
    // Sizes the button from the touch size through its art's height: with a hit size of 80 and art
    // 120 high, 0.75 * 80 / 120 gives a scale of 0.5, and Skip gets 0.35.
    const double scale = plain > 0 ? NEXT_HEIGHT * hit / plain : 1;
    auto placeRight = [this, scale](hearth::StrokedButton& button) {
        button.setScale(scale);
        button.setPosition(RIGHT_EDGE * viewWidth() - button.width(), BOTTOM_EDGE * viewHeight() - button.height());
    };
    placeRight(*_nextButton);
    if (_endButton && _endButton != _nextButton) {
        placeRight(*_endButton);
    }
    _skipButton->setScale(scale * SKIP_SCALE);
    _skipButton->setPosition(LEFT_EDGE * viewWidth(),
                             _nextButton->y() + (_nextButton->height() - _skipButton->height()) / 2);
    if (_currentSlide) {
        layOutSlide();
    }
}

void StoryView::layOutSlide() {
    // Where the buttons stand tall, as on a phone, the comic draws smaller above them, so that no caption hides
    // behind Next or Skip.
    const double height = viewHeight() * SLIDE_HEIGHT;
    // Next is the taller button, and Skip stands level with its middle.
    const double room = BOTTOM_EDGE * viewHeight() - _nextButton->height() - viewHeight() * BUTTON_GAP;
    // In a view 1000 high the slide wants 900. A Next button 200 high leaves 970 - 200 - 20 = 750,
    // so width and height both shrink by 750 / 900, about 0.83; one 40 high leaves 910 and the
    // clamp keeps the full size.
    const double fit = std::clamp(room / height, 0.0, 1.0);
    _currentSlide->setSize(engine::toInt(viewWidth() * fit), engine::toInt(height * fit));
    _currentSlide->setX((viewWidth() - _currentSlide->viewWidth()) / 2);
}

void StoryView::transitionIn() {
    _bg->setAlpha(0);
    engine::tweens().to(this, BG_FADE, {{engine::alphaOf(*_bg), 1}});
    for (const auto& [button, delay] : {std::pair{_skipButton, SKIP_DELAY}, std::pair{_nextButton, NEXT_DELAY}}) {
        // The resting place is read from the button, so the layout must have run before this; the
        // slide in starts two button heights lower.
        const double y = button->y();
        engine::tweens().fromTo(this, BUTTON_SLIDE, {{engine::yOf(*button), y + 2 * button->height(), y}},
                                {.delay = delay, .ease = engine::Ease::BackOut});
    }
    _nextButton->setAlphaWhenDisabled(DISABLED_ALPHA);
    engine::after(this, FIRST_SLIDE_DELAY, [this] { startSlides(); });
}

void StoryView::startSlides() {
    // Skip works during the opening delay, so the story may already be ending when this timer
    // fires.
    if (_ending || _destroyed) {
        return;
    }
    _currentIndex = 0;
    startNextSlide();
}

void StoryView::startNextSlide() {
    _started = true;
    _currentSlide = _slides[static_cast<std::size_t>(_currentIndex)]();
    layOutSlide();
    _currentSlide->transitionIn();
    _currentSlide->completed.addOnce(this, &StoryView::enableNext);
    _slideLayer->addChild(_currentSlide);
}

void StoryView::enableNext() {
    if (_ending || _destroyed) {
        return;
    }
    // The second test finds the end of a list of another length set through setSlides: with three
    // slides, index 2 is the last.
    if (_currentIndex == LAST_SLIDE || _currentIndex + 1 == static_cast<int>(_slides.size())) {
        showEndButton();
    }
    _nextButton->setEnabled(true);
}

void StoryView::showEndButton() {
    _endButton = engine::make<hearth::StrokedButton>(hearth::toUpperCase(hearth::Strings::getString("BTN_END_STORY")),
                                                     buttonTexture("button_bg_wide"), game::Colors::TEXT_GREEN);
    _endButton->setName("endButton");
    _endButton->setScale(_nextButton->scaleX());
    // Taken from Next while it is still the button in place; the end button starts at 1.1 view
    // heights, below the bottom edge, and rises to this height.
    const double restY = _nextButton->y();
    _endButton->setPosition(RIGHT_EDGE * viewWidth() - _endButton->width(), 1.1 * viewHeight());
    addChild(_endButton);
    engine::tweens().to(this, END_BUTTON_SLIDE, {{engine::yOf(*_endButton), restY}}, {.ease = engine::Ease::BackOut});
    _nextButton->triggered.remove(this, &StoryView::onNextClicked);
    // Its slide into view may still run; it goes with the button.
    engine::tweens().cancelTarget(_nextButton.get());
    _nextButton->removeFromParent();
    // From here _nextButton means the end button, so enableNext, updateLayout and destroy work on
    // it without a special case; the old button's listener was removed above because destroy can
    // no longer reach it.
    _nextButton = _endButton;
    _nextButton->triggered.add(this, &StoryView::onNextClicked);
    _rollOver->setTargets({_nextButton, _skipButton});
    _rollOver->enabled = true;
    updateFocus();
}

void StoryView::onNextClicked() {
    // Before the first slide there is nothing to turn; once the story ends nothing more may start.
    if (!_currentSlide || _ending || _destroyed || !_nextButton->isEnabled()) {
        return;
    }
    _currentSlide->transitionOut();
    ++_currentIndex;
    if (_currentIndex < static_cast<int>(_slides.size())) {
        // Going from index 4 to 5 of six hides both buttons while the last slide plays: the way on
        // is the end button, a new and visible one, while Skip stays hidden. From 5 the index
        // becomes 6 and the story ends.
        if (_currentIndex + 1 == static_cast<int>(_slides.size())) {
            _nextButton->setVisible(false);
            _skipButton->setVisible(false);
            _skipButton->setEnabled(false);
        }
        startNextSlide();
    } else {
        game::Sounds::play(game::Sounds::STORE_UPGRADE_SOLO, END_RIFF_VOLUME);
        end();
    }
    _nextButton->setEnabled(false);
    game::Sounds::click();
}

void StoryView::onSkipClicked() {
    if (_ending || _destroyed || !_skipButton->visible()) {
        return;
    }
    end();
    game::Sounds::click();
}

void StoryView::end() {
    _ending = true;
    // Starts clear, then goes in as the topmost child, so the fade covers the slide and the
    // buttons alike.
    _blackBgTop->setAlpha(0);
    addChild(_blackBgTop);
    game::Sounds::fadeMusic(0, false, END_FADE);
    game::Sounds::updateMutes();
    engine::tweens().to(this, END_FADE, {{engine::alphaOf(*_blackBgTop), 1}}, {.onComplete = [this] { onEndFaded(); }});
}

void StoryView::onEndFaded() {
    if (_currentSlide) {
        _currentSlide->killAll();
    }
    // A listener of completed may let go of the last outside reference, so this one keeps the view
    // alive until destroy returns.
    const auto keep = self();
    completed.dispatch();
    destroy();
}

void StoryView::destroy() {
    // A completed listener may destroy the view itself; onEndFaded's own call then ends here.
    if (_destroyed) {
        return;
    }
    _destroyed = true;
    removeFromParent();
    // The comic clips stop with the display's clock.
    BaseStorySlide::clearAnimations();
    if (_rollOver) {
        _rollOver->destroy();
    }
    if (_currentSlide) {
        _currentSlide->killAll();
        _currentSlide->destroy();
        _currentSlide.reset();
    }
    _slides.clear();
    removeChildren();
    if (_skipButton) {
        _skipButton->triggered.remove(this, &StoryView::onSkipClicked);
    }
    if (_nextButton) {
        _nextButton->triggered.remove(this, &StoryView::onNextClicked);
    }
    completed.removeAll();
    hearth::SizableGpuView::destroy();
}

}  // namespace screens
