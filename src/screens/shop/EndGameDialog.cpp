/*
 * Builds, sizes and animates the panel. The frame, portrait, bar and texts share one layer inside
 * the sprite button, so moving the button moves them together. init makes everything but the
 * texts, which the first updateLayout adds because their size follows the bar's. That layout must
 * have run before transitionIn, which uses the texts and the frame's height. transitionIn drops
 * the panel in and opens the view to touch at the end; close sends it back up and takes the view
 * off its parent.
 */
#include "screens/shop/EndGameDialog.h"

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/model/Colors.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"
#include "screens/shop/ShopArt.h"

namespace screens {

namespace {
constexpr double FRAME_HEIGHT = 0.85;  // of the view's height
constexpr double FRAME_HEIGHT_TABLET = 0.7;
constexpr double FRAME_ASPECT = 1.7;  // width over height
// In parts of the frame's height and width.
constexpr double PORTRAIT_HEIGHT = 1.05;
// The portrait starts 0.15 of the frame's height above the frame and is 1.05 high, so it ends at
// 0.90, behind the bar that begins at 0.84.
constexpr double PORTRAIT_RISE = 0.15;
constexpr double PORTRAIT_LEFT = 0.02;
constexpr double BAR_HEIGHT = 0.16;
constexpr double TITLE_SIZE = 1.1;  // of the bar's height
constexpr double SUBTITLE_SIZE = 0.75;
constexpr double QUESTION_SIZE = 0.6;
constexpr double BOTTOM_SIZE = 0.45;
constexpr double LINES_TOP = 0.14;
constexpr double LINES_CENTRE = 0.74;  // of the frame's width: the lines stand over its right half
constexpr double LINES_WIDTH = 0.42;   // of the frame's width, the most a line takes
constexpr double LINE_GAP = 0.02;

}  // namespace

void EndGameDialog::init() {
    hearth::SizableGpuView::init();
    _underlay = engine::make<hearth::GpuButton>(hearth::Textures::getColor(0x000000));
    // A scale of 1 keeps the backdrop at full size while it is pressed, so its edges do not pull
    // in from the screen's.
    _underlay->setScaleWhenDown(1);
    _underlay->setName("endGameUnderlay");
    addChild(_underlay);

    _layer = engine::make<engine::Sprite>();
    _frame = ShopArt::panel();
    _layer->addChild(_frame);
    _davu = ShopArt::image("davu_card");
    _davu->setSmoothing(engine::Smoothing::Trilinear);
    _layer->addChild(_davu);
    // Added after the portrait so that it covers the portrait's lower end.
    _bottomTitleBg = ShopArt::image("bottom_title_bg");
    _layer->addChild(_bottomTitleBg);

    _spriteButton = engine::make<hearth::SpriteButton>(_layer);
    _spriteButton->scaleWhenDown = 1;
    _spriteButton->setName("endGamePanel");
    addChild(_spriteButton);

    setFocusOrder({_spriteButton});
    restoreFocus();
    // Touch stays off until the last tween of transitionIn completes.
    setTouchable(false);
}

void EndGameDialog::destroy() {
    closed.removeAll();
    // The button is null when init has not run.
    if (_spriteButton) {
        _spriteButton->triggered.removeAll();
    }
    hearth::SizableGpuView::destroy();
}

// Reads the current bar and frame sizes, so updateLayout calls it only after setting both. A bar
// 100 high gives text sizes of 110, 75, 60 and 45.
void EndGameDialog::makeTexts() {
    const double bar = _bottomTitleBg->height();
    _titleText = hearth::GpuText::getStrokedText(hearth::getString("END_GAME_CONGRATS_1", true), bar * TITLE_SIZE,
                                                 game::Colors::TEXT_GOLD, 0x000000);
    _titleText2 = hearth::GpuText::getStrokedText(hearth::getString("END_GAME_CONGRATS_2", true), bar * SUBTITLE_SIZE,
                                                  game::Colors::TEXT_GOLD, 0x000000);
    _titleText3 = hearth::GpuText::getStrokedText(hearth::getString("END_GAME_CONGRATS_3", true), bar * QUESTION_SIZE,
                                                  game::Colors::TEXT_LIGHT_GREY2, 0x000000);
    _bottomText = hearth::GpuText::getSprite(hearth::getString("END_GAME_CONGRATS_4"), _frame->width(),
                                             bar * BOTTOM_SIZE, 0x000000, engine::HAlign::Center);
    for (const auto& text : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{_titleText, _titleText2,
                                                                                          _titleText3, _bottomText}) {
        text->setTouchable(false);
        _layer->addChild(text);
    }
}

double EndGameDialog::restingY() const {
    return (viewHeight() - _frame->height()) / 2;
}

void EndGameDialog::updateLayout() {
    const double width = viewWidth();
    const double height = viewHeight();
    _underlay->setImageSize(width, height);

    const double frameHeight = height * (hearth::DeviceUtils::isTablet() ? FRAME_HEIGHT_TABLET : FRAME_HEIGHT);
    // A view 1000 high gives a frame of 850 by 1445 off a tablet. If the view is only 1280 wide,
    // the width stops at 1228.8 and the height stays 850.
    const double frameWidth = std::min(frameHeight * FRAME_ASPECT, width * 0.96);
    _frame->setWidth(frameWidth);
    _frame->setHeight(frameHeight);

    const auto& portrait = *_davu->texture();
    const double portraitHeight = frameHeight * PORTRAIT_HEIGHT;
    const double portraitWidth =
        portrait.height() > 2 ? portraitHeight * portrait.width() / portrait.height() : portraitHeight * 0.7;
    _davu->setWidth(portraitWidth);
    _davu->setHeight(portraitHeight);
    _davu->setPosition(frameWidth * PORTRAIT_LEFT, -frameHeight * PORTRAIT_RISE);

    const double barHeight = frameHeight * BAR_HEIGHT;
    _bottomTitleBg->setWidth(frameWidth);
    _bottomTitleBg->setHeight(barHeight);
    _bottomTitleBg->setPosition(0, frameHeight - barHeight);

    if (!_titleText) {
        makeTexts();
    }
    const double centreX = frameWidth * LINES_CENTRE;
    double y = frameHeight * LINES_TOP;
    for (const auto& line : {_titleText, _titleText2, _titleText3}) {
        // On a squarer screen the frame is narrower than its height asks: the lines shrink inside its border.
        line->setScale(1);
        if (line->width() > frameWidth * LINES_WIDTH) {
            line->setScale(frameWidth * LINES_WIDTH / line->width());
        }
        line->setPosition(centreX - line->width() / 2, y);
        // The height is read after scaling, so the next line moves up under a shrunk one.
        y += line->height() + frameHeight * LINE_GAP;
    }
    // The line is centred in a box as wide as the frame.
    _bottomText->setPosition(0, frameHeight - barHeight + (barHeight - _bottomText->height()) / 2);

    _spriteButton->setX((width - frameWidth) / 2);
    // A running tween owns the button's y, and a layout must not pull the panel out of its path.
    // Otherwise the panel rests in the centre or, once closing, above the view.
    if (!engine::tweens().isTweening(_spriteButton.get())) {
        _spriteButton->setY(_closing ? -height : restingY());
    }
}

// The underlay fades from 500 to 1000 ms, the panel drops from 1000 to 2000 ms, and the last two
// lines fade in from 2500 to 3500 ms. The first two lines are not faded and arrive with the panel.
void EndGameDialog::transitionIn() {
    auto& tweens = engine::tweens();
    _underlay->setAlpha(0);
    tweens.to(this, UNDERLAY_FADE, {{engine::alphaOf(*_underlay), UNDERLAY_ALPHA}}, {.delay = UNDERLAY_DELAY});
    // Adding the portrait's height clears the part that stands out above the frame, and leaves the
    // frame's lower edge a whole portrait above the view.
    const double above = -(_frame->height() + _davu->height());
    _spriteButton->setY(above);
    tweens.to(this, DROP, {{engine::yOf(*_spriteButton), restingY()}},
              {.delay = DROP_DELAY, .ease = engine::Ease::BackOut});
    _titleText3->setAlpha(0);
    tweens.to(this, LINES_FADE, {{engine::alphaOf(*_titleText3), 1}}, {.delay = LINES_DELAY});
    _bottomText->setAlpha(0);
    tweens.to(this, LINES_FADE, {{engine::alphaOf(*_bottomText), 1}},
              {.delay = LINES_DELAY, .onComplete = [this] { setTouchable(true); }});
    _spriteButton->triggered.add(this, &EndGameDialog::close);
}

void EndGameDialog::close() {
    // Removed first, so a second press during the exit cannot run this again.
    _spriteButton->triggered.remove(this, &EndGameDialog::close);
    _closing = true;
    auto& tweens = engine::tweens();
    const double above = -(_frame->height() + _davu->height());
    tweens.to(this, DROP, {{engine::yOf(*_spriteButton), above}},
              {.ease = engine::Ease::BackIn, .onComplete = [this] { removeFromParent(); }});
    // Sent while the panel still has its exit ahead, so the view is still on its parent when
    // listeners run.
    closed.dispatch();
    // Takes half as long as the panel's exit, so the backdrop is gone before the view is removed.
    tweens.to(this, UNDERLAY_FADE, {{engine::alphaOf(*_underlay), 0}});
}

}  // namespace screens
