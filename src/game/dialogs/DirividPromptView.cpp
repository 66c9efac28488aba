/*
 * Shows a picture with a question and two answers over a darkened match, and acts on the answer.
 * init() builds the parts, updateLayout() sizes them from the view's height and makes the texts on
 * its first run, and transitionIn() needs that size to start the picture above the view. Both
 * answers end in transitionOut(), which sets _inTransition; the flag is not cleared again, so it
 * stops the blinking, a second leave and a second reward. The view takes itself off its parent
 * when the upward slide ends.
 */
#include "game/dialogs/DirividPromptView.h"

#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "hearth/Delay.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr double HEIGHT_TABLET = 0.6;  // of the view's height
constexpr double HEIGHT_PHONE = 0.8;
// The answers' boxes, in parts of the picture.
constexpr double ANSWER_WIDTH = 0.28;
constexpr double ANSWER_HEIGHT = 0.32;
constexpr double ANSWER_TOP = 0.57;
constexpr double NO_LEFT = 0.10;
// The two answer boxes meet without overlapping: 0.10 + 0.28 = 0.38, so a change of ANSWER_WIDTH
// or NO_LEFT has to move this one too.
constexpr double YES_LEFT = 0.38;
// The question's box, in parts of the picture.
constexpr double QUESTION_LEFT = 0.08;
constexpr double QUESTION_TOP = 0.14;
constexpr double QUESTION_WIDTH = 0.6;
constexpr double QUESTION_SIZE = 0.075;
constexpr double ANSWER_SIZE = 0.11;

// With alpha 0 the button shows nothing of its own; it only supplies the press area, and the
// caption seen there is a separate text laid under it.
std::shared_ptr<hearth::GpuButton> answerButton(const std::string& name) {
    auto button = engine::make<hearth::GpuButton>(hearth::Textures::getColor(0xFFFFFF));
    button->setAlpha(0);
    button->setName(name);
    return button;
}
}  // namespace

void DirividPromptView::init() {
    hearth::SizableGpuView::init();
    _underlay = engine::make<hearth::GpuButton>(hearth::Textures::getColor(0x000000));
    // A scale of 1 while pressed keeps the cover at full size; a smaller one would bare the match
    // along the view's edges. Nothing listens to this button, so a press beside the picture
    // answers nothing.
    _underlay->setScaleWhenDown(1);
    _underlay->setName("reviewUnderlay");
    addChild(_underlay);
    _layer = engine::make<engine::Sprite>();
    _picture = hearth::Textures::getImage(PICTURE);
    _eyes = hearth::Textures::getImage(EYES);
    _eyes->setVisible(false);
    _layer->addChild(_picture);
    _layer->addChild(_eyes);
    _no = answerButton("reviewNo");
    _yes = answerButton("reviewYes");
    _no->triggered.add(this, &DirividPromptView::onNo);
    _yes->triggered.add(this, &DirividPromptView::onYes);
    _layer->addChild(_no);
    _layer->addChild(_yes);
    addChild(_layer);
    setFocusOrder({_yes, _no});
    hearth::Delay::call(this, &DirividPromptView::blink, BLINK_MS);
}

// The pending blink goes first, since its call would otherwise reach a destroyed view. _no is null
// when init() has not run, and one check serves both answers because they are made together.
void DirividPromptView::destroy() {
    hearth::Delay::remove(this, &DirividPromptView::blink);
    if (_no) {
        _no->triggered.removeAll();
        _yes->triggered.removeAll();
    }
    hearth::SizableGpuView::destroy();
}

// Each run books the next, so the eyes show for 100 ms and hide for 100 ms until a run finds the
// prompt leaving or the booking is removed.
void DirividPromptView::blink() {
    if (_inTransition) {
        return;
    }
    _eyes->setVisible(!_eyes->visible());
    hearth::Delay::call(this, &DirividPromptView::blink, BLINK_MS);
}

// Valid only after a layout has sized the picture: in a view 1000 high on a phone the picture is
// 800 high and rests at y = 100.
double DirividPromptView::restingY() const {
    return (viewHeight() - _picture->height()) / 2;
}

void DirividPromptView::updateLayout() {
    const double width = viewWidth();
    const double height = viewHeight();
    _underlay->setImageSize(width, height);
    const auto& texture = *_picture->texture();
    const double pictureHeight = height * (hearth::DeviceUtils::isTablet() ? HEIGHT_TABLET : HEIGHT_PHONE);
    // Keeps the texture's proportions: at a height of 600, a texture of 400 by 300 gives a width
    // of 800. A texture without height gives a square instead of a division by zero.
    const double pictureWidth =
        texture.height() > 0 ? pictureHeight * texture.width() / texture.height() : pictureHeight;
    for (const auto& image : {_picture, _eyes}) {
        image->setWidth(pictureWidth);
        image->setHeight(pictureHeight);
    }
    // The texts wait for the first layout because their size comes from the picture's; later
    // layouts only place them again.
    if (!_question) {
        _question = hearth::GpuText::getSprite(hearth::getString("REVIEW_PROMPT_QUESTION"),
                                               pictureWidth * QUESTION_WIDTH, pictureHeight * QUESTION_SIZE,
                                               Colors::TEXT_ALMOST_BLACK, engine::HAlign::Center);
        _noText = hearth::GpuText::getStrokedText(hearth::getString("REVIEW_PROMPT_NO", true),
                                                  pictureHeight * ANSWER_SIZE, 0xFFFFFF, Colors::TEXT_ALMOST_BLACK);
        _yesText = hearth::GpuText::getStrokedText(hearth::getString("REVIEW_PROMPT_YES", true),
                                                   pictureHeight * ANSWER_SIZE, 0xFFFFFF, Colors::TEXT_ALMOST_BLACK);
        for (const auto& text :
             std::initializer_list<std::shared_ptr<engine::DisplayObject>>{_question, _noText, _yesText}) {
            text->setTouchable(false);
            // Inserting at the index of _no puts the texts above the picture and the eyes but
            // below both buttons.
            _layer->addChildAt(text, _layer->childIndex(_no.get()));
        }
    }
    _question->setPosition(pictureWidth * QUESTION_LEFT, pictureHeight * QUESTION_TOP);
    for (const auto& [button, text, left] : {std::tuple{_no, _noText, NO_LEFT}, std::tuple{_yes, _yesText, YES_LEFT}}) {
        button->setImageSize(pictureWidth * ANSWER_WIDTH, pictureHeight * ANSWER_HEIGHT);
        button->setPosition(pictureWidth * left, pictureHeight * ANSWER_TOP);
        // Centres the caption in its box: in a picture 1000 wide the No box has its middle at 1000
        // * (0.10 + 0.14) = 240, so a caption 100 wide starts at 190.
        text->setPosition(pictureWidth * (left + ANSWER_WIDTH / 2) - text->width() / 2,
                          pictureHeight * (ANSWER_TOP + ANSWER_HEIGHT / 2) - text->height() / 2);
    }
    _layer->setX((width - pictureWidth) / 2);
    // A running slide owns the layer's y, and a layout in the middle of it must not make the
    // picture jump.
    if (!engine::tweens().isTweening(_layer.get())) {
        _layer->setY(_inTransition ? -pictureHeight : restingY());
    }
}

void DirividPromptView::transitionIn() {
    auto& tweens = engine::tweens();
    _underlay->setAlpha(0);
    tweens.to(this, FADE, {{engine::alphaOf(*_underlay), UNDERLAY_ALPHA}});
    _layer->setY(-_picture->height());
    tweens.to(this, DROP, {{engine::yOf(*_layer), restingY()}}, {.delay = DROP_DELAY, .ease = engine::Ease::BackOut});
    restoreFocus(true);
}

// The underlay waits 300 ms and fades for 300 ms, so it is clear at 600 ms, before the slide ends
// at 700 ms and removes the view.
void DirividPromptView::transitionOut() {
    if (_inTransition) {
        return;
    }
    _inTransition = true;
    hearth::Delay::remove(this, &DirividPromptView::blink);
    auto& tweens = engine::tweens();
    tweens.to(this, FADE, {{engine::alphaOf(*_underlay), 0}}, {.delay = FADE});
    tweens.to(this, DROP, {{engine::yOf(*_layer), -_picture->height()}},
              {.ease = engine::Ease::BackIn, .onComplete = [this] { removeFromParent(); }});
}

void DirividPromptView::onYes() {
    // Without this check a second press during the slide would pay the reward again.
    if (_inTransition) {
        return;
    }
    Sounds::click();
    Sounds::play(Sounds::STORE_UPGRADE_COINS);
    GameModel::setGold(GameModel::gold() + REWARD);
    GameModel::saveGame();
    transitionOut();
    // The wait belongs to the application, not to this view, which is gone after 700 ms while the
    // shorter delay is 1000 ms. With no openUrl set or an empty address no page opens, but the
    // gold stays paid.
    const bool campaign = GameModel::match.mode == GameMode::NORMAL;
    // The page opens even when the match is gone by then: the player asked for it.
    engine::after(engine::application(), campaign ? LINK_DELAY_CAMPAIGN : LINK_DELAY, [] {
        if (openUrl && !GameModel::reviewUrl.empty()) {
            openUrl(GameModel::reviewUrl);
        }
    });
}

// Needs no check of its own: transitionOut() ignores a repeated call, so a further press only
// clicks.
void DirividPromptView::onNo() {
    transitionOut();
    Sounds::click();
}

}  // namespace game
