/*
 * Fades a black backdrop in and then the victory picture, whose press handler is attached only
 * when the second fade ends. The init method makes the clear backdrop, transitionIn makes the
 * picture on its first call and starts both tweens, and onFadedIn opens it to presses. Layout may
 * run before the picture exists, so transitionIn repeats it once the picture is made.
 */
#include "screens/match/VictoryView.h"

#include "engine/core/Numbers.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/textures/Textures.h"

namespace screens {

namespace {
constexpr std::uint32_t BLACK = 0x000000;

}  // namespace

void VictoryView::init() {
    SizableGpuView::init();
    _bg = engine::make<engine::Image>(hearth::Textures::getColor(BLACK));
    _bg->setAlpha(0);
    addChild(_bg);
}

void VictoryView::updateLayout() {
    if (_bg) {
        _bg->setQuadSize(std::max(0, viewWidth()), std::max(0, viewHeight()));
    }
    layoutPicture();
}

void VictoryView::layoutPicture() {
    if (!_picture || !_picture->upState() || viewHeight() <= 0) {
        return;
    }
    const engine::Texture& art = *_picture->upState();
    const double height = viewHeight();
    // The art keeps its aspect: 1600 by 900 in a view 720 high becomes 1280 wide, and in a view
    // 1000 wide it starts at x -140, overhanging both sides equally.
    const double width = art.height() > 0 ? height * art.width() / art.height() : 0;
    _picture->setImageSize(width, height);
    _picture->setPosition(engine::toInt((viewWidth() - width) / 2), 0);
}

void VictoryView::transitionIn() {
    engine::tweens().fromTo(this, BACKDROP_FADE, {{engine::alphaOf(*_bg), 0, 1}}, {.delay = BACKDROP_DELAY});
    if (!_picture) {
        _picture = engine::make<hearth::GpuButton>(hearth::Textures::getTexture(PICTURE));
        _picture->setScaleWhenDown(1);
        _picture->setName("victory");
        addChild(_picture);
    }
    layoutPicture();
    _picture->setAlpha(0);
    engine::tweens().fromTo(this, PICTURE_FADE, {{engine::alphaOf(*_picture), 0, 1}},
                            {.delay = PICTURE_DELAY, .onComplete = [this] { onFadedIn(); }});
    hearth::FocusManager::setFocusTargets({_picture}, _picture.get());
}

void VictoryView::onFadedIn() {
    // A second fade must not attach the press handler again.
    if (_waiting) {
        return;
    }
    _waiting = true;
    transitionInCompleted.dispatch();
    _picture->triggered.add(this, &VictoryView::onPressed);
}

void VictoryView::onPressed() {
    completed.dispatch();
}

}  // namespace screens
