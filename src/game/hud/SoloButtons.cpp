/*
 * Builds the solo panel in two layers, a top one with the note, gold and wave counters and a
 * bottom one with the power buttons, summon cards and stun button, and keeps them up to date.
 * init() makes the parts, and updateLayout() places the frames first because the buttons and the
 * party text take their places from them. On each update() checkButtons() turns the note count
 * into a fill for every button. Touches end in the same press methods that take an index; these
 * test mode and fullness and then call the callbacks in requests().
 */
#include "game/hud/SoloButtons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Numbers.h"
#include "engine/display/filters/ColorMatrixFilter.h"
#include "engine/display/touch/Touch.h"
#include "engine/display/touch/TouchEvent.h"
#include "game/controls/GameInputs.h"
#include "game/core/Sounds.h"
#include "game/hud/GemCounter.h"
#include "game/hud/HudTweens.h"
#include "game/hud/SoloButton.h"
#include "game/hud/StunSoloButton.h"
#include "game/model/Colors.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/PowerSolo.h"
#include "game/model/ShopItemData.h"
#include "game/town/TownManager.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

constexpr engine::Ms SLIDE_TIME{1000};
constexpr engine::Ms ICON_FADE{200};
constexpr double MAX_NOTES_SHOWN = 999;
constexpr int GOLD_DIGITS_UNTIL = 10000;  // from here the gold shows its plain number
constexpr std::uint32_t FULL_PARTY_GREY = 0xAAAAAA;
constexpr double DIM_ALPHA = 0.5;
constexpr double GREYED_ICON_ALPHA = 0.8;

// Frames, in button sizes (n).
constexpr double CONTROLLER_FRAME_HEIGHT = 0.9;
constexpr double NOTES_BG_WIDTH = 0.85;
constexpr double NOTES_BG_SQUASH = 0.85;  // of the scale the width gives, for its height
constexpr double TOUCH_STUN_SIZE = 1.3;
constexpr double TOUCH_BUTTON_WIDTH = 0.29;  // of the power frame's width
constexpr double CONTROLLER_BUTTON_WIDTH = 0.24;
constexpr double TOUCH_CARD_WIDTH = 0.9;  // of the summon frame's width
constexpr double CARD_HEIGHT = 0.7;       // of a card's width
constexpr double GEM_ABOVE = 0.9;         // gem heights
constexpr double ICON_WIDTH = 0.35;
constexpr double PARTY_TEXT_WIDTH = 0.5;  // of the stun button's width
constexpr double PARTY_TEXT_SIZE = 0.05;  // of the summon frame's height
// How far the touch layout's summon column reaches above the stun button, in its own heights.
constexpr double FOUR_CARDS_UP = 0.98;
constexpr double THREE_CARDS_UP = 0.76;

// The top bar, in button sizes or in its own height (T).
constexpr double TOP_BAR_HEIGHT = 0.35;
constexpr double NOTES_BG_X = 0.96;    // its widths from the right edge
constexpr double GAP = 0.1;            // button sizes between the counters
constexpr double NOTES_MARGIN = 0.05;  // button sizes the note count keeps from the right edge
constexpr double COUNTER_WIDTH = 0.25;
constexpr double NOTE_TEXT_SIZE = 0.85;
constexpr double GOLD_TEXT_SIZE = 0.7;
constexpr double WAVE_TEXT_SIZE = 0.55;

/// Where the buttons sit in their frames: x in frame widths, the row's y in power frame heights. The frames'
/// holes are drawn at these places.
struct Slots {
    // All three are left edges, as shares of the power frame's width.
    double attack, speed, defence;
    double cards[4];  // controller: x along the bar; touch: y down the column, from `cardTop`
};
// With a power frame at x 100 and 400 wide, the attack button starts at 100 + 0.24 × 400 = 196.
constexpr Slots CONTROLLER_SLOTS = {0.24, 0.47, 0.7, {0.06, 0.29, 0.515, 0.745}};
// The second card of the column starts at 0.145 + 0.23 = 0.375 of the summon frame's height.
constexpr Slots TOUCH_SLOTS = {0.09, 0.4, 0.68, {0, 0.23, 0.46, 0.685}};
constexpr double ROW_Y = 0.36;
constexpr double CARD_X = 0.06;
constexpr double CARD_TOP = 0.145;

std::string padded(int value, int digits) {
    char text[16];
    // padded(7, 3) gives "007". The digits are a minimum width, so a longer number is written out
    // in full.
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

double textWidth(engine::TextField& text) {
    return text.textBounds().width;
}

}  // namespace

SoloRequests& SoloButtons::requests() {
    // One set of callbacks, made on the first call, serves every panel. Either may be unset, so
    // the press methods test it before the call.
    static SoloRequests instance;
    return instance;
}

double SoloButtons::touchSizeFor(double size, double stageHeight) {
    const auto column = hearth::Textures::getTexture("hud/unit-bar");
    const auto bar = hearth::Textures::getTexture("hud/solo-bar");
    const auto plaque = hearth::Textures::getTexture("hud/notes-bg");
    // Both values are divisors below; without them the size is returned as it came.
    if (bar->height() <= 0 || plaque->width() <= 0) {
        return size;
    }
    // Everything below is in button sizes: the stun button, the column above it, the plaque over the column.
    const bool four = GameModel::getLoadoutUnits().size() >= 4;
    // The two heights can be compared directly because init() gives the column the same scale as
    // the bar, which is one button size high. The last factor leaves out the part of the column
    // that lies behind the stun button.
    const double columnHeight = column->height() / bar->height() * (four ? FOUR_CARDS_UP : THREE_CARDS_UP);
    // The plaque's width is 0.85 of a button and its vertical scale 0.85 of the horizontal one,
    // hence both factors. This must match the sizing of notesBg in init().
    const double plaqueHeight = NOTES_BG_WIDTH * NOTES_BG_SQUASH * plaque->height() / plaque->width();
    // With a column of 2 and a plaque of 0.2 the stack is 1.3 + 2 + 0.2 = 3.5 sizes high, so a
    // stage of 700 allows at most 200. The size is only ever reduced.
    return std::min(size, stageHeight / (TOUCH_STUN_SIZE + columnHeight + plaqueHeight));
}

// Both forms of the size are kept: init() scales the frames and icons by the given one, the top
// bar uses the integer one.
SoloButtons::SoloButtons(double buttonSize, bool controllerAttached)
    : _sizeAsGiven(buttonSize), _buttonSize(engine::toInt(buttonSize)), _controllerAttached(controllerAttached) {}

void SoloButtons::init() {
    SizableGpuView::init();
    const double n = _sizeAsGiven;
    _textLayerTop = engine::make<engine::Sprite>();
    _textLayerBottom = engine::make<engine::Sprite>();
    _bottomLayer = engine::make<engine::Sprite>();
    _topLayer = engine::make<engine::Sprite>();
    addChild(_bottomLayer);
    addChild(_topLayer);
    // Chosen once, here: frames, button sizes and slots all depend on it. Big-picture mode alone
    // gives this layout without the button icons, which follow _controllerAttached.
    _controllerMode = GameInputs::bigPictureMode || _controllerAttached;

    if (_controllerMode) {
        buffFrame = hearth::Textures::getImage("hud/unit-bar-desktop");
        buffFrame->setHeight(CONTROLLER_FRAME_HEIGHT * n);
        buffFrame->setScaleX(buffFrame->scaleY());
        summonFrame = hearth::Textures::getImage("hud/unit-bar-desktop");
        summonFrame->setHeight(CONTROLLER_FRAME_HEIGHT * n);
        // Mirrored about its right edge, so that its x stays its left edge.
        summonFrame->setScaleX(-summonFrame->scaleY());
        summonFrame->setPivotX(summonFrame->quadWidth());
    } else {
        buffFrame = hearth::Textures::getImage("hud/solo-bar");
        buffFrame->setHeight(n);
        buffFrame->setScaleX(buffFrame->scaleY());
        summonFrame = hearth::Textures::getImage("hud/unit-bar");
        // The column takes the bar's scale, not a height of its own; touchSizeFor() counts on
        // that.
        summonFrame->setScale(buffFrame->scaleY());
    }
    _topBarBg = hearth::Textures::getImage("hud/topbar");
    notesBg = hearth::Textures::getImage("hud/notes-bg");
    notesBg->setWidth(NOTES_BG_WIDTH * n);
    notesBg->setScaleY(NOTES_BG_SQUASH * notesBg->scaleX());
    for (const auto& image : {buffFrame, summonFrame, _topBarBg, notesBg}) {
        image->setTouchable(false);
    }
    stunButton = engine::make<StunSoloButton>(engine::toInt(_controllerMode ? n : TOUCH_STUN_SIZE * n));

    // The button width comes from the frame, so the frame has to be scaled before this.
    const double w = (_controllerMode ? CONTROLLER_BUTTON_WIDTH : TOUCH_BUTTON_WIDTH) * buffFrame->width();
    const double cost = GameModel::buffCost;
    // The order is fixed: attack, speed and defence below, the type names in pressPowerSolo() and
    // the icons x, y and b all go by these indices.
    for (const char* texture : {"hud/solo-attack", "hud/solo-speed", "hud/solo-defence"}) {
        auto button = engine::make<SoloButton>(hearth::Textures::getImage(texture), makeGem(w, _controllerMode));
        // The height of -1 plays no part in SoloButton's layout, which scales the picture by its
        // width.
        button->setSize(engine::toInt(w), -1);
        addButton(button, cost);
        _powerSoloButtons.push_back(button);
    }
    attack = _powerSoloButtons[0];
    speed = _powerSoloButtons[1];
    defence = _powerSoloButtons[2];

    const double cardWidth = _controllerMode ? w : TOUCH_CARD_WIDTH * summonFrame->width();
    const auto party = GameModel::getLoadoutUnits();
    // There are four card slots and four face icons, so later loops may index both by a card's
    // number. Further party members get no card.
    for (std::size_t i = 0; i < party.size() && i < 4; ++i) {
        auto card = engine::make<SoloUnitButton>(party[i], makeGem(cardWidth, false));
        card->setSize(engine::toInt(cardWidth), engine::toInt(CARD_HEIGHT * cardWidth));
        addButton(card, GameModel::getSummonCost(party[i]->followerType));
        _unitButtons.push_back(card);
    }
    // A smaller party leaves the remaining pointers null, so they need a test before use.
    unit1 = !_unitButtons.empty() ? _unitButtons[0] : nullptr;
    unit2 = _unitButtons.size() > 1 ? _unitButtons[1] : nullptr;
    unit3 = _unitButtons.size() > 2 ? _unitButtons[2] : nullptr;
    unit4 = _unitButtons.size() > 3 ? _unitButtons[3] : nullptr;

    // The buttons lie under their frames, which frame them.
    _bottomLayer->addChild(buffFrame);
    _bottomLayer->addChild(summonFrame);
    _bottomLayer->addChild(stunButton);
    // addButton() has already put the buttons at the bottom of this layer. The gems are added
    // after the frames and so stand in front of them.
    for (const auto& button : _buttons) {
        _bottomLayer->addChild(button->gem());
    }

    // The text takes its width from the stun button and its size from the summon frame, so both
    // are made earlier.
    _followerCountText = hearth::GpuText::getRegular(PARTY_TEXT_WIDTH * stunButton->buttonWidth(),
                                                     engine::toInt(PARTY_TEXT_SIZE * summonFrame->height()),
                                                     Colors::NOTE_BLUE, engine::HAlign::Center);
    _textLayerBottom->addChild(_followerCountText);

    _buttonIconLayer = engine::make<engine::Sprite>();
    _buttonIconLayer->setTouchable(false);
    _xButtonIcon = hearth::Textures::getImage("hud/xbox-x");
    _yButtonIcon = hearth::Textures::getImage("hud/xbox-y");
    _bButtonIcon = hearth::Textures::getImage("hud/xbox-b");
    _aButtonIcon = hearth::Textures::getImage("hud/xbox-a");
    _triggerButtonIcon = hearth::Textures::getImage("hud/xbox-lt");
    for (const auto& icon : {_xButtonIcon, _yButtonIcon, _bButtonIcon, _aButtonIcon}) {
        icon->setWidth(ICON_WIDTH * n);
        icon->setScaleY(icon->scaleX());
    }
    // The trigger shares the scale of the face icons instead of their width, so its own
    // proportions are kept.
    _triggerButtonIcon->setScale(_xButtonIcon->scaleX());
    for (const auto& icon : {_xButtonIcon, _yButtonIcon, _bButtonIcon, _aButtonIcon, _triggerButtonIcon}) {
        _buttonIconLayer->addChild(icon);
    }
    _bottomLayer->addChild(_buttonIconLayer);
    showControllerIcons(_controllerAttached);

    _noteIcon = hearth::Textures::getImage("hud/musicnote2");
    _coinIcon = hearth::Textures::getImage("inGame/coin2-3");
    _topLayer->addChild(_topBarBg);
    _topLayer->addChild(notesBg);
    _topLayer->addChild(_noteIcon);
    _topLayer->addChild(_coinIcon);
    _mouseDownImage = hearth::Textures::getImage("hud/solo-mouse-down");
    _mouseDownImage->setVisible(false);
    _mouseDownImage->setTouchable(false);
    _bottomLayer->addChild(_mouseDownImage);
    // Added after the pressed-button image, so that the texts stay readable above it.
    _bottomLayer->addChild(_textLayerBottom);
    _topLayer->addChild(_textLayerTop);
    _textLayerTop->setTouchable(false);
    _textLayerBottom->setTouchable(false);
    for (const auto& image : {_noteIcon, _coinIcon}) {
        image->setTouchable(false);
    }
    // Gives every button its first fill. It also writes the party text, so it can run only after
    // that text exists.
    checkButtons();
}

std::shared_ptr<GemCounter> SoloButtons::makeGem(double width, bool rightAlign) {
    // The gem receives the shared text layer as a raw pointer, which is why init() makes that
    // layer before any button.
    return engine::make<GemCounter>(width, _textLayerBottom.get(), rightAlign);
}

void SoloButtons::addButton(const std::shared_ptr<SoloButton>& button, double cost) {
    button->yOffset = GEM_ABOVE;
    // The cost is kept in the gem alone; checkButtons() reads it back from there.
    button->gem()->setMinNotes(cost);
    button->touched.add(this, &SoloButtons::onButtonTouch);
    // Index 0 puts each new button beneath everything already in the layer.
    _bottomLayer->addChildAt(button, 0);
    _buttons.push_back(button);
}

void SoloButtons::destroy() {
    // The touch handlers are taken off before the buttons are destroyed. Each button's destroy()
    // then takes its gem along.
    for (const auto& button : _buttons) {
        button->touched.removeOwner(this);
    }
    stunButton->destroy();
    for (auto it = _buttons.rbegin(); it != _buttons.rend(); ++it) {
        (*it)->destroy();
    }
    removeChildren();
    SizableGpuView::destroy();
}

void SoloButtons::setMode(const std::string& value) {
    _mode = value;
    // updateLayout() returns early while the view has no valid size, so the mode is applied here
    // as well.
    applyMode();
    updateLayout();
}

void SoloButtons::applyMode() {
    const bool survival = _mode == GameMode::SURVIVAL;
    const bool endless = _mode == GameMode::ENDLESS;
    summonFrame->setVisible(!survival);
    _followerCountText->setVisible(!survival);
    for (const auto& card : _unitButtons) {
        card->setShown(!survival);
    }
    // Endless mode hides the whole lower layer, and the loop below hides the notes and the wave,
    // which leaves the gold on the bar. Survival hides only what belongs to summoning.
    _bottomLayer->setVisible(!endless);
    for (engine::DisplayObject* part : std::initializer_list<engine::DisplayObject*>{_noteText.get(), _noteIcon.get(),
                                                                                     notesBg.get(), _waveText.get()}) {
        // The texts are null until the first layout makes them.
        if (part != nullptr) {
            part->setVisible(!endless);
        }
    }
}

void SoloButtons::updateLayout() {
    // A negative width or height means there is nothing to lay out against yet.
    if (viewWidth() < 0 || viewHeight() < 0) {
        return;
    }
    layOutFrames();
    layOutTopBar();
    layOutButtons();
    // Comes after layOutTopBar(), which may just have made the texts: they too must follow the
    // mode.
    applyMode();
    updateControllerIcons(false);
}

void SoloButtons::layOutFrames() {
    const double V = viewWidth();
    const double H = viewHeight();
    StunSoloButton& S = *stunButton;
    const double sw = S.buttonWidth();
    const double sh = S.buttonHeight();
    const bool four = _unitButtons.size() >= 4;
    // The controller layout centres the button on a whole pixel: a view of 1281 and a button of
    // 200 give 1081 >> 1 = 540. The touch layout lets 0.02 of its width run past the right edge.
    S.setX(_controllerMode ? (engine::toInt(V - sw) >> 1) : V - 0.98 * sw);
    S.setY(H - sh);
    const double fw = summonFrame->width();
    const double fh = summonFrame->height();
    if (_controllerMode) {
        // With fewer than four cards the frame moves right, so that its empty fourth slot, which
        // starts at 0.745 of its width, lies behind the stun button.
        summonFrame->setX(S.x() - (four ? 0.98 : 0.75) * fw);
        summonFrame->setY(H - fh);
        // The frame begins behind the stun button. Its attack slot is at 0.24, just beyond the
        // 0.225 taken off here, so that button starts right of the 0.91 mark.
        buffFrame->setX(S.x() + 0.91 * sw - 0.225 * buffFrame->width());
    } else {
        summonFrame->setX(V - fw);
        // With three cards the column sits lower: the fourth slot starts at 0.145 + 0.685 = 0.83
        // of its height, below the 0.76 that shows above the stun button.
        summonFrame->setY(S.y() - (four ? FOUR_CARDS_UP : THREE_CARDS_UP) * fh);
        buffFrame->setX(S.x() - 0.98 * buffFrame->width());
    }
    buffFrame->setY(H - buffFrame->height());
}

void SoloButtons::makeTexts() {
    // The text sizes come from the laid-out bar, so the texts are made in the first layout and not
    // in init().
    const double T = _topBarBg->height();
    const double width = COUNTER_WIDTH * _topBarBg->width();
    _noteText = hearth::GpuText::getRegular(width, NOTE_TEXT_SIZE * T, Colors::NOTE_BLUE);
    _noteText->setKerning(false);
    _noteText->setText("99");
    _coinText = hearth::GpuText::getRegular(width, GOLD_TEXT_SIZE * T, Colors::COIN_YELLOW);
    _coinText->setText("00000");
    _waveText = hearth::GpuText::getRegular(width, WAVE_TEXT_SIZE * T, Colors::TEXT_ALMOST_WHITE);
    for (const auto& text : {_noteText, _coinText, _waveText}) {
        _textLayerTop->addChild(text);
    }
    // A wave set before the text existed was stored and is shown now; a negative index counts as
    // 0. The stored index must first differ from it, or setWaveIndex() would return at once.
    const int shown = std::max(_waveIndex, 0);
    _waveIndex = -2;  // so that the wave shows now
    setWaveIndex(shown);
}

void SoloButtons::layOutTopBar() {
    const double V = viewWidth();
    const double g = engine::toInt(GAP * _buttonSize);
    _topBarBg->setHeight(TOP_BAR_HEIGHT * _buttonSize);
    _topBarBg->setWidth(V);
    const double T = _topBarBg->height();
    // The plaque runs 0.04 of its width past the right edge.
    notesBg->setX(V - NOTES_BG_X * notesBg->width());
    if (!_noteText) {
        makeTexts();
    }
    _noteText->setY(0.25 * T);
    _noteIcon->setHeight(T);
    _noteIcon->setScaleX(_noteIcon->scaleY());
    // Needs the icon's new size and the plaque's place, both set above, and goes on to place the
    // gold.
    placeNotes();
    _waveText->setX(hearth::DeviceUtils::onDesktop() ? notesBg->height() + 2 * g : notesBg->width() + g);
    // The HUD's settings button fills the corner left of the wave; a larger one (big-picture mode) pushes it on.
    if (settingsRight > 0) {
        _waveText->setX(std::max(_waveText->x(), settingsRight + g));
    }
    _waveText->setY(0.15 * T);
    // The party text belongs to the summon frame, so layOutFrames() must have run.
    _followerCountText->setPosition(summonFrame->x() + 0.2 * summonFrame->width(),
                                    summonFrame->y() + 0.02 * summonFrame->height());
}

void SoloButtons::placeNotes() {
    if (!_noteText || viewWidth() < 0) {
        return;
    }
    // Wide digits would run off the plaque at the screen's edge: the count then moves left, its icon with it.
    const double margin = NOTES_MARGIN * _buttonSize;
    // With a view of 800 and a button size of 100, the plaque is 85 wide and starts at 718.4, so
    // the count would go to 748.15. Digits that reach 55 to the right allow only 800 - 5 - 55 =
    // 740, and the smaller value wins.
    const double x =
        std::min(notesBg->x() + 0.35 * notesBg->width(), viewWidth() - margin - _noteText->textBounds().right());
    _noteText->setX(x);
    _noteIcon->setPosition(_noteText->x() - 0.9 * _noteIcon->width(), _noteText->y() - 0.1 * _noteIcon->height());
    // The gold hangs on the note icon's left edge, so it has to move whenever the count does.
    placeGold();
}

void SoloButtons::placeGold() {
    if (!_coinText || viewWidth() < 0) {
        return;
    }
    const double g = engine::toInt(GAP * _buttonSize);
    const double T = _topBarBg->height();
    const double goldWidth = textWidth(*_coinText);
    // The gold's right end is what stays fixed, so a longer number grows to the left. In endless
    // mode the note icon is hidden and the gold moves up to the view's edge instead.
    _coinText->setX(_mode == GameMode::ENDLESS ? viewWidth() - goldWidth - g : _noteIcon->x() - g - goldWidth);
    _coinText->setY(0.1 * T);
    _coinIcon->setHeight(0.7 * T);
    _coinIcon->setScaleX(_coinIcon->scaleY());
    _coinIcon->setPosition(_coinText->x() - 1.1 * _coinIcon->width(), _coinText->y());
}

void SoloButtons::layOutButtons() {
    const engine::Image& P = *buffFrame;
    const engine::Image& F = *summonFrame;
    const Slots& slots = _controllerMode ? CONTROLLER_SLOTS : TOUCH_SLOTS;
    // In the controller layout the cards share this row with the power buttons, though they stand
    // in the other frame.
    const double rowY = P.y() + ROW_Y * P.height();
    attack->setPosition(P.x() + slots.attack * P.width(), rowY);
    speed->setPosition(P.x() + slots.speed * P.width(), rowY);
    defence->setPosition(P.x() + slots.defence * P.width(), rowY);
    for (std::size_t i = 0; i < _unitButtons.size(); ++i) {
        if (_controllerMode) {
            _unitButtons[i]->setPosition(F.x() + slots.cards[i] * F.width(), rowY);
        } else {
            const double y0 = F.y() + CARD_TOP * F.height();
            _unitButtons[i]->setPosition(F.x() + CARD_X * F.width(), y0 + slots.cards[i] * F.height());
        }
    }
}

void SoloButtons::setNoteCount(double value) {
    if (_noteCount && *_noteCount == value) {
        return;
    }
    // The cap holds for the fills too, since checkButtons() works from the stored count.
    value = std::min(value, MAX_NOTES_SHOWN);
    _noteCount = value;
    // A count of 12.7 reads "012", while the stored fraction still moves the veils.
    const int whole = engine::toInt(std::floor(value));
    // The text is rewritten and placed again only when the whole number changes.
    if (whole != _noteCountInt && _noteText) {
        _noteCountInt = whole;
        _noteText->setText(padded(whole, 3));
        placeNotes();
    }
}

void SoloButtons::setGoldCount(int value) {
    // Without a text the value is not stored, so the same amount sent again later is still shown.
    if (value == _goldCount || !_coinText) {
        return;
    }
    _goldCount = value;
    // 950 becomes "00950", and 12000 has its five digits already.
    _coinText->setText(value >= GOLD_DIGITS_UNTIL ? std::to_string(value) : padded(value, 5));
    placeGold();
}

void SoloButtons::setWaveIndex(int value) {
    if (value == _waveIndex) {
        return;
    }
    // The index is stored even without a text, and makeTexts() picks it up. It counts from zero,
    // so index 0 is shown as 1.
    _waveIndex = std::max(value, 0);
    if (_waveText) {
        _waveText->setText(hearth::getString("WAVE") + " " + std::to_string(_waveIndex + 1));
    }
}

void SoloButtons::setEnableStunSolo(bool value) {
    _enableStunSolo = value;
    stunButton->setEnabled(value);
}

void SoloButtons::update() {
    if (waveIndexSource) {
        setWaveIndex(waveIndexSource());
    }
    checkButtons();
    if (controllerIconsShown()) {
        greyIcons();
    }
}

bool SoloButtons::canRaise(const SoloButton& button) {
    const auto* card = dynamic_cast<const SoloUnitButton*>(&button);
    // A power button has no follower type, so the town has no say in it.
    return card == nullptr || TownManager::canRaise(card->followerType());
}

void SoloButtons::checkButtons() {
    // While this flag is set, notes, costs and permissions are left out: the attack button is full
    // and the rest are empty.
    if (highlightAttackSolo) {
        for (const auto& button : _buttons) {
            button->setPercentFull(button == attack ? 1 : 0);
        }
    } else {
        // Until the first count arrives every button is empty.
        const double notes = _noteCount.value_or(0);
        for (const auto& button : _buttons) {
            const bool isCard =
                std::find(_powerSoloButtons.begin(), _powerSoloButtons.end(), button) == _powerSoloButtons.end();
            // A card of a kind the town cannot raise yet stays empty, so that its press never starts a summon.
            const bool allowed = isCard ? _enableSummonSolos && canRaise(*button) : _enablePowerSolos;
            const double cost = button->gem()->minNotes();
            // A kind that is not allowed gives 0 whatever the notes, and a cost of 0 or less
            // counts as paid, which also avoids the division. Otherwise 30 notes against a cost of
            // 40 give 0.75.
            const double fill = !allowed ? 0 : cost <= 0 ? 1 : std::min(1.0, notes / cost);
            button->setPercentFull(fill);
        }
        // The running solo's button stays lit while its tune plays.
        if (GameModel::currentPowerSolo) {
            // Has to follow the loop, because setPercentFull() puts the veils back on a button
            // that is not full whenever its value changes. The weak pointer yields nothing once
            // the button is gone.
            if (const auto current = _currentSoloButton.lock()) {
                current->showOverlay(false);
            }
        }
    }
    const unsigned count = GameModel::followerCount;
    const int limit = GameModel::maxFollowers();
    _followerCountText->setText(std::to_string(count) + "/" + std::to_string(limit));
    _followerCountText->setColor(static_cast<int>(count) == limit ? FULL_PARTY_GREY : Colors::NOTE_BLUE);
}

bool SoloButtons::pressAllowed() const {
    return touchable() && !isDestroyed();
}

void SoloButtons::pressPowerSolo(int index) {
    // Power solos also work in survival, while summons below need the normal mode, just as
    // applyMode() hides the cards.
    if (!pressAllowed() || (_mode != GameMode::NORMAL && _mode != GameMode::SURVIVAL)) {
        return;
    }
    if (index < 0 || index >= static_cast<int>(_powerSoloButtons.size())) {
        return;
    }
    const auto& button = _powerSoloButtons[static_cast<std::size_t>(index)];
    // Fullness is as of the last checkButtons(), which covers cost and permission together.
    if (!button->isFull()) {
        return;
    }
    static const std::string types[] = {PowerSoloType::ATTACK, PowerSoloType::SPEED, PowerSoloType::DEFENCE};
    // Stored before the request, so that checkButtons() can find the button once the solo is
    // running.
    _currentSoloButton = button;
    if (requests().powerSolo) {
        requests().powerSolo(types[index], button.get());
    }
}

void SoloButtons::pressSummonSolo(int index) {
    if (!pressAllowed() || _mode != GameMode::NORMAL) {
        return;
    }
    // With a party of two, indices 2 and 3 do nothing.
    if (index < 0 || index >= static_cast<int>(_unitButtons.size())) {
        return;
    }
    const auto& card = _unitButtons[static_cast<std::size_t>(index)];
    if (!card->isFull()) {
        return;
    }
    if (requests().summonSolo) {
        requests().summonSolo(card->followerType(), card.get());
    }
}

void SoloButtons::pressStunSolo() {
    // No mode or note cost is tested here: the stun solo depends on its own charge.
    if (!pressAllowed() || !stunButton->isCharged()) {
        return;
    }
    stunButton->activateSolo();
}

void SoloButtons::onButtonTouch(engine::TouchEvent& event) {
    auto* button = dynamic_cast<SoloButton*>(event.currentTarget());
    if (button == nullptr) {
        return;
    }
    // One press at a time: while a button is held, a touch that begins on another one is dropped
    // by the test below.
    if (const engine::Touch* began = event.getTouch(button, engine::TouchPhase::Began); began && !_pressed) {
        startPress(*button);
        return;
    }
    if (_pressed != button) {
        return;
    }
    if (const engine::Touch* moved = event.getTouch(button, engine::TouchPhase::Moved)) {
        const engine::Rect bounds = button->getBounds(nullptr);
        // Leaving the button cancels the press. Coming back does not revive it, because _pressed
        // is now null and the final Ended is ignored.
        if (!bounds.contains({moved->globalX, moved->globalY})) {
            endPress();
        }
        return;
    }
    if (event.getTouch(button, engine::TouchPhase::Ended)) {
        // The press is cleared before the request goes out, so its callback finds no button held.
        endPress();
        // The button is turned back into its index, so that touches pass the same checks as other
        // callers of the press methods.
        const auto card = std::find(_unitButtons.begin(), _unitButtons.end(), button->shared());
        if (card != _unitButtons.end()) {
            pressSummonSolo(static_cast<int>(card - _unitButtons.begin()));
        } else {
            const auto power = std::find(_powerSoloButtons.begin(), _powerSoloButtons.end(), button->shared());
            if (power != _powerSoloButtons.end()) {
                pressPowerSolo(static_cast<int>(power - _powerSoloButtons.begin()));
            }
        }
        Sounds::click();
    }
}

void SoloButtons::startPress(SoloButton& button) {
    _pressed = &button;
    const double x = button.x();
    const double y = button.y();
    const double w = button.buttonWidth();
    const double h = button.buttonHeight();
    const bool isCard = dynamic_cast<SoloUnitButton*>(&button) != nullptr;
    // The image and the buttons share a layer, so their coordinates can be used as they are. On a
    // card it spans from 0.38 heights above the top to 0.02 below the foot, on a power button from
    // 0.41 above to the foot.
    _mouseDownImage->setPosition(isCard ? x + 0.04 * w : x, y - (isCard ? 0.38 : 0.41) * h);
    _mouseDownImage->setWidth(w);
    _mouseDownImage->setHeight((isCard ? 1.4 : 1.41) * h);
    _mouseDownImage->setVisible(true);
}

void SoloButtons::endPress() {
    _pressed = nullptr;
    _mouseDownImage->setVisible(false);
}

void SoloButtons::showControllerIcons(bool value) {
    _buttonIconLayer->setVisible(value);
}

bool SoloButtons::controllerIconsShown() const {
    return _buttonIconLayer->visible();
}

void SoloButtons::updateControllerIcons(bool modifiedLayout) {
    if (!controllerIconsShown() || viewWidth() < 0) {
        return;
    }
    const bool campaign = _mode == GameMode::NORMAL;
    if (campaign) {
        engine::tweens().fromTo(this, ICON_FADE, {{engine::alphaOf(*_buttonIconLayer), 0, 1}});
    }
    _modifiedControllerLayout = modifiedLayout;
    const engine::Image& P = *buffFrame;
    const engine::Image& F = *summonFrame;
    // The order x, y, b, a matches the card and power button indices, and greyIcons() uses the
    // same one.
    engine::Image* icons[] = {_xButtonIcon.get(), _yButtonIcon.get(), _bButtonIcon.get(), _aButtonIcon.get()};
    // In the modified layout the face icons stand for the cards, so the trigger icon goes and a is
    // shown only when there is a fourth card.
    if (modifiedLayout && campaign) {
        _triggerButtonIcon->setVisible(false);
        const bool four = _unitButtons.size() >= 4;
        _aButtonIcon->setVisible(four);
        for (std::size_t i = 0; i < 4 && i < _unitButtons.size(); ++i) {
            engine::Image& icon = *icons[i];
            if (_controllerMode) {
                const SoloButton& card = *_unitButtons[i];
                // The icon hangs over the card's right edge by 0.15 of its width.
                icon.setPosition(card.x() + card.buttonWidth() - 0.85 * icon.width(),
                                 F.y() + F.height() - icon.height());
            } else {
                icon.setPosition(F.x() + F.width() - icon.width(),
                                 F.y() + (0.23 * static_cast<double>(i + 1)) * F.height());
            }
        }
        return;
    }
    // In the plain layout x, y and b mark the power buttons and a the stun button, all on one line
    // at the power frame's foot.
    const double y = P.y() + P.height() - _xButtonIcon->height();
    for (std::size_t i = 0; i < 3; ++i) {
        const SoloButton& button = *_powerSoloButtons[i];
        icons[i]->setPosition(button.x() + button.buttonWidth() - 0.85 * icons[i]->width(), y);
    }
    _aButtonIcon->setVisible(true);
    _aButtonIcon->setPosition(stunButton->x() + stunButton->buttonWidth() - 1.1 * _aButtonIcon->width(), y);
    _triggerButtonIcon->setVisible(campaign);
    // A party without cards leaves the trigger's x as it was.
    if (unit1) {
        _triggerButtonIcon->setX(unit1->x() - 1.2 * _triggerButtonIcon->width());
    }
    _triggerButtonIcon->setY(_controllerMode ? stunButton->y() : stunButton->y() - 1.5 * _triggerButtonIcon->height());
}

void SoloButtons::greyIcons() {
    // The filter is made on first use and then shared by all greyed icons.
    if (!_greyScaleFilter) {
        auto filter = std::make_shared<engine::ColorMatrixFilter>();
        filter->adjustSaturation(-1);
        _greyScaleFilter = filter;
    }
    const auto grey = [this](engine::Image& icon, bool ready) {
        icon.setFilter(ready ? nullptr : _greyScaleFilter);
        icon.setAlpha(ready ? 1 : GREYED_ICON_ALPHA);
    };
    engine::Image* icons[] = {_xButtonIcon.get(), _yButtonIcon.get(), _bButtonIcon.get(), _aButtonIcon.get()};
    // Has to choose the same layout as updateControllerIcons(), or the icons would show the state
    // of the wrong buttons.
    if (_modifiedControllerLayout && _mode == GameMode::NORMAL) {
        for (std::size_t i = 0; i < 4; ++i) {
            // The size test comes first, so an icon without a card is greyed and no missing card
            // is read.
            grey(*icons[i], i < _unitButtons.size() && _unitButtons[i]->isFull());
        }
    } else {
        for (std::size_t i = 0; i < 3; ++i) {
            grey(*icons[i], _powerSoloButtons[i]->isFull());
        }
        grey(*_aButtonIcon, stunButton->isCharged());
    }
}

void SoloButtons::hide(bool value) {
    engine::TweenOptions options;
    options.ease = engine::Ease::QuadOut;
    // The notes' plaque hangs below the bar, so the whole bar's height takes it out of sight too.
    engine::tweens().to(this, SLIDE_TIME, {{engine::yOf(*_topLayer), value ? -_topLayer->height() : 0}}, options);
    hideBottom(value);
}

void SoloButtons::hideBottom(bool value) {
    engine::TweenOptions options;
    options.ease = engine::Ease::QuadOut;
    // The buttons and gems rise above the frame, so the layer goes down by twice the frame's
    // height. The end value 0 brings it back.
    std::vector<std::pair<engine::Property, double>> ends = {
        {engine::yOf(*_bottomLayer), value ? 2 * buffFrame->height() : 0}};
    if (!_controllerMode) {
        // In the touch layout the summon column stands well above the power frame, so the layer
        // also slides out to the right.
        ends.push_back({engine::xOf(*_bottomLayer), value ? engine::toInt(2 * summonFrame->width()) : 0});
    }
    engine::tweens().to(this, SLIDE_TIME, std::move(ends), options);
}

void SoloButtons::highlightNotes(bool value) {
    // The notes stand out because the gold and the wave are dimmed; the notes themselves are not
    // touched.
    const double alpha = value ? DIM_ALPHA : 1;
    for (engine::DisplayObject* part :
         std::initializer_list<engine::DisplayObject*>{_coinText.get(), _coinIcon.get(), _waveText.get()}) {
        if (part != nullptr) {
            part->setAlpha(alpha);
        }
    }
}

double SoloButtons::topBarHeight() const {
    // Measures the whole layer, so the plaque below the bar counts as well.
    return _topLayer->height();
}

double SoloButtons::bottomBarHeight() const {
    return stunButton->buttonHeight();
}

double SoloButtons::bottomBarWidth() const {
    // From the power frame's left edge to the view's right edge, so it holds only after
    // layOutFrames().
    return viewWidth() - buffFrame->x();
}

const engine::Image& SoloButtons::icon(char which) const {
    switch (which) {
        case 'x':
            return *_xButtonIcon;
        case 'y':
            return *_yButtonIcon;
        case 'b':
            return *_bButtonIcon;
        case 'a':
            return *_aButtonIcon;
        // Any other letter gives the trigger icon.
        default:
            return *_triggerButtonIcon;
    }
}

}  // namespace game
