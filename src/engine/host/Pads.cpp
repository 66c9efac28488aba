/*
 * Feeds SDL's controller events into per-pad controls that signal their changes. handle() is the
 * entry: plug events lead to open() and close(), while axis and button events find the pad by
 * instance id and set one of its controls, which then tells its own listeners. An added event
 * carries a device index, valid only for the moment, whereas the later events carry the instance
 * id, so open() translates one into the other. Each pad's SDL handle sits in a second list at the
 * same position as its device, and both lists must change together.
 */
#include "engine/host/Pads.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr double AXIS_UNIT = 32767.0;  // SDL's full deflection

bool isTrigger(int axis) {
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

// Maps SDL's signed 16-bit reading to the control's range. A raw -32768 gives slightly less than
// -1 and is clamped to -1, while 16384 gives about 0.5. A trigger never reports below 0.
double normalised(int axis, int raw) {
    const double value = std::clamp(raw / AXIS_UNIT, -1.0, 1.0);
    return isTrigger(axis) ? std::max(value, 0.0) : value;
}
}  // namespace

void PadControl::set(double value) {
    if (value == _value) {
        return;
    }
    // The value is stored before the enabled check, so enabling a pad again sends nothing for what
    // moved meanwhile.
    _value = value;
    if (_device->enabled()) {
        changed.dispatch(*this);
    }
}

PadDevice::PadDevice(int instanceId, std::string name) : _id(instanceId), _name(std::move(name)) {
    // The axes must go in before the buttons, because axis() and button() find their controls by
    // position. Button 3, for example, is at 6 + 3 = 9.
    for (int axis = 0; axis < AXES; ++axis) {
        _controls.push_back(
            std::make_unique<PadControl>(*this, "AXIS_" + std::to_string(axis), isTrigger(axis) ? 0.0 : -1.0, 1.0));
    }
    for (int button = 0; button < BUTTONS; ++button) {
        _controls.push_back(std::make_unique<PadControl>(*this, "BUTTON_" + std::to_string(button), 0.0, 1.0));
    }
}

PadControl* PadDevice::control(const std::string& id) const {
    for (const auto& control : _controls) {
        if (control->id() == id) {
            return control.get();
        }
    }
    return nullptr;
}

PadControl* PadDevice::button(int index) const {
    // An index outside the range gives null, which handle() takes as a control to ignore.
    return index >= 0 && index < BUTTONS ? _controls[AXES + index].get() : nullptr;
}

Pads::Pads() {
    // Other code may have started the subsystem already. A failure is only logged, so the game
    // still runs, without pads.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log("[Pads] No game controllers: {}", SDL_GetError());
    }
}

Pads::~Pads() {
    for (void* controller : _controllers) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
    }
}

PadDevice* Pads::find(int instanceId) const {
    for (const auto& device : _devices) {
        if (device->id() == instanceId) {
            return device.get();
        }
    }
    return nullptr;
}

bool Pads::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_JOYDEVICEADDED:
            // A joystick that SDL has no controller mapping for never becomes a controller.
            if (!SDL_IsGameController(event.jdevice.which)) {
                // For an added event, `which` is a device index, so the filter needs the instance
                // id looked up first.
                const int id = SDL_JoystickGetDeviceInstanceID(event.jdevice.which);
                if (!_accept || _accept(id)) {
                    const char* name = SDL_JoystickNameForIndex(event.jdevice.which);
                    unusable.dispatch(name != nullptr ? name : "");
                }
            }
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(event.cdevice.which);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // A pad that the filter refused or that failed to open is not in the list, so its
            // events end here but still count as handled.
            if (PadDevice* device = find(event.caxis.which)) {
                if (PadControl* axis = device->axis(event.caxis.axis)) {
                    axis->set(normalised(event.caxis.axis, event.caxis.value));
                }
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (PadDevice* device = find(event.cbutton.which)) {
                if (PadControl* button = device->button(event.cbutton.button)) {
                    button->set(event.cbutton.state == SDL_PRESSED ? 1.0 : 0.0);
                }
            }
            return true;
        default:
            return false;
    }
}

void Pads::open(int deviceIndex) {
    const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A negative id means the index no longer names a device. A pad already open is passed over,
    // so a repeated added event neither opens nor announces it twice.
    if (id < 0 || find(id) != nullptr || (_accept && !_accept(id))) {
        return;
    }
    // Read before opening, so that a failure can still be reported by name.
    const char* listedName = SDL_GameControllerNameForIndex(deviceIndex);
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        log("[Pads] Cannot open {}: {}", listedName != nullptr ? listedName : "a controller", SDL_GetError());
        unusable.dispatch(listedName != nullptr ? listedName : "");
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    auto device = std::make_shared<PadDevice>(id, name != nullptr ? name : "");
    // The pad starts where it is: a trigger held while plugging in is already down, with no change sent.
    device->setEnabled(false);
    for (int axis = 0; axis < PadDevice::AXES; ++axis) {
        device->axis(axis)->set(
            normalised(axis, SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(axis))));
    }
    for (int button = 0; button < PadDevice::BUTTONS; ++button) {
        device->button(button)->set(
            SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(button)) ? 1.0 : 0.0);
    }
    device->setEnabled(true);
    // Both lists are filled before the signal, so a listener already finds the pad through find()
    // and devices().
    _devices.push_back(device);
    _controllers.push_back(controller);
    added.dispatch(device);
}

void Pads::close(int instanceId) {
    for (std::size_t i = 0; i < _devices.size(); ++i) {
        if (_devices[i]->id() == instanceId) {
            // This copy keeps the device alive after it leaves the list, so listeners receive a
            // whole object that already says it is disconnected.
            auto device = _devices[i];
            SDL_GameControllerClose(static_cast<SDL_GameController*>(_controllers[i]));
            _devices.erase(_devices.begin() + static_cast<std::ptrdiff_t>(i));
            _controllers.erase(_controllers.begin() + static_cast<std::ptrdiff_t>(i));
            device->_connected = false;
            removed.dispatch(device);
            // The erase has shifted the later positions, so the loop must not go on.
            return;
        }
    }
}

}  // namespace engine
