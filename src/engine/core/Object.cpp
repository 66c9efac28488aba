/*
 * Hands out handles on objects that a shared pointer already owns, and keeps retired objects alive
 * in one list until releaseRetired empties it.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::shared_ptr<const void>>& retired() {
    static std::vector<std::shared_ptr<const void>> held;
    return held;
}
}  // namespace

std::weak_ptr<Object> Object::weakSelf() const {
    auto weak = weak_from_this();
    if (weak.expired()) {
        throw std::logic_error("a callback was registered before its owner was made: register in init()");
    }
    return std::const_pointer_cast<Object>(weak.lock());
}

std::shared_ptr<Object> Object::self() const {
    return std::const_pointer_cast<Object>(weakSelf().lock());
}

Object* application() {
    // Built without init or ready. The static pointer owns it for the whole run, so weakSelf works
    // on it.
    static const std::shared_ptr<Object> app = std::make_shared<Object>();
    return app.get();
}

void retire(std::shared_ptr<const void> held) {
    if (held) {
        retired().push_back(std::move(held));
    }
}

bool releaseRetired() {
    bool any = false;
    // Releasing may retire more: a container that goes drops its children.
    while (!retired().empty()) {
        std::vector<std::shared_ptr<const void>> batch;
        // Swapping first leaves the shared list empty, so a destructor that retires something does
        // not push into the batch being cleared.
        batch.swap(retired());
        any = true;
        batch.clear();
    }
    return any;
}

}  // namespace engine
