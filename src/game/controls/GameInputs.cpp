/*
 * Turns touches, keys and pads into a movement (`dx`, `dy`, `analogValue`), an aim angle, solo
 * presses and back requests for the match. Buttons arrive as events through `onKeyAction`, which
 * presses a solo or queues a back, while movement is polled by `update`, where the stick or keys
 * overwrite what touch gave. The binder, the options and the summon modifier are shared by all
 * instances and outlast each one, so `initKeyActions` must run before `init`, and `destroy` has to
 * unhook from them.
 */
#include "game/controls/GameInputs.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/display/touch/TouchEvent.h"
#include "game/controls/KeyBindings.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/input/GamepadControls.h"

namespace game {

using engine::toInt;
using hearth::GamepadControls;

namespace {
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_F1 = 112;
constexpr int KEY_ANDROID_BACK = 0x1000016;

constexpr auto BACK_DELAY = engine::Ms{50};    // a defence solo pressed with the back still cancels it
constexpr auto BACK_GUARD = engine::Ms{1000};  // a back this soon after a defence solo is the same press

constexpr double STICK_DEAD_ZONE = 0.15;  // of the stick's travel, on either axis
constexpr double STICK_MIN_PUSH = 0.2;    // of the stick's travel, as a length
constexpr double ZOOM_STEP = 0.01;        // of the camera's base scale, per frame held
constexpr int COOP_SEATS = 3;             // pads 1 to 3 may each drive a follower

// The thumb-stick, in inches of the screen or shares of the stage height.
constexpr double BASE_FIXED_TABLET = 1;
constexpr double BASE_FIXED = 0.7;
constexpr double BASE_FLOATING_TABLET = 0.55;
constexpr double BASE_FLOATING = 0.45;
constexpr double KNOB_SHARE = 0.6;        // of the base width
constexpr double KNOB_BIG_PICTURE = 0.1;  // of the stage height
constexpr double FIXED_X = 0.65;          // of the base width, from the left edge
constexpr double FIXED_Y = 0.6;           // of the base height, from the bottom edge
constexpr double KNOB_RETURN = 0.15;      // of the way home, per tick
constexpr double STICK_FADE = 0.03;       // alpha per tick
constexpr double BASE_FADE_UNITS = 3;     // a finger this many units away dims the base to its least
constexpr double BASE_LEAST_ALPHA = 0.1;
constexpr double MOVE_THRESHOLD = 0.25;  // of the knob width, before a touch starts to steer
constexpr double MOVE_LENGTH = 0.5;      // of the stage height: a touch steers at full length

enum class Modes { All, NotEndless, Normal };

/// One action and what it is bound to: fixed keys, its saved key, controls of pad 0.
struct ActionRow {
    // A reference, so the string it names must outlive the table.
    const std::string& action;
    std::vector<int> keys;
    bool rebindable;
    std::vector<const char*> controls;
    Modes modes;
};

// The summon keys have no pad control. A pad reaches the cards through the modifier instead: with
// LT or RT held, the attack button presses card 0. Outside the normal mode the modifier is not
// bound, so the same button keeps its plain meaning.
const std::vector<ActionRow>& actionRows() {
    using G = GameInputs;
    using C = GamepadControls;
    static const std::vector<ActionRow> rows = {
        {G::GO_BACK, {KEY_ANDROID_BACK, KEY_F1}, false, {}, Modes::All},
        {G::MOVE_LEFT, {}, true, {C::DPAD_LEFT}, Modes::All},
        {G::MOVE_RIGHT, {}, true, {C::DPAD_RIGHT}, Modes::All},
        {G::MOVE_UP, {}, true, {C::DPAD_UP}, Modes::All},
        {G::MOVE_DOWN, {}, true, {C::DPAD_DOWN}, Modes::All},
        {G::X_AXIS, {}, false, {C::STICK_LEFT_X}, Modes::All},
        {G::Y_AXIS, {}, false, {C::STICK_LEFT_Y}, Modes::All},
        {G::X_AXIS2, {}, false, {C::STICK_RIGHT_X}, Modes::All},
        {G::Y_AXIS2, {}, false, {C::STICK_RIGHT_Y}, Modes::All},
        {G::ATTACK_SOLO, {}, true, {C::ACTION_LEFT}, Modes::NotEndless},
        {G::SPEED_SOLO, {}, true, {C::ACTION_UP}, Modes::NotEndless},
        {G::DEFENCE_SOLO, {}, true, {C::ACTION_RIGHT}, Modes::NotEndless},
        {G::STUN_SOLO, {}, true, {C::ACTION_DOWN}, Modes::NotEndless},
        {G::SUMMON1, {}, true, {}, Modes::Normal},
        {G::SUMMON2, {}, true, {}, Modes::Normal},
        {G::SUMMON3, {}, true, {}, Modes::Normal},
        {G::SUMMON4, {}, true, {}, Modes::Normal},
        {G::SUMMON_ACTIVE, {}, false, {C::LT, C::RT}, Modes::Normal},
        {G::PAUSE_GAME, {KEY_ESCAPE}, false, {C::START, C::SELECT, C::OPTIONS, C::SHARE}, Modes::All},
        {G::CAMERA_ZOOM_OUT, {}, true, {C::LB}, Modes::Normal},
        {G::CAMERA_ZOOM_IN, {}, true, {C::RB}, Modes::Normal},
    };
    return rows;
}

// Survival, for example, gets the rows marked All and NotEndless but not those marked Normal.
bool boundIn(Modes modes, const std::string& mode) {
    switch (modes) {
        case Modes::All:
            return true;
        case Modes::NotEndless:
            return mode != GameMode::ENDLESS;
        case Modes::Normal:
            return mode == GameMode::NORMAL;
    }
    return false;
}

/// What a solo key presses with the summon modifier held and without it.
struct SoloKey {
    const std::string& action;
    int summonCard;
    enum class Plain { Power, Stun, Summon } plain;
    int powerSolo;
    /// The pad's B button is the defence solo, and the third summon key sits where players reach for it: either
    /// pressed with a back means the back was not meant.
    bool clearsBack;
};

// `powerSolo` is read for Power rows alone; the 0 in the others has no meaning.
const std::vector<SoloKey>& soloKeys() {
    using G = GameInputs;
    using P = SoloKey::Plain;
    static const std::vector<SoloKey> keys = {
        {G::ATTACK_SOLO, 0, P::Power, 0, false}, {G::SPEED_SOLO, 1, P::Power, 1, false},
        {G::DEFENCE_SOLO, 2, P::Power, 2, true}, {G::STUN_SOLO, 3, P::Stun, 0, false},
        {G::SUMMON1, 0, P::Summon, 0, false},    {G::SUMMON2, 1, P::Summon, 0, false},
        {G::SUMMON3, 2, P::Summon, 0, true},     {G::SUMMON4, 3, P::Summon, 0, false},
    };
    return keys;
}

long long millis(engine::Ms time) {
    return toInt(time.count());
}
}  // namespace

void GameInputs::initKeyActions(engine::Keyboard& keyboard, engine::Pads* pads, const hearth::ControllerSystem& system,
                                std::string_view table) {
    hearth::ActionBinder::init(keyboard, pads, system, table);
    _pads = pads;
    // A new boot in one process: the last binder lets go of its keyboard, unless it has already.
    if (_keyBinder && !_keyBinder->isDestroyed()) {
        _keyBinder->destroy();
    }
    _keyBinder = engine::make<hearth::ActionBinder>();
    // These hooks carry option changes to the controls. The inverted axis is read at the next
    // `update`, while the fixed joystick resizes live controls at once.
    GameModel::applyInvertYAxis = [](bool value) { invertYAxis = value; };
    GameModel::applyFixedJoystick = [](bool value) { setEnableFixedJoystick(value); };
}

void GameInputs::setEnableFixedJoystick(bool value) {
    // Stored even with no live controls, since `sizeJoystick` reads it when the next ones are
    // made.
    _enableFixedJoystick = value;
    if (auto live = instance()) {
        live->sizeJoystick();
    }
}

void GameInputs::setSummonActive(bool value) {
    // `onFrame` calls this every frame, so listeners are told only of a change. The value is
    // stored first, so a listener that reads it sees the new one.
    if (value == _summonActive) {
        return;
    }
    _summonActive = value;
    summonActivated.dispatch(value);
}

int GameInputs::numControllers() {
    return _pads ? static_cast<int>(_pads->devices().size()) : 0;
}

bool GameInputs::isControllerAttached() {
    return _keyBinder && _keyBinder->getNumDevices() > 0;
}

GameInputs::GameInputs(std::weak_ptr<ControlsHost> host, std::shared_ptr<engine::Texture> baseTexture,
                       std::shared_ptr<engine::Texture> knobTexture)
    : _host(std::move(host)), _baseTexture(std::move(baseTexture)), _knobTexture(std::move(knobTexture)) {}

void GameInputs::init() {
    Sprite::init();
    // Needs the object to be owned by a shared pointer, which is not yet so in the constructor.
    // The reference is weak and does not keep the controls alive.
    _instance = std::static_pointer_cast<GameInputs>(shared());
    if (_keyBinder) {
        _keyBinder->onActionActivated.add(this, &GameInputs::onKeyAction);
        _keyBinder->onDevicesChanged.add(this, &GameInputs::onDevicesChanged);
        // Pads already attached are counted now, so that they are not announced as added later.
        _numDevices = _keyBinder->getNumDevices();
    }
    refreshBindings();
    // Drops listeners left over from earlier controls. Anyone interested must subscribe after
    // `init`, or is removed here.
    controllerAdded.removeAll();
    controllerRemoved.removeAll();
    summonActivated.removeAll();

    _thumbMarker1 = engine::make<engine::Image>(_baseTexture);
    _thumbMarker2 = engine::make<engine::Image>(_knobTexture);
    for (const auto& image : {_thumbMarker1, _thumbMarker2}) {
        // Half the width serves both axes, so the pivot is the centre of a square texture.
        // Positions set later then mean the marker's centre.
        const double half = image->texture()->width() / 2;
        image->setPivot(half, half);
        addChild(image);
    }
    sizeJoystick();
    const auto host = _host.lock();
    // The distance at which `analogValue` reaches 1. It reads the knob's width, so `sizeJoystick`
    // has to come first: a floating stick on a phone at 160 dpi has a base of 72, a knob of 43.2
    // and a stretch of 21.6.
    _maxStretch = bigPictureMode ? (host ? host->unitSize() : 0) : _thumbMarker2->width() / 2;

    // A transparent quad the size of the stage that receives the touches for `onTouch`. Its size
    // is taken once, here.
    _leftHit = engine::make<engine::Quad>(host ? host->stageWidth() : 0, host ? host->stageHeight() : 0, 0x000000);
    _leftHit->setAlpha(0);
    addChild(_leftHit);
    _leftHit->touched.add(this, &GameInputs::onTouch);
    enterFrame.add(this, &GameInputs::onFrame);
    KeyBindings::bindingsChanged.add(this, &GameInputs::refreshBindings);
}

void GameInputs::destroy() {
    // A back may still be waiting out its delay; cancelled, it cannot reach controls that are
    // gone.
    engine::cancel(_backCheck);
    _backCheck = 0;
    _isBackEventQueued = false;
    _host.reset();
    soloButtons.reset();
    // Newer controls may have registered themselves already, and their entry must stay.
    if (_instance.lock().get() == this) {
        _instance.reset();
    }
    // The binder outlives these controls and would go on calling them.
    if (_keyBinder) {
        _keyBinder->onActionActivated.remove(this, &GameInputs::onKeyAction);
        _keyBinder->onDevicesChanged.remove(this, &GameInputs::onDevicesChanged);
    }
    summonActivated.removeAll();
    // Null when `destroy` comes without an `init`.
    if (_leftHit) {
        _leftHit->touched.removeOwner(this);
    }
    enterFrame.remove(this, &GameInputs::onFrame);
    KeyBindings::bindingsChanged.remove(this, &GameInputs::refreshBindings);
    Sprite::destroy();
}

// Runs at `init`, when the saved keys change and when pads come or go. Every action in the table
// is unbound first, even those the mode leaves out, so repeated calls pile up no duplicates and a
// change of mode leaves nothing behind.
void GameInputs::refreshBindings() {
    if (!_keyBinder || isDestroyed()) {
        return;
    }
    std::vector<std::string> actions;
    for (const auto& row : actionRows()) {
        actions.push_back(row.action);
    }
    _keyBinder->removeBindings(actions);

    const auto host = _host.lock();
    // Without a host the normal mode is assumed, which binds every row.
    const std::string mode = host ? host->mode() : GameMode::NORMAL;
    for (const auto& row : actionRows()) {
        if (!boundIn(row.modes, mode)) {
            continue;
        }
        for (int key : row.keys) {
            bindKey(row.action, key);
        }
        if (row.rebindable) {
            bindKey(row.action, KeyBindings::getBindings(row.action));
        }
        for (const char* control : row.controls) {
            bindPad(row.action, control);
        }
    }
}

void GameInputs::bindKey(const std::string& action, int keyCode) {
    // On desktop Escape belongs to the screen's own back, which opens the pause dialog: bound here as well it
    // would pause and resume in one press.
    if (keyCode == KEY_ESCAPE && hearth::DeviceUtils::onDesktop()) {
        return;
    }
    _keyBinder->addKeyboardActionBinding(action, keyCode);
}

void GameInputs::bindPad(const std::string& action, const char* control) {
    // Pad 0 alone steers and presses solos; `onKeyAction` turns the other pads away too.
    _keyBinder->addGamepadActionBinding(action, control, 0);
}

bool GameInputs::held(const std::string& action) const {
    return _keyBinder && _keyBinder->isActionActivated(action, 0, 0);
}

// Without a binder this is 0, a stick at rest. The stick readers also check for an unset value.
double GameInputs::padValue(const std::string& action) const {
    return _keyBinder ? _keyBinder->getActionValue(action, 0) : 0;
}

void GameInputs::setEnabled(bool value) {
    if (!_enabled) {
        _isMouseDown = false;
    }
    _enabled = value;
    if (_leftHit) {
        _leftHit->setTouchable(value);
    }
}

void GameInputs::onKeyAction(const std::string& action, const hearth::ActionEvent& event, unsigned controllerIndex) {
    // The axes are polled by `update`; their events carry nothing needed here.
    if (action == X_AXIS || action == Y_AXIS || action == X_AXIS2 || action == Y_AXIS2) {
        return;
    }
    if (controllerIndex != 0) {
        engine::log("[GameInputs-Action] {}, controllerId: {}", action, controllerIndex);
        return;
    }
    const auto host = _host.lock();
    // A copy of the pointer, so that the panel stays valid for this press even if `destroy` resets
    // the member meanwhile.
    const auto panel = soloButtons;
    if (!host || !host->matchShown() || !panel) {
        return;
    }
    // Read again here because `onFrame` may not have run since the modifier went down: LT and a
    // button pressed together must still summon.
    setSummonActive(held(SUMMON_ACTIVE));
    if (action == PAUSE_GAME || action == GO_BACK) {
        // Null when the action came from a pad. A real key event is cancelled and stopped so that
        // it is not handled a second time elsewhere.
        if (action == GO_BACK && event.key != nullptr) {
            event.key->cancel();
            event.key->stop();
        }
        queueBack();
        return;
    }
    // Solos are blocked while paused, but a back has already been dealt with above, since it is
    // also what resumes the match.
    if (!host->isPaused()) {
        pressSolo(action, *panel);
    }
}

void GameInputs::pressSolo(const std::string& action, SoloPanel& panel) {
    const auto& keys = soloKeys();
    const auto key = std::find_if(keys.begin(), keys.end(), [&](const SoloKey& k) { return k.action == action; });
    if (key == keys.end()) {
        return;
    }
    // The modifier turns all four solo buttons into cards, so stun becomes card 3. The summon keys
    // press their card with or without it.
    if (_summonActive || key->plain == SoloKey::Plain::Summon) {
        panel.pressSummonSolo(key->summonCard);
    } else if (key->plain == SoloKey::Plain::Stun) {
        panel.pressStunSolo();
    } else {
        panel.pressPowerSolo(key->powerSolo);
    }
    // Happens even if the panel ignored the press, because what matters is that the button was
    // touched.
    if (key->clearsBack) {
        clearBackQueue();
    }
}

void GameInputs::queueBack() {
    _isBackEventQueued = true;
    // Backs that arrive while a check is pending share it: presses at 0 and 30 ms lead to a single
    // check at 50 ms.
    if (_backCheck == 0) {
        _backCheck = engine::after(this, BACK_DELAY, [this] {
            // Cleared before the check, so a back queued while it runs starts a timer of its own.
            _backCheck = 0;
            checkBackQueue();
        });
    }
    engine::log("[GameInputs] Queuing Back Event... ");
}

// Guards both orders of the two presses. Dropping the flag cancels a back queued just before,
// whose timer then finds nothing to do, and the time stamp makes `checkBackQueue` refuse one that
// follows.
void GameInputs::clearBackQueue() {
    _isBackEventQueued = false;
    _lastBPressedTime = engine::clock().now();
    engine::log("[GameInputs] Clearing Back Queue... time: {}, lastBPressedTime: {}", millis(engine::clock().now()),
                millis(_lastBPressedTime));
}

void GameInputs::checkBackQueue() {
    if (!_isBackEventQueued) {
        return;
    }
    // Reset first: opening the pause dialog may tear the match and these controls down.
    _isBackEventQueued = false;
    const engine::Ms now = engine::clock().now();
    // Measured at the check and not at the press: after a defence solo at 0, a back at 600 ms is
    // checked at 650 and dropped, while one at 980 is checked at 1030 and goes through.
    if (now - _lastBPressedTime <= BACK_GUARD) {
        engine::log("[GameInputs] Clearing Back Queue (B was just pressed)  time: {}, lastBPressedTime: {}",
                    millis(now), millis(_lastBPressedTime));
        return;
    }
    engine::log("[GameInputs] Process Back Queue... time: {}, lastBPressedTime: {}", millis(now),
                millis(_lastBPressedTime));
    if (const auto host = _host.lock()) {
        // The pause state is read now, after the delay, so it decides by how the match stands at
        // this moment.
        if (host->isPaused()) {
            host->resumeFromPause();
        } else {
            host->openPauseDialog();
        }
    }
}

// Compares the count with the last one seen. If a pad is swapped for another the count is equal
// and no signal goes out, but the bindings are still renewed.
void GameInputs::onDevicesChanged() {
    const int count = _keyBinder->getNumDevices();
    if (count > _numDevices) {
        controllerAdded.dispatch();
    } else if (count < _numDevices) {
        controllerRemoved.dispatch();
        if (const auto host = _host.lock()) {
            // Looks at each seat, as the event does not tell which pad left. The host is therefore
            // also called for seats that were empty before.
            for (int seat = 1; seat <= COOP_SEATS; ++seat) {
                if (_keyBinder->getDeviceAt(seat) == nullptr) {
                    host->removeCoopPlayer(seat);
                }
            }
        }
    }
    _numDevices = count;
    refreshBindings();
}

void GameInputs::onFrame() {
    // Runs ahead of the pause check, so that letting go of the modifier is noticed in a paused
    // match too.
    setSummonActive(held(SUMMON_ACTIVE));
    const auto host = _host.lock();
    if (!bigPictureMode || !host || !host->matchShown() || host->isPaused()) {
        return;
    }
    // Zooming in wins when both are held. Thirty frames held ask for 30 steps of 0.01, a change of
    // 0.3 before the camera's limits.
    if (held(CAMERA_ZOOM_IN)) {
        host->zoomCamera(ZOOM_STEP);
    } else if (held(CAMERA_ZOOM_OUT)) {
        host->zoomCamera(-ZOOM_STEP);
    }
}

void GameInputs::sizeJoystick() {
    // The option may change before `init` has made the markers; `init` sizes them itself later.
    if (!_thumbMarker1) {
        return;
    }
    const auto host = _host.lock();
    const double stageHeight = host ? host->stageHeight() : 0;
    // The knob alone scales with the stage here: 72 pixels on a height of 720. The base goes back
    // to its texture's size.
    if (bigPictureMode) {
        _thumbMarker2->setWidth(KNOB_BIG_PICTURE * stageHeight);
        _thumbMarker2->setHeight(KNOB_BIG_PICTURE * stageHeight);
        _thumbMarker1->readjustSize();
        _thumbMarker1->setScale(1);
    } else {
        const bool tablet = hearth::DeviceUtils::isTablet();
        const double inches = _enableFixedJoystick ? (tablet ? BASE_FIXED_TABLET : BASE_FIXED)
                                                   : (tablet ? BASE_FLOATING_TABLET : BASE_FLOATING);
        // Sized in inches so that it suits a thumb on any density. A fixed stick on a 320 dpi
        // tablet has a base of 320 and a knob of 192, centred at x = 208 and 192 above the bottom
        // edge.
        const double base = hearth::DeviceUtils::dpi() * inches;
        _thumbMarker1->setWidth(base);
        _thumbMarker1->setHeight(base);
        _thumbMarker2->setWidth(base * KNOB_SHARE);
        _thumbMarker2->setHeight(base * KNOB_SHARE);
        if (_enableFixedJoystick) {
            const engine::Point at{FIXED_X * base, stageHeight - FIXED_Y * base};
            _thumbMarker1->setPosition(at.x, at.y);
            _thumbMarker2->setPosition(at.x, at.y);
        }
    }
    for (const auto& image : {_thumbMarker1, _thumbMarker2}) {
        // A floating stick stays hidden until a touch begins.
        image->setVisible(_enableFixedJoystick);
        image->setAlpha(_enableFixedJoystick ? 1 : 0);
    }
}

// Records only where a touch begins and when it ends; moves are not handled here, because
// `updateTouch` asks the host for the pointer each time. One finger steers, and others are skipped
// until it lifts.
void GameInputs::onTouch(engine::TouchEvent& event) {
    for (const engine::Touch* touch : event.getTouches(_leftHit.get())) {
        if (_isMouseDown && touch->id != _currentId) {
            continue;  // a second finger
        }
        if (touch->phase == engine::TouchPhase::Began) {
            if (!_enabled) {
                return;
            }
            _isMouseDown = true;
            _currentId = touch->id;
            // A floating stick puts its base under the finger, while a fixed one keeps its place.
            if (!_enableFixedJoystick) {
                _mouseDownPt = touch->location(*this);
            }
            _thumbMarker2->setVisible(true);
            _thumbMarker2->setAlpha(1);
            // In big picture the base stays hidden, as steering is measured from the hero and not
            // from the stick.
            if (!bigPictureMode) {
                _thumbMarker1->setVisible(true);
                _thumbMarker1->setAlpha(1);
                if (!_enableFixedJoystick) {
                    _thumbMarker1->setPosition(_mouseDownPt.x, _mouseDownPt.y);
                }
            }
        } else if (touch->phase == engine::TouchPhase::Ended) {
            _isMouseDown = false;
            // The next touch has to pass the movement threshold again before it steers.
            _moveStarted = false;
            dx = 0;
            dy = 0;
        }
    }
}

void GameInputs::update() {
    const auto host = _host.lock();
    if (!host || isDestroyed()) {
        return;
    }
    // The order matters: touch resets the movement and sets its own, then the left stick or the
    // keys may overwrite it.
    updateTouch(*host);
    updateLeftStick(*host);
    updateRightStick();
}

void GameInputs::updateTouch(const ControlsHost& host) {
    engine::Image& base = *_thumbMarker1;
    engine::Image& knob = *_thumbMarker2;
    if (!_isMouseDown && knob.alpha() > 0) {
        // Covers 15% of the remaining way each tick: 100 pixels off becomes 85, then 72.25. A
        // floating stick fades meanwhile and is hidden after about 34 ticks at 0.03 each.
        knob.setPosition(knob.x() + (base.x() - knob.x()) * KNOB_RETURN,
                         knob.y() + (base.y() - knob.y()) * KNOB_RETURN);
        if (_enableFixedJoystick) {
            base.setVisible(true);
            knob.setVisible(true);
            base.setAlpha(1);
            knob.setAlpha(1);
        } else {
            base.setAlpha(base.alpha() - STICK_FADE);
            knob.setAlpha(knob.alpha() - STICK_FADE);
            if (knob.alpha() <= 0) {
                base.setVisible(false);
                knob.setVisible(false);
            }
        }
    }
    // Reset on each update, so that without input the hero is given no movement. The full analog
    // value also serves the keys, which do not set one.
    analogValue = 1;
    dx = 0;
    dy = 0;
    if (!_isMouseDown) {
        return;
    }
    // Off the stage there is nothing to convert through, so the point is taken as it is.
    const auto local = [this](engine::Point point) { return stage() ? globalToLocal(point) : point; };
    const engine::Point pointer = local(host.pointer());
    const engine::Point from = bigPictureMode ? local(host.heroCentre()) : engine::Point{base.x(), base.y()};
    const auto offsetX = toInt(pointer.x - from.x);
    const auto offsetY = toInt(pointer.y - from.y);
    const double distance =
        static_cast<double>(toInt(std::sqrt(static_cast<double>(offsetX * offsetX + offsetY * offsetY))));
    if (!_enableFixedJoystick && !bigPictureMode) {
        // With a unit of 60 the base fades over 180 pixels: a finger 90 away gives alpha 0.5, and
        // from 162 on it stays at 0.1.
        base.setAlpha(std::max(BASE_LEAST_ALPHA, 1 - distance / (BASE_FADE_UNITS * host.unitSize())));
    }
    knob.setPosition(pointer.x, pointer.y);
    // A knob 40 wide stretches to 20, so a finger 10 away gives 0.5. A stretch of 0 counts as a
    // full push, avoiding the division.
    analogValue = _maxStretch > 0 ? engine::clamp(distance / _maxStretch, 0, 1) : 1;
    // A knob 40 wide needs 10 pixels before the first movement. Once started, the touch keeps
    // steering even when it comes closer again.
    if (!_moveStarted && distance < knob.width() * MOVE_THRESHOLD) {
        return;
    }
    _moveStarted = true;
    // x goes first, so the angle is measured from the downward axis and sine gives x, cosine y. An
    // offset of 30, 40 on a stage 1000 high gives about 300, 400: the length is fixed, and how far
    // the finger is shows in `analogValue` alone.
    const double angle = std::atan2(static_cast<double>(offsetX), static_cast<double>(offsetY));
    const double length = host.stageHeight() * MOVE_LENGTH;
    dx = static_cast<int>(toInt(std::sin(angle) * length));
    dy = static_cast<int>(toInt(std::cos(angle) * length));
}

void GameInputs::updateLeftStick(const ControlsHost& host) {
    const double x = padValue(X_AXIS);
    const double y = padValue(Y_AXIS);
    if (engine::isSet(x) && engine::isSet(y) && (std::abs(x) > STICK_DEAD_ZONE || std::abs(y) > STICK_DEAD_ZONE)) {
        const double magnitude = std::sqrt(x * x + y * y);
        // A stick at 0.16, 0 passes the dead zone but is too short to steer; the touch's movement
        // then stands. The keys are not read while either axis is past its dead zone.
        if (magnitude > STICK_MIN_PUSH) {
            // With a unit of 50, a stick at 0.6, 0.8 gives 30, 40 and an analog value of 1.
            dx = static_cast<int>(toInt(x * host.unitSize()));
            dy = static_cast<int>(toInt(y * host.unitSize()));
            if (invertYAxis && !bigPictureMode) {
                dy = -dy;
            }
            analogValue = magnitude;
        }
        return;
    }
    const bool left = held(MOVE_LEFT);
    const bool right = held(MOVE_RIGHT);
    const bool up = held(MOVE_UP);
    const bool down = held(MOVE_DOWN);
    if (!left && !right && !up && !down) {
        return;
    }
    const int step = host.stageHeight() >> 1;
    // Opposite keys cancel out. On a stage 1080 high the step is 540, so right and up together
    // give 540, -540.
    dx = (right ? step : 0) - (left ? step : 0);
    dy = (down ? step : 0) - (up ? step : 0);
}

void GameInputs::updateRightStick() {
    const double x = padValue(X_AXIS2);
    const double y = padValue(Y_AXIS2);
    const bool aimed =
        engine::isSet(x) && engine::isSet(y) && (std::abs(x) > STICK_DEAD_ZONE || std::abs(y) > STICK_DEAD_ZONE);
    // Both parts are negated, so the angle points opposite to the push: a stick held fully down
    // gives -pi/2. NaN stands for no override, which keeps an angle of 0 usable.
    moveAngleOverride = aimed ? std::atan2(-y, -x) : engine::NaN;
}

}  // namespace game
