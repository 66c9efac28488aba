#pragma once
/// Game pads, through SDL's game-controller layer, as devices with raw controls: "AXIS_n" for the axis n of
/// SDL's controller axes (sticks -1..1, triggers 0..1) and "BUTTON_n" for its button n (0 or 1). Pads come and go
/// while the game runs; one that cannot be opened is reported as unusable.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

union SDL_Event;

namespace engine {

class PadDevice;

/// One raw control of a pad, with its current value and the range it moves in.
class PadControl {
public:
    PadControl(PadDevice& device, std::string id, double min, double max)
        : _device(&device), _id(std::move(id)), _min(min), _max(max) {}

    const std::string& id() const { return _id; }
    double value() const { return _value; }
    double min() const { return _min; }
    double max() const { return _max; }
    PadDevice& device() const { return *_device; }

    /// Fires with the control when its value changes while its pad is enabled.
    Signal<const PadControl&> changed;

    /// Sets the value; fires only when it differs and the pad is enabled.
    void set(double value);

private:
    PadDevice* _device;
    std::string _id;
    double _min;
    double _max;
    double _value = 0;
};

class PadDevice {
public:
    PadDevice(int instanceId, std::string name);
    PadDevice(const PadDevice&) = delete;
    PadDevice& operator=(const PadDevice&) = delete;

    /// SDL's instance id: unique for the run, not reused when a pad is plugged again.
    int id() const { return _id; }
    const std::string& name() const { return _name; }
    /// A disabled pad keeps its values up to date but sends no change.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool connected() const { return _connected; }

    const std::vector<std::unique_ptr<PadControl>>& controls() const { return _controls; }
    /// The control with that id, or null.
    PadControl* control(const std::string& id) const;
    PadControl* axis(int index) const { return index >= 0 && index < AXES ? _controls[index].get() : nullptr; }
    PadControl* button(int index) const;

    static constexpr int AXES = 6;
    static constexpr int BUTTONS = 21;

private:
    friend class Pads;
    int _id;
    std::string _name;
    bool _enabled = true;
    bool _connected = true;
    std::vector<std::unique_ptr<PadControl>> _controls;
};

class Pads {
public:
    Pads();
    ~Pads();
    Pads(const Pads&) = delete;
    Pads& operator=(const Pads&) = delete;

    /// The connected pads, in the order they were added.
    const std::vector<std::shared_ptr<PadDevice>>& devices() const { return _devices; }
    PadDevice* find(int instanceId) const;

    Signal<const std::shared_ptr<PadDevice>&> added;
    Signal<const std::shared_ptr<PadDevice>&> removed;
    /// A controller that was seen but could not be used, by its name.
    Signal<const std::string&> unusable;

    /// Limits the pads to those this accepts, by SDL joystick instance id: the test host admits only virtual ones.
    void setFilter(std::function<bool(int instanceId)> accept) { _accept = std::move(accept); }

    /// Takes the controller events of one SDL event; returns whether it was one.
    bool handle(const SDL_Event& event);

private:
    void open(int deviceIndex);
    void close(int instanceId);

    std::vector<std::shared_ptr<PadDevice>> _devices;
    std::vector<void*> _controllers;  // parallel to _devices
    std::function<bool(int)> _accept;
};

}  // namespace engine
