#pragma once
/// Turns keys and pad controls into the game's named actions ("left", "select", "summon1"): callers bind an action
/// to a key, or to a control of one pad or of any pad, then listen to the binder or ask it whether an action is
/// held and how far. The game, the menus and focus navigation share one binder for the whole run.
///
/// The binder also keeps the list of pads plugged in; a pad's index is its place in that list, and the keyboard
/// counts as pad 0. Each pad is given a model from the controller table, which names its controls.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/host/Keyboard.h"
#include "engine/host/Pads.h"
#include "hearth/input/Bindings.h"
#include "hearth/input/ControllerTable.h"

namespace hearth {

/// What set an action off: the key event (which a listener may stop or cancel), the pad control, or neither for a
/// key that a pad's model maps to a control.
struct ActionEvent {
    engine::KeyEvent* key = nullptr;
    const engine::PadControl* control = nullptr;
};

/// The bindings of one action that are held now, and the last value a pad sent for it.
struct ActivationInfo {
    struct Activation {
        std::shared_ptr<BindingInfo> binding;
        unsigned controllerIndex;
    };
    std::vector<Activation> activations;
    std::optional<double> value;
    unsigned valueIndex = 0;
};

class ActionBinder final : public engine::Object {
public:
    /// Once, before the first binder is built: the keyboard to hear, the pads (null where there are none), the
    /// system whose platforms of the controller table are kept, and the table's text.
    static void init(engine::Keyboard& keyboard, engine::Pads* pads, const ControllerSystem& system,
                     std::string_view table = ControllerTable::shipped());
    /// The platforms kept at `init`.
    static const std::vector<AutoPlatformInfo>& platforms();

    void init() override;
    void destroy() override;

    /// A negative code or location stands for any.
    void addKeyboardActionBinding(const std::string& action, int keyCode = -1, int keyLocation = -1);
    /// A negative index stands for any pad.
    void addGamepadActionBinding(const std::string& action, const std::string& controlId, int gamepadIndex = -1);
    /// Removes every binding of these actions, and withdraws what they held: a key held across a rebind does not
    /// keep its action down.
    void removeBindings(const std::vector<std::string>& actions);

    /// Whether the action is held; with a tolerance, only by a binding that went down within that many seconds;
    /// with an index, only on that pad (the keyboard is pad 0).
    bool isActionActivated(const std::string& action, double toleranceSeconds = 0, int gamepadIndex = -1) const;
    /// The last value a pad sent for the action (of that pad, for an index); otherwise 1 while held and 0 if not.
    double getActionValue(const std::string& action, int gamepadIndex = -1) const;

    int getNumDevices() const { return static_cast<int>(_devices.size()); }
    /// The pad at that index, or null.
    engine::PadDevice* getDeviceAt(int index) const;
    /// The model the pad at that index was given, or null.
    const AutoGamepadInfo* getModelAt(int index) const;

    engine::Signal<const std::string&, const ActionEvent&, unsigned> onActionActivated;
    /// A key's release passes the keyboard's index 0.
    engine::Signal<const std::string&, const ActionEvent&, unsigned> onActionDeactivated;
    engine::Signal<const std::string&, double> onActionValueChanged;
    engine::Signal<> onDevicesChanged;

    /// A game control of pad `index` moved to `value` within the range `min` to `max`; the controller table's
    /// translation ends here.
    void changeControl(const std::string& controlId, double value, double min, double max, unsigned index,
                       const ActionEvent& event);

private:
    struct Device {
        std::shared_ptr<engine::PadDevice> pad;
        std::shared_ptr<const AutoGamepadInfo> model;
    };

    ActivationInfo& activationOf(const std::string& action);
    void activate(const std::shared_ptr<BindingInfo>& binding, unsigned index, const ActionEvent& event);
    void deactivate(const std::shared_ptr<BindingInfo>& binding, const ActionEvent& event, unsigned index);
    /// Takes out the activations that `test` picks, then reports the actions left with none as released.
    template <class Test>
    void withdraw(Test test);
    std::vector<std::shared_ptr<BindingInfo>> matching(const std::function<bool(const IBinding&)>& test) const;

    void onKey(engine::KeyEvent& event);
    void translateKey(const engine::KeyEvent& event);
    void onControl(const engine::PadControl& control);
    void refreshDevices();

    std::vector<std::shared_ptr<BindingInfo>> _bindings;
    std::map<std::string, ActivationInfo> _activations;
    std::vector<Device> _devices;
    engine::Keyboard* _keyboard = nullptr;
    engine::Pads* _pads = nullptr;
    engine::KeyListenerId _keyListener = 0;
};

}  // namespace hearth
