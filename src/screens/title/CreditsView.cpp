/*
 * Shows the credits page over a black backdrop and closes it when the backdrop is clicked. The
 * backdrop belongs to this view, while the page hangs on a separate stage, so showing, blocking,
 * removing and destroying must handle both. On the desktop both come and go with tweens; elsewhere
 * they appear and vanish at once. Either way out ends in close, which sends closing but does not
 * itself destroy the view.
 */
#include "screens/title/CreditsView.h"

#include <algorithm>

#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/textures/Textures.h"

namespace screens {

namespace {
using namespace std::chrono_literals;

constexpr engine::Ms FADE_IN = 350ms;
constexpr engine::Ms PAGE_OUT = 200ms;
constexpr engine::Ms BACKDROP_OUT = 250ms;
constexpr engine::Ms BACKDROP_OUT_DELAY = 100ms;
constexpr double PAGE_HEIGHT = 0.8;        // of the view's height
constexpr double PAGE_WIDTH_MOBILE = 0.9;  // of the view's width, on screens that are not wide
constexpr double PAGE_MOST = 0.94;         // of the view's width and height

}  // namespace

void CreditsView::init() {
    hearth::SizableGpuView::init();
    _desktop = hearth::DeviceUtils::onDesktop();
    _underlay = engine::make<hearth::GpuButton>(hearth::Textures::getColor(0x000000));
    _underlay->setName("creditsBackdrop");
    _underlay->setScaleWhenDown(1);
    _underlay->triggered.add(this, [this] { transitionOut(); });
    addChild(_underlay);
    setFocusOrder({_underlay});
    _creditsLayer = engine::make<engine::Sprite>();
    _creditSwc = engine::make<CreditsClip>(!_desktop);
    _creditsLayer->addChild(_creditSwc);
}

void CreditsView::destroy() {
    closing.removeAll();
    if (_creditsLayer) {
        _creditsLayer->removeFromParent();
        _creditsLayer->destroy();
    }
    hearth::SizableGpuView::destroy();
}

void CreditsView::setMouseEnabled(bool value) {
    _underlay->setTouchable(value);
    _creditsLayer->setTouchable(value);
}

void CreditsView::updateLayout() {
    const double width = viewWidth();
    const double height = viewHeight();
    _underlay->setImageSize(width, height);
    const double pageWidth = CreditsClip::WIDTH;
    const double pageHeight = _creditSwc->pageHeight();
    // On a 1600 by 900 desktop view a page 600 high gets 900 * 0.8 / 600 = 1.2, under the limits
    // of 1.504 and 1.41, and comes out 1200 by 720.
    double scale = height * PAGE_HEIGHT / pageHeight;
    if (!_desktop && !hearth::DeviceUtils::isWidescreen()) {
        scale = width * PAGE_WIDTH_MOBILE / pageWidth;
    }
    // The page keeps a margin on every side instead of running off a squarer screen or a tall page's view.
    scale = std::min({scale, width * PAGE_MOST / pageWidth, height * PAGE_MOST / pageHeight});
    _creditSwc->setScale(scale);
    // Puts the page's centre on the layer's origin, so the scale tween in transitionIn grows it
    // from the middle.
    _creditSwc->setPosition(-pageWidth * scale / 2, -pageHeight * scale / 2);
    _creditsLayer->setPosition(width / 2, height / 2);
}

void CreditsView::transitionIn() {
    auto& t = engine::tweens();
    // A fade still running from an earlier transition would go on writing the same alphas.
    t.cancelTarget(_underlay.get());
    t.cancelTarget(_creditsLayer.get());
    if (_desktop) {
        setMouseEnabled(false);
        t.fromTo(this, FADE_IN, {{engine::alphaOf(*_underlay), 0, BACKDROP_ALPHA}});
        engine::TweenOptions grow;
        grow.delay = FADE_IN;
        grow.onComplete = [this] { setMouseEnabled(true); };
        // The page's tween waits 350 ms for the backdrop, so its starting look is set now to keep
        // it unseen meanwhile; clicks work again after 700 ms.
        _creditsLayer->setAlpha(0);
        _creditsLayer->setScale(PAGE_START_SCALE);
        t.fromTo(this, FADE_IN,
                 {{engine::alphaOf(*_creditsLayer), 0, 1}, {engine::scaleOf(*_creditsLayer), PAGE_START_SCALE, 1}},
                 std::move(grow));
    } else {
        _underlay->setAlpha(BACKDROP_ALPHA_MOBILE);
        _creditsLayer->setAlpha(1);
        _creditsLayer->setScale(1);
        setMouseEnabled(true);
    }
    if (_classicStage != nullptr) {
        _classicStage->addChild(_creditsLayer);
    }
    restoreFocus(true);
}

void CreditsView::transitionOut() {
    if (!_desktop) {
        close();
        return;
    }
    // Keeps a second click from starting the fades, and so close, again.
    setMouseEnabled(false);
    auto& t = engine::tweens();
    t.to(this, PAGE_OUT, {{engine::alphaOf(*_creditsLayer), 0}});
    engine::TweenOptions fade;
    // The backdrop fades from 100 to 350 ms and outlasts the page, gone at 200 ms, so close hangs
    // on this tween.
    fade.delay = BACKDROP_OUT_DELAY;
    fade.onComplete = [this] { close(); };
    t.to(this, BACKDROP_OUT, {{engine::alphaOf(*_underlay), 0}}, std::move(fade));
}

void CreditsView::close() {
    engine::tweens().cancelTarget(_underlay.get());
    engine::tweens().cancelTarget(_creditsLayer.get());
    removeFromParent();
    _creditsLayer->removeFromParent();
    // Sent last, so listeners find both parts already off the display.
    closing.dispatch();
}

}  // namespace screens
