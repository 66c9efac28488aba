#pragma once
/// What an action is bound to: a key (with where on the keyboard it sits) or a pad's control, either of which may be
/// "any". One binding belongs to one action; a binding for any pad is a single binding that every pad shares.

#include <cstdint>
#include <memory>
#include <string>

namespace hearth {

class IBinding {
public:
    virtual ~IBinding() = default;
    virtual bool matchesKeyboardKey(unsigned keyCode, unsigned keyLocation) const = 0;
    virtual bool matchesGamepadControl(const std::string& controlId, unsigned gamepadIndex) const = 0;
};

class KeyboardBinding final : public IBinding {
public:
    static constexpr unsigned KEY_CODE_ANY = 81653812;
    static constexpr unsigned KEY_LOCATION_ANY = 8165381;

    KeyboardBinding(unsigned keyCode, unsigned keyLocation) : keyCode(keyCode), keyLocation(keyLocation) {}

    bool matchesKeyboardKey(unsigned code, unsigned location) const override {
        return (keyCode == code || keyCode == KEY_CODE_ANY) &&
               (keyLocation == location || keyLocation == KEY_LOCATION_ANY);
    }
    bool matchesGamepadControl(const std::string&, unsigned) const override { return false; }

    unsigned keyCode;
    unsigned keyLocation;
};

class GamepadBinding final : public IBinding {
public:
    static constexpr unsigned GAMEPAD_INDEX_ANY = 8165381;

    GamepadBinding(std::string controlId, unsigned gamepadIndex)
        : controlId(std::move(controlId)), gamepadIndex(gamepadIndex) {}

    bool matchesKeyboardKey(unsigned, unsigned) const override { return false; }
    bool matchesGamepadControl(const std::string& id, unsigned index) const override {
        return controlId == id && (gamepadIndex == index || gamepadIndex == GAMEPAD_INDEX_ANY);
    }

    std::string controlId;
    unsigned gamepadIndex;
};

/// One binding of an action, and whether it is held now.
struct BindingInfo {
    BindingInfo(std::string action, std::unique_ptr<IBinding> binding)
        : action(std::move(action)), binding(std::move(binding)) {}

    std::string action;
    std::unique_ptr<IBinding> binding;
    bool isActivated = false;
    /// When it last went down, in milliseconds of the run.
    std::uint32_t lastActivatedTime = 0;
};

}  // namespace hearth
