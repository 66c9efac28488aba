#pragma once
/// Pads that exist only in software, for the playtest and tests. They are SDL virtual joysticks with a full
/// controller layout, so what they do reaches the game through the same controller path as a real pad.

#include <string>
#include <vector>

struct _SDL_Joystick;

namespace engine {

class VirtualPads {
public:
    VirtualPads();
    ~VirtualPads();
    VirtualPads(const VirtualPads&) = delete;
    VirtualPads& operator=(const VirtualPads&) = delete;

    /// Plugs a new pad in; returns its SDL joystick instance id. Throws engine::Error when SDL refuses.
    int plug(const std::string& name = "Virtual Controller");
    /// Pulls out the pad plugged last; false when there is none.
    bool unplug();
    /// Moves a control of the pad plugged last, by SDL's name for it ("a", "leftx", "start"). Sticks take -1..1,
    /// triggers 0..1, buttons 0 or 1. Throws engine::Error for an unknown name or when no pad is plugged in.
    void set(const std::string& control, double value);

    bool owns(int instanceId) const;
    std::size_t size() const { return _pads.size(); }

private:
    struct Pad {
        int instanceId;
        _SDL_Joystick* joystick;
    };
    std::vector<Pad> _pads;
};

}  // namespace engine
