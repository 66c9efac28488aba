/*
 * Forwards focus calls to one process-wide set of hooks, testing each hook separately so that a
 * partly filled set works.
 */
#include "hearth/views/FocusLink.h"

namespace hearth {
namespace {

FocusLink::Hooks& hooks() {
    static FocusLink::Hooks installed;
    return installed;
}

}  // namespace

void FocusLink::install(Hooks value) {
    // Replaces the whole set, so a hook left empty in the new one goes quiet.
    hooks() = std::move(value);
}

void FocusLink::setTargets(const FocusTargets& targets) {
    if (hooks().setTargets) {
        hooks().setTargets(targets);
    }
}

void FocusLink::setFocus(engine::DisplayObject* target) {
    if (hooks().setFocus) {
        hooks().setFocus(target);
    }
}

void FocusLink::setEnabled(bool enabled) {
    if (hooks().setEnabled) {
        hooks().setEnabled(enabled);
    }
}

}  // namespace hearth
