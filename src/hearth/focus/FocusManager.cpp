/*
 * Turns the actions of one binder into focus changes over a list of weakly held controls. Keys and
 * pad buttons arrive by signal in `onAction`, the stick through a timer in `pollStick`; both lead
 * to `Core::move`, which picks the nearest control and hands it to `setFocus`. The state sits in
 * one `Core`, made by `init` and dropped by `shutdown`, while the two signals sit beside it in
 * `Facade`. Static calls that need a `Core` look for one first, so they may come before `init` or
 * after `shutdown`.
 */
#include "hearth/focus/FocusManager.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/display/ButtonBase.h"
#include "engine/display/filters/GlowFilter.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/input/ActionBinder.h"
#include "hearth/input/GamepadControls.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/ui/IButtonDispatcher.h"
#include "hearth/ui/StrokedButton.h"
#include "hearth/views/FocusLink.h"

namespace hearth {

namespace {

using namespace std::chrono_literals;

constexpr engine::Ms GLOW_DELAY = 50ms;
constexpr engine::Ms STICK_POLL = 50ms;
constexpr double STICK_PUSHED = 0.5;    // beyond this on either axis, the stick moves the focus
constexpr double STICK_CENTRED = 0.05;  // within this on both axes, it may move it again
constexpr double GLOW_STRENGTH = 3;
constexpr double GLOW_BLUR = 10;  // in points
constexpr double GLOW_BLUR_RETINA = 20;
constexpr std::int64_t FAR_AWAY = INT32_MAX;

constexpr int KEY_ENTER = 13;
constexpr int KEY_SPACE = 32;
constexpr int KEY_LEFT = 37;
constexpr int KEY_UP = 38;
constexpr int KEY_RIGHT = 39;
constexpr int KEY_DOWN = 40;
constexpr int KEY_A = 65;
constexpr int KEY_D = 68;
constexpr int KEY_S = 83;
constexpr int KEY_W = 87;

/// What the static facade keeps between calls; its timers and its listener on the binder belong to it.
class Core final : public engine::Object {
public:
    std::shared_ptr<ActionBinder> binder;
    std::uint32_t glowColor = 0xFFFFFF;
    FocusTargets targets;
    std::weak_ptr<engine::DisplayObject> current;
    std::weak_ptr<engine::DisplayObject> previous;
    std::shared_ptr<engine::GlowFilter> glow;
    bool enabled = false;
    bool allowFreeForm = false;
    bool moveBlocked = false;

    void onAction(const std::string& action);
    void pollStick();
    void move(const std::string& direction, bool byStick);
};

// Outlives each `Core`, so the references that `focusMoved` and `focusMoveFailed` return stay good
// across a restart. `none` and `noGlow` are what the getters that return references hand out while
// there is no `Core`.
struct Facade {
    std::shared_ptr<Core> core;
    engine::Signal<const std::string&, engine::DisplayObject*> focusMoved;
    engine::Signal<const std::string&> focusMoveFailed;
    FocusTargets none;
    std::shared_ptr<engine::GlowFilter> noGlow;
};

Facade& facade() {
    static Facade instance;
    return instance;
}

Core* core() {
    return facade().core.get();
}

bool hasTargets(const Core& state) {
    return !state.targets.empty();
}

/// Whether the spans [a0, a1] and [b0, b1] share a point, ends included.
bool overlaps(double a0, double a1, double b0, double b1) {
    // The last two tests catch a span that holds the other: for [0, 100] and [20, 40] neither end
    // of the first lies in the second, but 20 lies in the first.
    return (a0 >= b0 && a0 <= b1) || (a1 >= b0 && a1 <= b1) || (b0 >= a0 && b0 <= a1) || (b1 >= a0 && b1 <= a1);
}

// Compares the same edge of both, strictly: a control whose left edge equals the current one's is
// neither left nor right of it, however wide it is. Any name but the three tested counts as down.
bool inDirection(const std::string& direction, const engine::Rect& from, const engine::Rect& to) {
    if (direction == FocusManager::RIGHT) {
        return to.left() > from.left();
    }
    if (direction == FocusManager::LEFT) {
        return to.left() < from.left();
    }
    if (direction == FocusManager::UP) {
        return to.top() < from.top();
    }
    return to.top() > from.top();
}

// Sideways moves need a shared row, vertical ones a shared column. Touching is enough: heights 0
// to 40 and 40 to 80 share 40.
bool across(const std::string& direction, const engine::Rect& from, const engine::Rect& to) {
    if (direction == FocusManager::LEFT || direction == FocusManager::RIGHT) {
        return overlaps(from.top(), from.bottom(), to.top(), to.bottom());
    }
    return overlaps(from.left(), from.right(), to.left(), to.right());
}

/// From the near edge of `from` to the near edge of `to` along the move, and between their middles across it,
/// each in whole pixels.
std::int64_t distance(const std::string& direction, const engine::Rect& from, const engine::Rect& to) {
    // A move right from a control at x 0 to 100, y 0 to 40, to one at x 130 to 230, y 30 to 70: dx
    // is 100 - 130 = -30, dy is 20 - 50 = -30, and the root of 1800 gives 42. The signs vanish in
    // the squares.
    const bool sideways = direction == FocusManager::LEFT || direction == FocusManager::RIGHT;
    double dx = 0;
    double dy = 0;
    if (sideways) {
        dx = direction == FocusManager::RIGHT ? from.right() - to.left() : from.left() - to.right();
        dy = (from.top() + from.height / 2) - (to.top() + to.height / 2);
    } else {
        dx = (from.left() + from.width / 2) - (to.left() + to.width / 2);
        dy = direction == FocusManager::UP ? from.top() - to.bottom() : from.bottom() - to.top();
    }
    const std::int64_t x = engine::toInt(dx);
    const std::int64_t y = engine::toInt(dy);
    return engine::toInt(std::sqrt(static_cast<double>(x * x + y * y)));
}

void press(engine::DisplayObject& control) {
    // Holds the control through the dispatch, since a listener may take down the view that owns
    // it.
    const auto keep = control.shared();
    if (auto* dispatcher = dynamic_cast<IButtonDispatcher*>(&control)) {
        dispatcher->dispatchButtonEvent();
    } else if (auto* button = dynamic_cast<engine::ButtonBase*>(&control)) {
        button->triggered.dispatch();
    }
}

void Core::onAction(const std::string& action) {
    if (!enabled) {
        return;
    }
    auto focused = current.lock();
    // A focus that has left the stage is dropped first, so Select cannot press it and a direction
    // starts again from the first target.
    if (focused && focused->stage() == nullptr) {
        FocusManager::setFocus(nullptr);
        focused.reset();
    }
    if (focused && action == FocusManager::SELECT) {
        if (!FocusManager::isDisabled(focused.get())) {
            press(*focused);
        }
        return;
    }
    if (hasTargets(*this) && (action == FocusManager::LEFT || action == FocusManager::RIGHT ||
                              action == FocusManager::UP || action == FocusManager::DOWN)) {
        move(action, false);
    }
}

void Core::pollStick() {
    if (!hasTargets(*this)) {
        return;
    }
    const double x = binder->getActionValue(FocusManager::X_AXIS);
    const double y = binder->getActionValue(FocusManager::Y_AXIS);
    // Between the two thresholds nothing changes: after a push to 0.6, falling to 0.3 and pushing
    // again moves nothing; both axes must first drop below 0.05.
    if (std::abs(x) > STICK_PUSHED || std::abs(y) > STICK_PUSHED) {
        if (moveBlocked) {
            return;
        }
        // y grows downward, so a positive angle points down.
        const double angle = std::atan2(y, x);
        // Radians, with gaps between the sectors for diagonal pushes: x 0.6, y 0.6 gives 0.79,
        // fits no branch and leaves `moveBlocked` false, so the next poll can still act.
        if (angle > -0.5 && angle < 0.5) {
            move(FocusManager::RIGHT, true);
        } else if (angle > 1 && angle < 2) {
            move(FocusManager::DOWN, true);
        } else if (std::abs(angle) > 2.6) {
            move(FocusManager::LEFT, true);
        } else if (angle > -2 && angle < -1) {
            move(FocusManager::UP, true);
        }
    } else if (std::abs(x) < STICK_CENTRED && std::abs(y) < STICK_CENTRED) {
        moveBlocked = false;
    }
}

void Core::move(const std::string& direction, bool byStick) {
    if (!hasTargets(*this)) {
        return;
    }
    auto from = current.lock();
    // With no focus, the first target takes it and the search goes on from there, so one press can
    // end on a second control.
    if (!from) {
        from = targets.front().lock();
        FocusManager::setFocus(from.get());
    }
    // Only the stick waits for the centre: a drifting stick must not hold up the keys and the d-pad.
    if (byStick) {
        // Set before the outcome is known, so a push that finds nothing is also reported once and
        // not at every poll.
        moveBlocked = true;
    }
    if (!from) {
        facade().focusMoveFailed.dispatch(direction);
        return;
    }
    const engine::Rect here = from->getBounds(nullptr);
    std::shared_ptr<engine::DisplayObject> best;
    std::int64_t bestDistance = FAR_AWAY;
    for (auto entry = targets.rbegin(); entry != targets.rend(); ++entry) {
        auto candidate = entry->lock();
        if (!candidate || candidate == from || FocusManager::isDisabled(candidate.get())) {
            continue;
        }
        const engine::Rect there = candidate->getBounds(nullptr);
        if (!inDirection(direction, here, there) || (!allowFreeForm && !across(direction, here, there))) {
            continue;
        }
        const std::int64_t d = distance(direction, here, there);
        // Strict, and the list is walked from its end, so of two controls equally far the later
        // one in the list wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    if (best) {
        FocusManager::setFocus(best.get());
        facade().focusMoved.dispatch(direction, best.get());
    } else {
        facade().focusMoveFailed.dispatch(direction);
    }
}

}  // namespace

void FocusManager::init(std::shared_ptr<ActionBinder> binder, std::uint32_t glowColor) {
    // A second `init` must not leave the old timers and listener running. This also empties both
    // signals, so listeners on them have to be added after `init`.
    shutdown();
    auto state = engine::make<Core>();
    state->binder = std::move(binder);
    state->glowColor = glowColor;
    state->enabled = true;
    ActionBinder& keys = *state->binder;
    for (const auto& [action, first, second, control] :
         {std::tuple{LEFT, KEY_LEFT, KEY_A, GamepadControls::DPAD_LEFT},
          std::tuple{RIGHT, KEY_RIGHT, KEY_D, GamepadControls::DPAD_RIGHT},
          std::tuple{UP, KEY_UP, KEY_W, GamepadControls::DPAD_UP},
          std::tuple{DOWN, KEY_DOWN, KEY_S, GamepadControls::DPAD_DOWN},
          std::tuple{SELECT, KEY_ENTER, KEY_SPACE, GamepadControls::ACTION_DOWN}}) {
        keys.addKeyboardActionBinding(action, first);
        keys.addKeyboardActionBinding(action, second);
        keys.addGamepadActionBinding(action, control, 0);
    }
    // The axis actions reach `onAction` too but match no name there; `pollStick` reads their
    // values instead.
    keys.addGamepadActionBinding(X_AXIS, GamepadControls::STICK_LEFT_X);
    keys.addGamepadActionBinding(Y_AXIS, GamepadControls::STICK_LEFT_Y);
    // The callbacks hold a bare pointer; they are registered under it as owner, and `shutdown`
    // removes them by that owner before it lets the `Core` go.
    Core* raw = state.get();
    keys.onActionActivated.add(
        raw, [raw](const std::string& action, const ActionEvent&, unsigned) { raw->onAction(action); });
    engine::after(raw, GLOW_DELAY, [raw] {
        raw->glow = std::make_shared<engine::GlowFilter>(
            raw->glowColor, 1, DeviceUtils::isRetina() ? GLOW_BLUR_RETINA : GLOW_BLUR, GLOW_STRENGTH);
    });
    engine::every(raw, STICK_POLL, [raw] { raw->pollStick(); });
    facade().core = std::move(state);
    // Views hand over their focus order and the curtain switches navigation off through the link.
    FocusLink::install({
        .setTargets = [](const FocusTargets& targets) { setFocusTargets(targets); },
        .setFocus = [](engine::DisplayObject* target) { setFocus(target); },
        .setEnabled = [](bool value) { setEnabled(value); },
    });
}

void FocusManager::shutdown() {
    Facade& shared = facade();
    FocusLink::install({});
    if (shared.core) {
        shared.core->binder->onActionActivated.removeOwner(shared.core.get());
        shared.core->destroy();
        engine::timers().cancelOwner(shared.core.get());
        shared.core.reset();
    }
    shared.focusMoved.removeAll();
    shared.focusMoveFailed.removeAll();
}

void FocusManager::setFocusTargets(const FocusTargets& targets, engine::DisplayObject* current, bool updateCurrent) {
    if (core() == nullptr) {
        return;
    }
    core()->targets = targets;
    // A view that hands over its list through the link names no `current`, so the focus is cleared
    // and the next move starts at the first target.
    if (updateCurrent) {
        setFocus(current);
    }
}

void FocusManager::setFocus(engine::DisplayObject* target) {
    Core* state = core();
    if (state == nullptr) {
        return;
    }
    // The old filter goes before the new one is set, so focusing the same control again leaves it
    // glowing. `previous` changes only when a living control gives up the focus: clearing twice
    // after B still leaves B there.
    if (auto old = state->current.lock()) {
        old->setFilter(nullptr);
        state->previous = old;
    }
    state->current = target != nullptr ? target->shared() : nullptr;
    if (target != nullptr && state->glow) {
        target->setFilter(state->glow);
    }
}

void FocusManager::move(const std::string& direction) {
    if (core() != nullptr) {
        core()->move(direction, false);
    }
}

const FocusTargets& FocusManager::focusTargets() {
    // Both arms are lvalues of one type, so the reference binds to a stored list and not to a
    // temporary. It shows later changes by `setFocusTargets` and ends with the `Core`.
    return core() != nullptr ? core()->targets : facade().none;
}

std::shared_ptr<engine::DisplayObject> FocusManager::currentFocus() {
    return core() != nullptr ? core()->current.lock() : nullptr;
}

std::shared_ptr<engine::DisplayObject> FocusManager::prevFocus() {
    return core() != nullptr ? core()->previous.lock() : nullptr;
}

bool FocusManager::enabled() {
    return core() != nullptr && core()->enabled;
}

void FocusManager::setEnabled(bool value) {
    if (core() != nullptr) {
        core()->enabled = value;
    }
}

bool FocusManager::allowFreeForm() {
    return core() != nullptr && core()->allowFreeForm;
}

void FocusManager::setAllowFreeForm(bool value) {
    if (core() != nullptr) {
        core()->allowFreeForm = value;
    }
}

const std::shared_ptr<engine::GlowFilter>& FocusManager::focusGlow() {
    return core() != nullptr ? core()->glow : facade().noGlow;
}

bool FocusManager::isMoveBlocked() {
    return core() != nullptr && core()->moveBlocked;
}

engine::Signal<const std::string&, engine::DisplayObject*>& FocusManager::focusMoved() {
    return facade().focusMoved;
}

engine::Signal<const std::string&>& FocusManager::focusMoveFailed() {
    return facade().focusMoveFailed;
}

bool FocusManager::isDisabled(const engine::DisplayObject* control) {
    if (control == nullptr || control->stage() == nullptr || !control->visible() || !control->touchable()) {
        return true;
    }
    // Only these two types are asked for a disabled state; any other control counts as usable once
    // it is shown and touchable.
    if (const auto* button = dynamic_cast<const GpuButton*>(control)) {
        return !button->enabled();
    }
    if (const auto* stroked = dynamic_cast<const StrokedButton*>(control)) {
        return !stroked->isEnabled();
    }
    return false;
}

}  // namespace hearth
