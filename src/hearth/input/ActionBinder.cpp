/*
 * Maps keys and pad controls to named actions and signals when an action starts, ends or changes
 * value. Keys enter through `onKey`; pad controls enter through `onControl`, which rescales them
 * with the controller table and passes them to `changeControl`. Both paths end in `activate` and
 * `deactivate`, which keep a list of the bindings now holding each action. The static `init` must
 * run before a binder's own `init`, which copies the shared keyboard and pads. When the pads
 * change, `refreshDevices` rebuilds the device list and moves what is held to the new indexes.
 */
#include "hearth/input/ActionBinder.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"

namespace hearth {

namespace {
// Borrowed, not owned: each binder copies these two pointers in its own `init` and uses them again
// in `destroy`, so keyboard and pads must outlive it.
engine::Keyboard* sharedKeyboard = nullptr;
engine::Pads* sharedPads = nullptr;
std::vector<AutoPlatformInfo> retained;

// A negative number means any; 0 is a real code, location or index and passes through.
unsigned anyOr(int value, unsigned any) {
    return value < 0 ? any : static_cast<unsigned>(value);
}

std::uint32_t now() {
    return static_cast<std::uint32_t>(engine::toInt(engine::clock().now().count()));
}

bool isKeyboard(const BindingInfo& binding) {
    return dynamic_cast<const KeyboardBinding*>(binding.binding.get()) != nullptr;
}
}  // namespace

void ActionBinder::init(engine::Keyboard& keyboard, engine::Pads* pads, const ControllerSystem& system,
                        std::string_view table) {
    sharedKeyboard = &keyboard;
    sharedPads = pads;
    retained = ControllerTable::retain(table, system);
}

const std::vector<AutoPlatformInfo>& ActionBinder::platforms() {
    return retained;
}

void ActionBinder::init() {
    _keyboard = sharedKeyboard;
    _pads = sharedPads;
    if (_keyboard != nullptr) {
        _keyListener = _keyboard->add(this, [this](engine::KeyEvent& event) { onKey(event); });
    }
    if (_pads != nullptr) {
        _pads->added.add(this, [this] { refreshDevices(); });
        _pads->removed.add(this, [this] { refreshDevices(); });
        _pads->unusable.add(this, [this] { refreshDevices(); });
    }
    refreshDevices();
}

void ActionBinder::destroy() {
    if (_keyboard != nullptr) {
        _keyboard->remove(_keyListener);
    }
    if (_pads != nullptr) {
        _pads->added.removeOwner(this);
        _pads->removed.removeOwner(this);
        _pads->unusable.removeOwner(this);
    }
    for (const Device& device : _devices) {
        for (const auto& control : device.pad->controls()) {
            control->changed.removeOwner(this);
        }
    }
    engine::Object::destroy();
}

ActivationInfo& ActionBinder::activationOf(const std::string& action) {
    return _activations[action];
}

void ActionBinder::addKeyboardActionBinding(const std::string& action, int keyCode, int keyLocation) {
    _bindings.push_back(std::make_shared<BindingInfo>(
        action, std::make_unique<KeyboardBinding>(anyOr(keyCode, KeyboardBinding::KEY_CODE_ANY),
                                                  anyOr(keyLocation, KeyboardBinding::KEY_LOCATION_ANY))));
    activationOf(action);
}

void ActionBinder::addGamepadActionBinding(const std::string& action, const std::string& controlId, int gamepadIndex) {
    _bindings.push_back(std::make_shared<BindingInfo>(
        action, std::make_unique<GamepadBinding>(controlId, anyOr(gamepadIndex, GamepadBinding::GAMEPAD_INDEX_ANY))));
    activationOf(action);
}

void ActionBinder::removeBindings(const std::vector<std::string>& actions) {
    auto listed = [&](const BindingInfo& binding) {
        return std::find(actions.begin(), actions.end(), binding.action) != actions.end();
    };
    // The bindings go first, so a listener told by `withdraw` finds them gone; the activations
    // still share ownership of the removed ones until then.
    std::erase_if(_bindings, [&](const auto& binding) { return listed(*binding); });
    withdraw([&](const ActivationInfo::Activation& activation) { return listed(*activation.binding); });
}

template <class Test>
void ActionBinder::withdraw(Test test) {
    // Signals wait until the walk is over, because a listener may add bindings or actions and so
    // change the map being walked. An action held by two bindings is reported only when none is
    // left, with the index of one of those withdrawn.
    std::vector<std::pair<std::string, unsigned>> released;
    for (auto& [action, info] : _activations) {
        const std::size_t before = info.activations.size();
        unsigned index = 0;
        std::erase_if(info.activations, [&](const ActivationInfo::Activation& activation) {
            if (!test(activation)) {
                return false;
            }
            activation.binding->isActivated = false;
            index = activation.controllerIndex;
            return true;
        });
        if (before > 0 && info.activations.empty()) {
            released.emplace_back(action, index);
        }
    }
    for (const auto& [action, index] : released) {
        onActionDeactivated.dispatch(action, ActionEvent{}, index);
    }
}

bool ActionBinder::isActionActivated(const std::string& action, double toleranceSeconds, int gamepadIndex) const {
    auto found = _activations.find(action);
    if (found == _activations.end()) {
        return false;
    }
    const auto& activations = found->second.activations;
    if (toleranceSeconds <= 0 && gamepadIndex < 0) {
        return !activations.empty();
    }
    // Asks for activations that are still held and began lately: with 0.2 s at clock 10000 the
    // limit is 9800, so one begun at 9750 fails even while held.
    const double since = engine::clock().now().count() - toleranceSeconds * 1000;
    return std::any_of(activations.begin(), activations.end(), [&](const ActivationInfo::Activation& activation) {
        return (toleranceSeconds <= 0 || activation.binding->lastActivatedTime >= since) &&
               (gamepadIndex < 0 || activation.controllerIndex == static_cast<unsigned>(gamepadIndex));
    });
}

double ActionBinder::getActionValue(const std::string& action, int gamepadIndex) const {
    auto found = _activations.find(action);
    if (found == _activations.end()) {
        return 0;
    }
    const ActivationInfo& info = found->second;
    // The last value a pad sent stands until the next one comes or the pad goes. Without one, or
    // when it came from another pad than the one asked for, being held counts as 1 and not held as
    // 0.
    if (info.value && (gamepadIndex < 0 || info.valueIndex == static_cast<unsigned>(gamepadIndex))) {
        return *info.value;
    }
    return isActionActivated(action, 0, gamepadIndex) ? 1 : 0;
}

engine::PadDevice* ActionBinder::getDeviceAt(int index) const {
    return index >= 0 && index < getNumDevices() ? _devices[static_cast<std::size_t>(index)].pad.get() : nullptr;
}

const AutoGamepadInfo* ActionBinder::getModelAt(int index) const {
    return index >= 0 && index < getNumDevices() ? _devices[static_cast<std::size_t>(index)].model.get() : nullptr;
}

std::vector<std::shared_ptr<BindingInfo>> ActionBinder::matching(
    const std::function<bool(const IBinding&)>& test) const {
    // A list of its own, sharing ownership, so the callers can go on looping while listeners add
    // or remove bindings.
    std::vector<std::shared_ptr<BindingInfo>> found;
    for (const auto& binding : _bindings) {
        if (test(*binding->binding)) {
            found.push_back(binding);
        }
    }
    return found;
}

void ActionBinder::activate(const std::shared_ptr<BindingInfo>& binding, unsigned index, const ActionEvent& event) {
    binding->isActivated = true;
    binding->lastActivatedTime = now();
    ActivationInfo& info = activationOf(binding->action);
    info.activations.push_back({binding, index});
    // Counted after adding, so only the first held binding announces the action: with two keys on
    // one action, pressing the second while the first is down sends nothing.
    if (info.activations.size() == 1) {
        onActionActivated.dispatch(binding->action, event, index);
    }
}

void ActionBinder::deactivate(const std::shared_ptr<BindingInfo>& binding, const ActionEvent& event, unsigned index) {
    binding->isActivated = false;
    ActivationInfo& info = activationOf(binding->action);
    std::erase_if(info.activations,
                  [&](const ActivationInfo::Activation& activation) { return activation.binding == binding; });
    if (info.activations.empty()) {
        onActionDeactivated.dispatch(binding->action, event, index);
    }
}

void ActionBinder::onKey(engine::KeyEvent& event) {
    const auto code = static_cast<unsigned>(event.code);
    const auto location = static_cast<unsigned>(event.location);
    const ActionEvent source{&event, nullptr};
    for (const auto& binding :
         matching([&](const IBinding& binding) { return binding.matchesKeyboardKey(code, location); })) {
        if (!event.isDown()) {
            // Repeated down events of a held key stop here. Keys report index 0, so asking
            // `isActionActivated` for pad 0 counts them and asking for pad 1 does not.
            deactivate(binding, source, 0);
        } else if (!binding->isActivated) {
            activate(binding, 0, source);
        }
    }
    // The game owns every key it hears: the system never acts on one.
    event.cancel();
    translateKey(event);
}

// A pad's model can list keys that stand for its controls: such a key gives the control its
// highest value when down and its lowest when up. The first listed pad whose model names the key
// gets it, so of two alike the lower index does.
void ActionBinder::translateKey(const engine::KeyEvent& event) {
    for (std::size_t index = 0; index < _devices.size(); ++index) {
        if (_devices[index].model == nullptr) {
            continue;
        }
        for (const AutoGamepadControlKeyInfo& key : _devices[index].model->keys) {
            if (key.keyCode == event.code && key.keyLocation == static_cast<int>(event.location)) {
                changeControl(key.id, event.isDown() ? key.max : key.min, key.min, key.max,
                              static_cast<unsigned>(index), ActionEvent{});
                return;
            }
        }
    }
}

void ActionBinder::onControl(const engine::PadControl& control) {
    auto device = std::find_if(_devices.begin(), _devices.end(),
                               [&](const Device& listed) { return listed.pad.get() == &control.device(); });
    if (device == _devices.end() || device->model == nullptr) {
        return;
    }
    // Copies: a listener may replug pads and so replace the list.
    const auto model = device->model;
    const auto index = static_cast<unsigned>(device - _devices.begin());
    const ActionEvent source{nullptr, &control};
    auto deliver = [&](const AutoGamepadControlInfo& target) {
        // The table may leave the input range open; the control's own range then fills in, each
        // end by itself.
        const double from = engine::isSet(target.minInput) ? target.minInput : control.min();
        const double to = engine::isSet(target.maxInput) ? target.maxInput : control.max();
        const double value = ControllerTable::mapRange(control.value(), from, to, target.minOutput, target.maxOutput);
        changeControl(target.id, value, target.minOutput, target.maxOutput, index, source);
    };
    if (auto single = model->controls.find(control.id()); single != model->controls.end()) {
        deliver(single->second);
    }
    // One physical control can drive several ids here, each with a range of its own, and a control
    // found in both tables serves both.
    if (auto split = model->controlsSplit.find(control.id()); split != model->controlsSplit.end()) {
        for (const AutoGamepadControlInfo& target : split->second) {
            deliver(target);
        }
    }
}

void ActionBinder::changeControl(const std::string& controlId, double value, double min, double max, unsigned index,
                                 const ActionEvent& event) {
    // Strictly above the middle of the range: from 0 to 1, 0.5 is still off; from -1 to 1 the
    // middle is -1 + 2 / 2 = 0, so any positive value is on.
    const bool active = value > min + (max - min) / 2;
    for (const auto& binding :
         matching([&](const IBinding& binding) { return binding.matchesGamepadControl(controlId, index); })) {
        ActivationInfo& info = activationOf(binding->action);
        info.value = value;
        info.valueIndex = index;
        // The value is stored and sent on each call, even when the action neither starts nor ends.
        onActionValueChanged.dispatch(binding->action, value);
        if (binding->isActivated == active) {
            continue;
        }
        if (active) {
            activate(binding, index, event);
        } else {
            deactivate(binding, event, index);
        }
    }
}

void ActionBinder::refreshDevices() {
    static const std::vector<std::shared_ptr<engine::PadDevice>> none;
    const auto& present = _pads != nullptr ? _pads->devices() : none;
    // Order counts as well as membership, since a pad's index is its place in the list. With
    // nothing changed, held actions stay as they are and no signal goes out.
    const bool changed =
        present.size() != _devices.size() || !std::equal(present.begin(), present.end(), _devices.begin(),
                                                         [](const std::shared_ptr<engine::PadDevice>& pad,
                                                            const Device& listed) { return pad == listed.pad; });
    if (!changed) {
        return;
    }
    // Taken off pads that stay as well: they get a listener again below, and would otherwise call
    // twice for each change.
    for (const Device& device : _devices) {
        for (const auto& control : device.pad->controls()) {
            control->changed.removeOwner(this);
        }
    }
    // Where each listed pad now stands; a pad that has gone stands nowhere.
    std::vector<std::optional<unsigned>> moved;
    // With pads A and B and A pulled out, this becomes {nothing, 0}: what was held under index 1
    // moves to 0, what was held under 0 is let go.
    for (const Device& device : _devices) {
        auto at = std::find(present.begin(), present.end(), device.pad);
        moved.push_back(at == present.end() ? std::nullopt
                                            : std::optional<unsigned>(static_cast<unsigned>(at - present.begin())));
    }
    std::vector<Device> devices;
    for (const auto& pad : present) {
        pad->setEnabled(true);
        for (const auto& control : pad->controls()) {
            control->changed.add(this, [this](const engine::PadControl& changed) { onControl(changed); });
        }
        // A pad without a model keeps its place and index, though `onControl` then ignores what it
        // sends.
        devices.push_back({pad, ControllerTable::modelFor(retained, pad->name())});
    }
    _devices = std::move(devices);

    // A pad pulled out lets go of what it held and forgets what it sent; the others follow their new places.
    auto gone = [&](unsigned index) { return index >= moved.size() || !moved[index]; };
    for (auto& [action, info] : _activations) {
        if (info.value && !gone(info.valueIndex)) {
            info.valueIndex = *moved[info.valueIndex];
        } else if (info.value) {
            info.value.reset();
        }
    }
    std::vector<const BindingInfo*> lost;
    for (auto& [action, info] : _activations) {
        for (auto& activation : info.activations) {
            // Key activations carry index 0 without belonging to a pad, so pulling out the first
            // pad must not release them.
            if (isKeyboard(*activation.binding)) {
                continue;
            }
            if (gone(activation.controllerIndex)) {
                // Remembered by binding, not by index: once B has moved from 1 to 0, index 0 would
                // name both B's activation and the lost one of A.
                lost.push_back(activation.binding.get());
            } else {
                activation.controllerIndex = *moved[activation.controllerIndex];
            }
        }
    }
    withdraw([&](const ActivationInfo::Activation& activation) {
        return std::find(lost.begin(), lost.end(), activation.binding.get()) != lost.end();
    });
    onDevicesChanged.dispatch();
}

}  // namespace hearth
