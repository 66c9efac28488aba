/*
 * Keeps one process-wide stack of open dialogs, each with an optional underlay, and shows them on
 * a root container held weakly. Opening pushes an entry, lays out the whole stack and listens for
 * a cancel. Closing takes the entry off the stack first, then clears the display and the
 * listeners, and runs the close callback last. A listener on the root holds back presses while
 * dialogs are open. `init` must run before the first dialog is added.
 */
#include "hearth/views/DialogManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/display/ButtonBase.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/touch/TouchEvent.h"

namespace hearth {
namespace {

constexpr double UNDERLAY_SIZE = 10;  // before the first layout stretches it
constexpr double UNDERLAY_ALPHA = 0.6;
constexpr double MAX_DIALOG_WIDTH = 0.9;  // of the view, for a dialog wider than the view

/// The dark sheet behind a dialog; whatever routes touches presses it.
class Underlay final : public engine::ButtonBase {
public:
    void init() override {
        _sheet = std::make_shared<engine::Quad>(UNDERLAY_SIZE, UNDERLAY_SIZE, 0x000000);
        _sheet->setAlpha(UNDERLAY_ALPHA);
        addChild(_sheet);
        // Asks the manager instead of closing its own dialog, so a click on a lower underlay also
        // acts on the top dialog.
        triggered.add(this, [] { DialogManager::underlayClicked(); });
    }
    void stretch(double width, double height) { _sheet->setQuadSize(width, height); }

private:
    std::shared_ptr<engine::Quad> _sheet;
};

// One open dialog. `underlay` is null when it was opened without one, and `lockModal` is the flag
// that an underlay click obeys.
struct DialogData {
    std::shared_ptr<engine::DisplayObject> dialog;
    std::shared_ptr<Underlay> underlay;
    bool lockModal = false;
    std::function<void()> closeCallback;
};

struct State {
    // Held weakly: the root may go with its stage before a new boot gives another.
    std::weak_ptr<engine::DisplayObjectContainer> root;
    // In order of opening: the back is the current dialog.
    std::vector<DialogData> open;
    int width = 0;
    int height = 0;
    // The lock last passed to `addDialog`. Closing a dialog does not reset it; underlay clicks
    // read the entry's own flag instead.
    bool lockModal = false;
    // Owns the cancel listeners and the root's press listener.
    std::shared_ptr<engine::Object> owner;
    // Whether the press listener is on the root, so that opening a second dialog does not add it
    // twice.
    bool holdingPresses = false;
};

State& state() {
    static State instance;
    return instance;
}

/// While a dialog is open, a press that the dialogs have had goes no further than the root.
void holdPress(engine::TouchEvent& event) {
    for (const engine::Touch* touch : event.touches()) {
        // One touch that has just begun stops the whole event; events with only moves or releases
        // pass on.
        if (touch->phase == engine::TouchPhase::Began) {
            engine::log("HUD CLICKED");
            event.stopPropagation();
            return;
        }
    }
}

void holdPresses(bool hold) {
    State& s = state();
    const auto root = s.root.lock();
    // With the root gone this returns without changing the flag, which is why `init` resets the
    // flag itself.
    if (hold == s.holdingPresses || !root) {
        return;
    }
    s.holdingPresses = hold;
    if (hold) {
        root->touched.add(s.owner.get(), holdPress);
    } else {
        root->touched.removeOwner(s.owner.get());
    }
}

// The result points into the vector, so it is good only until a dialog is opened or closed.
DialogData* find(const engine::DisplayObject* dialog) {
    for (auto& data : state().open) {
        if (data.dialog.get() == dialog) {
            return &data;
        }
    }
    return nullptr;
}

}  // namespace

void DialogManager::init(engine::DisplayObjectContainer& root) {
    State& s = state();
    // Must run before `root` and `owner` are replaced, because the listener is removed from the
    // old root by its old owner.
    holdPresses(false);
    // If the old root is already gone, the call above leaves the flag set, and the first dialog on
    // the new root would then add no listener.
    s.holdingPresses = false;
    s.root = std::static_pointer_cast<engine::DisplayObjectContainer>(root.shared_from_this());
    // Drops the entries without running their close callbacks.
    s.open.clear();
    s.owner = engine::make<engine::Object>();
    // A size of 0 means unknown: `addDialog` then measures the root instead.
    s.width = 0;
    s.height = 0;
    if (engine::Stage* stage = root.stage()) {
        s.width = static_cast<int>(engine::toInt(stage->stageWidth()));
        s.height = static_cast<int>(engine::toInt(stage->stageHeight()));
    }
}

void DialogManager::stageResized() {
    const auto root = state().root.lock();
    if (!root || root->stage() == nullptr) {
        return;
    }
    const engine::Stage& stage = *root->stage();
    setSize(static_cast<int>(engine::toInt(stage.stageWidth())), static_cast<int>(engine::toInt(stage.stageHeight())));
}

engine::DisplayObject* DialogManager::currentDialog() {
    return state().open.empty() ? nullptr : state().open.back().dialog.get();
}

void DialogManager::setCloseCallback(std::function<void()> callback) {
    if (!state().open.empty()) {
        // Replaces a callback set earlier for the same dialog.
        state().open.back().closeCallback = std::move(callback);
    }
}

bool DialogManager::lockModal() {
    return state().lockModal;
}

int DialogManager::openDialogs() {
    return static_cast<int>(state().open.size());
}

engine::DisplayObject* DialogManager::underlayOf(const engine::DisplayObject* dialog) {
    DialogData* data = find(dialog);
    return data != nullptr ? data->underlay.get() : nullptr;
}

std::shared_ptr<engine::DisplayObject> DialogManager::addDialog(std::shared_ptr<engine::DisplayObject> dialog,
                                                                bool lock, bool showUnderlay, bool removeExisting) {
    State& s = state();
    const auto root = s.root.lock();
    if (!root) {
        engine::log("[DialogManager] 'rootView' is undefined, make sure you called DialogManaer.init(root)");
        return nullptr;
    }
    // Earlier dialogs close, and their callbacks run, before the new one is on the stack. This
    // happens even when `dialog` is null.
    if (removeExisting) {
        removeDialogs();
    }
    s.lockModal = lock;
    // Only a dialog that opens holds the presses: nothing would ever close one that does not, and let them go.
    if (!dialog) {
        engine::log("[DialogManager] Error: Unable to find dialog for type: none");
        return nullptr;
    }
    holdPresses(true);
    DialogData data{dialog, nullptr, lock, {}};
    if (showUnderlay) {
        data.underlay = engine::make<Underlay>();
        // Added before the dialog, so the sheet lies beneath it but above the dialogs opened
        // earlier.
        root->addChild(data.underlay);
    }
    // Pushed before `setSize` below, which lays out only what is on the stack.
    s.open.push_back(std::move(data));
    root->addChild(dialog);
    // The root is measured after the dialog is added, so the dialog counts towards the size that
    // becomes the view size.
    if (s.width <= 0) {
        setSize(static_cast<int>(engine::toInt(root->width())), static_cast<int>(engine::toInt(root->height())));
    } else {
        setSize(s.width, s.height);
    }
    // Only dialogs that derive from CancellableDialog get this, and a cancel from one closes the
    // whole stack.
    if (auto* cancellable = dynamic_cast<CancellableDialog*>(dialog.get())) {
        cancellable->cancelled.add(s.owner.get(), [] { removeDialogs(); });
    }
    return dialog;
}

void DialogManager::removeDialog(engine::DisplayObject* dialog) {
    State& s = state();
    auto it = std::find_if(s.open.begin(), s.open.end(),
                           [dialog](const DialogData& data) { return data.dialog.get() == dialog; });
    if (it == s.open.end()) {
        return;
    }
    // Moved out and erased before anything else: the local entry keeps the dialog alive to the
    // end, and a callback that opens or closes dialogs finds this one already gone.
    DialogData data = std::move(*it);
    s.open.erase(it);
    if (auto* cancellable = dynamic_cast<CancellableDialog*>(data.dialog.get())) {
        // A dialog that its caller keeps and opens again would otherwise end up with two cancel
        // listeners.
        cancellable->cancelled.removeOwner(s.owner.get());
    }
    const auto root = s.root.lock();
    // A dialog that has since been moved to another parent stays there.
    if (root && data.dialog->parent() == root.get()) {
        data.dialog->removeFromParent();
    }
    if (root && data.underlay && data.underlay->parent() == root.get()) {
        data.underlay->removeFromParent();
    }
    // Done before the callback, so a dialog opened from there can take hold of the presses again.
    if (s.open.empty()) {
        holdPresses(false);
    }
    if (data.closeCallback) {
        data.closeCallback();
    }
}

void DialogManager::removeDialogs() {
    // The stack is read anew each turn because a close callback may change it; a dialog opened by
    // such a callback is closed in turn.
    while (!state().open.empty()) {
        removeDialog(state().open.back().dialog.get());
    }
}

void DialogManager::setSize(int width, int height) {
    State& s = state();
    s.width = width;
    s.height = height;
    // Walks a copy, whose shared pointers keep the dialogs alive, so a change to the stack during
    // layout cannot upset the loop.
    for (const DialogData& data : std::vector<DialogData>(s.open)) {
        if (data.underlay) {
            data.underlay->stretch(width, height);
        }
        engine::DisplayObject& dialog = *data.dialog;
        // A dialog 1000 wide in a view of 800 is scaled by 0.72 to 720. The factor multiplies both
        // present scales, which keeps the proportions, and nothing here enlarges the dialog again
        // when the view grows.
        if (dialog.width() > width && width > 0) {
            const double scale = MAX_DIALOG_WIDTH * width / dialog.width();
            dialog.setScaleX(dialog.scaleX() * scale);
            dialog.setScaleY(dialog.scaleY() * scale);
        }
        center(&dialog);
    }
}

void DialogManager::center(engine::DisplayObject* dialog) {
    if (dialog == nullptr) {
        return;
    }
    const State& s = state();
    // Floored to whole pixels: 501 wide in 800 lands at 149. Height is not limited, so a dialog
    // 700 high in a view of 600 starts at -50.
    dialog->setPosition(std::floor((s.width - dialog->width()) / 2), std::floor((s.height - dialog->height()) / 2));
}

void DialogManager::alertClicked(const ButtonEvent&) {
    removeDialogs();
}

void DialogManager::underlayClicked() {
    const State& s = state();
    // Only the top entry's lock counts, so a locked dialog also shields unlocked ones below it.
    if (!s.open.empty() && !s.open.back().lockModal) {
        removeDialog(s.open.back().dialog.get());
    }
}

}  // namespace hearth
