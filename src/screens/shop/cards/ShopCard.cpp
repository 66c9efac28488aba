/*
 * Joins a card's front and back and, for a follower not yet opened, hangs a door over them. A
 * follower is locked, then unlocked with a pulsing door, then opened with no door; checkDoorLock
 * brings the door in line with the game model, while openDoor plays the slide and calls back at
 * its end. Both faces share one centre, so a flip can narrow one to nothing and widen the other.
 * The pulse, the slide and the flip are tweens owned by the card.
 */
#include "screens/shop/cards/ShopCard.h"

#include <chrono>

#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/display/DisplayProperties.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "hearth/text/GpuText.h"
#include "screens/shop/cards/CardArt.h"

namespace screens {
namespace {
using namespace std::chrono_literals;

// In parts of the front.
constexpr double DOOR_WIDTH = 1.05;
constexpr double DOOR_HEIGHT = 1.03;
constexpr double DOOR_OFFSET = 0.02;
// In parts of the door's width and the sign's height.
constexpr double SIGN_WIDTH = 0.55;
constexpr double SIGN_TEXT_SIZE = 0.6;
constexpr double SIGN_TEXT_TOP = 0.2;

constexpr double PULSE_FROM = 0.6;
constexpr auto PULSE_TIME = 1500ms;
constexpr auto DOOR_SLIDE = 250ms;
constexpr auto DOOR_TUNE_DELAY = 350ms;
constexpr auto FLIP_HALF = 100ms;

}  // namespace

// The type is read through _item because the parameter is empty after the move; _item must
// therefore be declared before _type.
ShopCard::ShopCard(std::shared_ptr<game::ShopItemData> item) : _item(std::move(item)), _type(_item->type) {}

void ShopCard::init() {
    SizableGpuView::init();
    setName("card_" + _type);
    _front = engine::make<ShopCardFront>(_item, this);
    addChild(_front);
    _back = engine::make<ShopCardBack>(_item);
    // The back starts as flip leaves a hidden face: at zero width and invisible.
    _back->setScaleX(0);
    _back->setVisible(false);
    addChild(_back);
    if (!isOpened()) {
        closeDoor();
        checkDoorLock();
    }
}

void ShopCard::destroy() {
    removeChildren();
    if (_front) {
        _front->destroy();
    }
    if (_back) {
        _back->destroy();
    }
    stopPulse();
    _doorCallback = nullptr;
    frontClicked.removeAll();
    SizableGpuView::destroy();
}

bool ShopCard::isLocked() const {
    return !_item->followerType.empty() && game::GameModel::isUnitLocked(_item->followerType);
}

// An upgrade without a follower type counts as opened and never as locked, so it gets no door.
bool ShopCard::isOpened() const {
    return _item->followerType.empty() || game::GameModel::isUnitOpened(_item->followerType);
}

double ShopCard::cardWidth() const {
    return _front->frameWidth();
}

double ShopCard::cardHeight() const {
    return _front->frameHeight();
}

// Width comes from outside, height from the front. Pivots in the middle of each face make a flip
// turn about the card's centre instead of its left edge.
void ShopCard::updateLayout() {
    _front->setSize(viewWidth(), 0);
    const double w = _front->frameWidth();
    const double h = _front->frameHeight();
    _front->setPivot(w / 2, h / 2);
    _front->setPosition(w / 2, h / 2);
    _back->setSize(viewWidth(), 0);
    _back->setPivot(_back->frameWidth() / 2, _back->frameHeight() / 2);
    _back->setPosition(w / 2, h / 2);
    layOutDoor();
    // The card is as tall as its front.
    const int height = engine::toInt(h);
    // Calling setSize only on a difference lets the layout settle: once the height matches, it is
    // not asked for again.
    if (height != viewHeight()) {
        setSize(viewWidth(), height);
    }
}

void ShopCard::layOutDoor() {
    if (!_door) {
        return;
    }
    const double w = _front->frameWidth();
    const double h = _front->frameHeight();
    const double doorWidth = w * DOOR_WIDTH;
    const double doorHeight = h * DOOR_HEIGHT;
    // The door overlaps the front on all sides. For a front of 200 by 300 it measures 210 by 309
    // and starts at -4, -6.
    _door->setPosition(-w * DOOR_OFFSET, -h * DOOR_OFFSET);
    // The clip hides the unlocked door as it slides out to the left, so it does not cross the
    // neighbouring card.
    _door->setClipRect(engine::Rect{0, 0, doorWidth, doorHeight});
    for (engine::Image* door : {_doorLocked.get(), _doorUnlocked.get()}) {
        door->setQuadSize(doorWidth, doorHeight);
    }
    // Only a closed door is put back to 0; during the slide the flag is already false, so a layout
    // then does not undo the motion.
    if (_isDoorClosed) {
        _doorUnlocked->setX(0);
    }
    if (_doorSign) {
        const auto& texture = _doorSign->texture();
        // A texture without width would mean dividing by zero, so the sign falls back to half as
        // high as it is wide.
        const double aspect = texture->width() > 0 ? texture->height() / texture->width() : 0.5;
        const double signWidth = doorWidth * SIGN_WIDTH;
        const double signHeight = signWidth * aspect;
        _doorSign->setQuadSize(signWidth, signHeight);
        _doorSign->setPosition((doorWidth - signWidth) / 2, 0);
        _doorSignText->setBoxSize(signWidth, signHeight * SIGN_TEXT_SIZE);
        _doorSignText->setFontSize(signHeight * SIGN_TEXT_SIZE);
        _doorSignText->setPosition(_doorSign->x(), signHeight * SIGN_TEXT_TOP);
    }
}

void ShopCard::closeDoor() {
    _isDoorClosed = true;
    _door = engine::make<engine::Sprite>();
    _doorLocked = cardArt::image("card_doorlocked");
    _door->addChild(_doorLocked);
    // The sign names the wave whose bonus unlocks the unit, counted from 1.
    const auto& bonuses = game::GameModel::waveBonuses;
    // Searched from the end, so the last entry wins if a follower is listed twice. Key 4 gives
    // sign 5; without a match the number stays as it was, and at 0 no sign is made.
    for (auto it = bonuses.rbegin(); it != bonuses.rend(); ++it) {
        if (it->second == _item->followerType) {
            _signNumber = it->first + 1;
            break;
        }
    }
    if (_signNumber > 0) {
        _doorSign = cardArt::image("doorSign");
        _door->addChild(_doorSign);
        _doorSignText = hearth::GpuText::getRegular(1, 1, game::Colors::TEXT_ALMOST_BLACK, engine::HAlign::Center,
                                                    engine::VAlign::Top);
        _doorSignText->setText(std::to_string(_signNumber));
        _door->addChild(_doorSignText);
    }
    _doorUnlocked = cardArt::image("card_doorunlocked");
    _doorUnlocked->setVisible(false);
    _door->addChild(_doorUnlocked);
    addChild(_door);
}

// Safe to repeat: a locked follower keeps the plain door and its sign, an unlocked one loses the
// sign and pulses, and an opened one loses the door at once, without the slide. Does nothing after
// openDoor has begun.
void ShopCard::checkDoorLock() {
    if (!_isDoorClosed || !_door) {
        return;
    }
    const bool locked = isLocked();
    _doorUnlocked->setVisible(!locked);
    if (locked) {
        return;
    }
    if (_doorSign) {
        _doorSign->setVisible(false);
        _doorSignText->setVisible(false);
    }
    if (isOpened()) {
        _isDoorClosed = false;
        stopPulse();
        _door->removeFromParent();
        _door = nullptr;
        return;
    }
    startPulse();
}

bool ShopCard::doorPulsing() const {
    return _pulse != 0 && engine::tweens().isRunning(_pulse);
}

void ShopCard::startPulse() {
    // The pulse repeats without end, so an earlier one must be cancelled before its id is
    // overwritten, or nothing could stop it by id.
    stopPulse();
    _pulse = engine::tweens().fromTo(this, PULSE_TIME, {{engine::alphaOf(*_doorUnlocked), PULSE_FROM, 1}},
                                     {.ease = engine::Ease::QuadOut, .repeats = -1, .yoyo = true});
}

void ShopCard::stopPulse() {
    if (_pulse != 0) {
        engine::tweens().cancel(_pulse);
        _pulse = 0;
    }
}

void ShopCard::openDoor(std::function<void()> callback) {
    if (!_door) {
        if (callback) {
            callback();
        }
        return;
    }
    // Cleared before the slide so that checkDoorLock cannot restart the pulse or remove the door
    // midway.
    _isDoorClosed = false;
    _doorCallback = std::move(callback);
    _doorLocked->setVisible(false);
    // The pulse also drives the unlocked door's alpha; it has to stop before the alpha is fixed at
    // 1.
    stopPulse();
    _doorUnlocked->setVisible(true);
    _doorUnlocked->setAlpha(1);
    engine::tweens().to(this, DOOR_SLIDE, {{engine::xOf(*_doorUnlocked), -_doorUnlocked->quadWidth()}},
                        {.ease = engine::Ease::QuadIn, .onComplete = [this] {
                             if (_door) {
                                 _door->removeFromParent();
                                 _door = nullptr;
                             }
                             // Moved out before the call, so the member is already empty if the
                             // callback uses this card again.
                             auto done = std::move(_doorCallback);
                             _doorCallback = nullptr;
                             if (done) {
                                 done();
                             }
                         }});
    game::Sounds::play(game::Sounds::STORE_PANEL_OPEN);
    game::Sounds::click();
    // Tied to the application and capturing nothing of the card, so the tune does not depend on
    // the card lasting another 350 ms.
    engine::after(engine::application(), DOOR_TUNE_DELAY, [] { game::Sounds::upgradeSolo(); });
}

// Two halves of 100 ms in a row: the second starts when the first has brought the old face to zero
// width, so the faces are never seen side by side.
void ShopCard::flip(engine::DisplayObject* from, engine::DisplayObject* to) {
    from->setVisible(true);
    to->setVisible(true);
    from->setScaleX(1);
    to->setScaleX(0);
    engine::tweens().to(this, FLIP_HALF, {{engine::scaleXOf(*from), 0}},
                        {.ease = engine::Ease::QuadIn, .onComplete = [this, to] {
                             engine::tweens().fromTo(this, FLIP_HALF, {{engine::scaleXOf(*to), 0, 1}},
                                                     {.ease = engine::Ease::QuadOut, .onComplete = [this] {
                                                          // Visibility follows the final scales, so the face
                                                          // left at zero width is hidden and the other stays.
                                                          _front->setVisible(_front->scaleX() != 0);
                                                          _back->setVisible(_back->scaleX() != 0);
                                                      }});
                         }});
}

void ShopCard::flipToBack() {
    // Changes as the flip starts, not when the back is fully turned.
    _showingBack = true;
    _back->hideDetails(false);
    flip(_front.get(), _back.get());
}

void ShopCard::flipToFront() {
    _showingBack = false;
    flip(_back.get(), _front.get());
}

void ShopCard::setSelected(bool value) {
    _front->setSelected(value);
}

bool ShopCard::isSelected() const {
    return _front->isSelected();
}

void ShopCard::dispatchButtonEvent() {
    frontClicked.dispatch(this);
}

}  // namespace screens
