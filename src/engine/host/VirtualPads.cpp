/*
 * Simulates pads with SDL's virtual joysticks, so input takes the same route through SDL as a real
 * pad's. The pads form a stack: set() and unplug() act on the one plugged last. Each entry owns an
 * open joystick handle, released on unplugging or at destruction.
 */
#include "engine/host/VirtualPads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"

namespace engine {

namespace {
constexpr double AXIS_UNIT = 32767.0;        // SDL's full deflection
constexpr Sint16 TRIGGER_RELEASED = -32768;  // a virtual axis spans the whole range, a trigger only its top half

// Device indices shift as joysticks come and go, so the index is looked up afresh from the lasting
// instance id. Gives -1 when the joystick is no longer there.
int deviceIndexOf(int instanceId) {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == instanceId) {
            return index;
        }
    }
    return -1;
}

bool isTrigger(SDL_GameControllerAxis axis) {
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

// A trigger's 0..1 is spread over the full raw range: 0 gives -32768, 0.5 gives -1 and 1 gives
// 32767. A stick's 0.5 gives 16384.
Sint16 rawAxis(SDL_GameControllerAxis axis, double value) {
    if (isTrigger(axis)) {
        const double pressed = std::clamp(value, 0.0, 1.0);
        return static_cast<Sint16>(std::lround(TRIGGER_RELEASED + pressed * 65535.0));
    }
    return static_cast<Sint16>(std::lround(std::clamp(value, -1.0, 1.0) * AXIS_UNIT));
}
}  // namespace

VirtualPads::VirtualPads() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        throw Error(std::string("no game controllers: ") + SDL_GetError());
    }
}

VirtualPads::~VirtualPads() {
    while (unplug()) {
    }
}

int VirtualPads::plug(const std::string& name) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // One bit for each axis: six axes give 63.
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.name = name.c_str();
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        throw Error(std::string("cannot plug a virtual pad: ") + SDL_GetError());
    }
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    if (joystick == nullptr) {
        // Without this the joystick would stay attached with no entry here to remove it.
        SDL_JoystickDetachVirtual(index);
        throw Error(std::string("cannot open a virtual pad: ") + SDL_GetError());
    }
    // A virtual axis starts at 0, which for a trigger means half pressed, so both are moved to the
    // bottom first.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, TRIGGER_RELEASED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, TRIGGER_RELEASED);
    const int id = SDL_JoystickInstanceID(joystick);
    // The id must be listed before the added event is handled, because the test host's filter then
    // asks owns() about it.
    _pads.push_back({id, joystick});
    return id;
}

bool VirtualPads::unplug() {
    if (_pads.empty()) {
        return false;
    }
    Pad pad = _pads.back();
    _pads.pop_back();
    // The handle is closed before the device behind it is detached.
    SDL_JoystickClose(pad.joystick);
    if (int index = deviceIndexOf(pad.instanceId); index >= 0) {
        SDL_JoystickDetachVirtual(index);
    }
    return true;
}

void VirtualPads::set(const std::string& control, double value) {
    if (_pads.empty()) {
        throw Error("no virtual pad is plugged in");
    }
    SDL_Joystick* joystick = _pads.back().joystick;
    // Names are SDL's own, such as "a" or "leftx", and buttons are tried before axes. A button
    // counts as pressed from 0.5 up.
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(control.c_str());
    if (button != SDL_CONTROLLER_BUTTON_INVALID) {
        SDL_JoystickSetVirtualButton(joystick, button, value >= 0.5 ? 1 : 0);
        return;
    }
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(control.c_str());
    if (axis != SDL_CONTROLLER_AXIS_INVALID) {
        SDL_JoystickSetVirtualAxis(joystick, axis, rawAxis(axis, value));
        return;
    }
    throw Error("no pad control is called " + control);
}

bool VirtualPads::owns(int instanceId) const {
    return std::any_of(_pads.begin(), _pads.end(),
                       [instanceId](const Pad& pad) { return pad.instanceId == instanceId; });
}

}  // namespace engine
