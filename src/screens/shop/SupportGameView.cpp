/*
 * Lays a dimming cover, a panel and a picture over the view, brings them in with tweens and takes
 * the whole off the stage again. init makes the parts that need no size and starts listening for
 * the end of a video; the texts and the button wait for the first updateLayout, which knows the
 * height to draw them at. transitionIn moves the parts to the places updateLayout gives them, so a
 * layout has to come first. The video's end, or a click when none is ready, leads to remove, which
 * dispatches closed.
 */
#include "screens/shop/SupportGameView.h"

#include <algorithm>

#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/services/Ads.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"
#include "screens/shop/ShopArt.h"

namespace screens {

namespace {
constexpr double PANEL_WIDTH = 0.9;     // of the view's width
constexpr double TITLE_SIZE = 0.09;     // of the view's height
constexpr double LINE_SIZE = 0.05;      // of the view's height
constexpr double BUTTON_HEIGHT = 0.14;  // of the view's height
constexpr double PET_HEIGHT = 0.4;      // of the view's height
constexpr double PADDING = 0.04;        // of the view's height
const std::string METAL_PANEL = "metal-slice9";
constexpr std::uint32_t TITLE_COLOR = 0xFFFFFF;
constexpr std::uint32_t TITLE_STROKE = 0x1A1A1A;

}  // namespace

void SupportGameView::init() {
    hearth::SizableGpuView::init();
    _underlay = engine::make<hearth::GpuButton>(hearth::Textures::getColor(0x000000));
    // Keeps the cover at full size while it is pressed. Nothing listens to its trigger, so a tap
    // beside the panel does not dismiss the offer.
    _underlay->setScaleWhenDown(1);
    _underlay->setName("supportUnderlay");
    addChild(_underlay);
    _layer = engine::make<engine::Sprite>();
    _layerBg = ShopArt::has(METAL_PANEL) ? hearth::Textures::getScale9PanelMetal() : ShopArt::panel();
    _layer->addChild(_layerBg);
    // A child of the panel's layer: positions in it count from the panel's corner, and the texts
    // travel with the drop.
    _textLayer = engine::make<engine::Sprite>();
    _layer->addChild(_textLayer);
    addChild(_layer);
    _dirividPrompt = ShopArt::image("dirividNeedFood");
    // The picture is added last and lies on top, so it must not take touches meant for the button.
    _dirividPrompt->setTouchable(false);
    addChild(_dirividPrompt);
    game::Ads::videoCompleted.add(this, &SupportGameView::remove);
}

void SupportGameView::destroy() {
    // The signal is shared and outlives this view, so the link has to be cut here.
    game::Ads::videoCompleted.remove(this, &SupportGameView::remove);
    closed.removeAll();
    if (_watchAdButton) {
        _watchAdButton->triggered.removeAll();
    }
    hearth::SizableGpuView::destroy();
}

// Four gaps, the title, the line and the button: 0.16 + 0.09 + 0.05 + 0.14 = 0.44, or 440 in a
// view 1000 high. updateLayout stacks the same rows, so a new row must be added in both.
double SupportGameView::panelHeight() const {
    const double h = viewHeight();
    return h * (PADDING * 4 + TITLE_SIZE + LINE_SIZE + BUTTON_HEIGHT);
}

void SupportGameView::updateLayout() {
    const double width = viewWidth();
    const double height = viewHeight();
    _underlay->setImageSize(width, height);
    const double panelWidth = width * PANEL_WIDTH;
    _layerBg->setWidth(panelWidth);
    _layerBg->setHeight(panelHeight());
    _layer->setX((width - panelWidth) / 2);
    // While the drop runs, the tween owns y; size and x may still change.
    if (!engine::tweens().isTweening(_layer.get())) {
        _layer->setY((height - panelHeight()) / 2);
    }

    const auto& pet = *_dirividPrompt->texture();
    const double petHeight = height * PET_HEIGHT;
    _dirividPrompt->setHeight(petHeight);
    // Keeps the texture's proportions: 300 by 200 drawn 400 high becomes 600 wide. A texture
    // without height gives a square instead of a division by zero.
    _dirividPrompt->setWidth(pet.height() > 0 ? petHeight * pet.width() / pet.height() : petHeight);
    _dirividPrompt->setX(width - _dirividPrompt->width());
    if (!engine::tweens().isTweening(_dirividPrompt.get())) {
        _dirividPrompt->setY(height - petHeight);
    }

    // Made once, at the height of the first layout; later layouts only scale and place them.
    if (!_titleText1) {
        _titleText1 = hearth::GpuText::getStrokedText(hearth::getString("WATCH_ADS_TITLE", true), height * TITLE_SIZE,
                                                      TITLE_COLOR, TITLE_STROKE);
        _titleText1->setTouchable(false);
        _textLayer->addChild(_titleText1);
        _subTitleText1 = hearth::GpuText::getRegular(std::max(_titleText1->width(), 1.0), height * LINE_SIZE, 0x000000,
                                                     engine::HAlign::Center);
        _subTitleText1->setText(hearth::getString("WATCH_ADS_LINE1"));
        _textLayer->addChild(_subTitleText1);
        _watchAdButton = engine::make<hearth::StrokedButton>(hearth::getString("BTN_WATCH_ADS", true),
                                                             ShopArt::texture("buttonYellow"), 0x000000);
        _watchAdButton->setName("watchAd");
        _watchAdButton->triggered.add(this, &SupportGameView::onWatchAdClicked);
        _textLayer->addChild(_watchAdButton);
    }
    // Shrinks a title wider than 90% of the panel. The scale goes back to 1 before measuring, or
    // the old one would distort the ratio: 1000 wide in a panel of 900 gives 810 / 1000 = 0.81.
    if (_titleText1->width() > panelWidth * 0.9) {
        _titleText1->setScale(1);
        _titleText1->setScale(panelWidth * 0.9 / _titleText1->width());
    }
    double y = height * PADDING;
    _titleText1->setPosition((panelWidth - _titleText1->width()) / 2, y);
    y += _titleText1->height() + height * PADDING;
    _subTitleText1->setPosition((panelWidth - _subTitleText1->width()) / 2, y);
    y += height * LINE_SIZE + height * PADDING;
    const double buttonHeight = height * BUTTON_HEIGHT;
    _watchAdButton->setScale(1);
    if (_watchAdButton->height() > 0) {
        _watchAdButton->setScale(buttonHeight / _watchAdButton->height());
    }
    _watchAdButton->setPosition((panelWidth - _watchAdButton->width()) / 2, y);
}

void SupportGameView::transitionIn() {
    auto& tweens = engine::tweens();
    _underlay->setAlpha(0);
    tweens.to(this, UNDERLAY_FADE, {{engine::alphaOf(*_underlay), UNDERLAY_ALPHA}});
    // Starts just above the view and ends at the centred y of updateLayout, 1200 ms after the call
    // with its delay.
    _layer->setY(-panelHeight());
    tweens.to(this, PANEL_DROP, {{engine::yOf(*_layer), (viewHeight() - panelHeight()) / 2}},
              {.delay = PANEL_DELAY, .ease = engine::Ease::BackOut});
    const double petY = viewHeight() - _dirividPrompt->height();
    _dirividPrompt->setY(viewHeight());
    tweens.to(this, PET_RISE, {{engine::yOf(*_dirividPrompt), petY}},
              {.delay = PET_DELAY, .ease = engine::Ease::QuadOut});
    if (_watchAdButton) {
        hearth::FocusManager::setFocusTargets({_watchAdButton});
    }
}

void SupportGameView::onWatchAdClicked() {
    if (!game::Ads::isVideoAvailable()) {
        remove();
        return;
    }
    game::Ads::showVideo();
}

void SupportGameView::remove() {
    // Makes a second call harmless: the video's end can still arrive after the view has left, and
    // closed must not fire again.
    if (parent() == nullptr) {
        return;
    }
    removeFromParent();
    closed.dispatch();
}

}  // namespace screens
