#pragma once
/// The stack of modal dialogs on the overlay layer, above the screens: each dims what lies below it with a dark
/// underlay, stays centred and no wider than the window, and closes on a click on its underlay (unless locked),
/// on a cancel from the dialog, or on request.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/display/DisplayObjectContainer.h"

namespace hearth {

/// A dialog that can ask to be closed: the stack closes every dialog when it fires.
class CancellableDialog {
public:
    virtual ~CancellableDialog() = default;
    engine::Signal<> cancelled;
};

/// What an alert's button reports: the caption of the button clicked.
struct ButtonEvent {
    static constexpr const char* CLICKED = "ButtonEvent.clicked";
    std::string type = CLICKED;
    std::string label;
    bool bubbles = false;
    bool cancelable = false;
};

class DialogManager {
public:
    DialogManager() = delete;

    /// An empty stack on `root`; when it is on a stage, the stage's size is the view size. Whoever sees the stage
    /// resize calls `setSize` again.
    static void init(engine::DisplayObjectContainer& root);

    /// The dialog opened last and still open, or null.
    static engine::DisplayObject* currentDialog();
    /// Runs once when the current dialog closes; nothing happens without one.
    static void setCloseCallback(std::function<void()> callback);
    /// The lock of the dialog added last.
    static bool lockModal();

    /// Opens a dialog and returns it; null, with a trace, before `init` or without a dialog.
    static std::shared_ptr<engine::DisplayObject> addDialog(std::shared_ptr<engine::DisplayObject> dialog,
                                                            bool lockModal = false, bool showUnderlay = true,
                                                            bool removeExisting = true);
    /// The same with a new dialog of that class.
    template <class Dialog>
    static std::shared_ptr<engine::DisplayObject> addDialog(bool lockModal = false, bool showUnderlay = true,
                                                            bool removeExisting = true) {
        return addDialog(engine::make<Dialog>(), lockModal, showUnderlay, removeExisting);
    }
    static void removeDialog(engine::DisplayObject* dialog);
    /// From the last opened to the first.
    static void removeDialogs();

    /// The view size; every open dialog is laid out in it again.
    static void setSize(int width = 0, int height = 0);
    static void center(engine::DisplayObject* dialog);
    /// An alert's button closes every dialog.
    static void alertClicked(const ButtonEvent& event);
    /// A click on the top underlay: closes the current dialog unless it is locked.
    static void underlayClicked();

    static int openDialogs();
    /// While a dialog is open, a press that reaches the root after the dialogs goes no further.
    static bool blocksPointer() { return openDialogs() > 0; }
    /// The stage that holds the root changed size: it becomes the view size, and the open dialogs follow.
    static void stageResized();
    /// The dimming sprite of a dialog, or null.
    static engine::DisplayObject* underlayOf(const engine::DisplayObject* dialog);
};

}  // namespace hearth
