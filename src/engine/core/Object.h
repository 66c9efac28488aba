#pragma once
/// The lifetime base of everything that owns a callback: display objects, textures, entities, states. Destroying
/// one takes it out of play but leaves it readable; its memory goes only when the last owner lets go, and never in
/// the middle of a turn of the loop.

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Builds what the object is made of; `make` calls it once, right after construction.
    virtual void init() {}
    /// Adjusts what `init` built; `make` calls it after `init`. Overrides call the base first.
    virtual void ready() {}
    /// Takes the object out of play: its wall timers and tweens end. It may run twice and leaves the object
    /// readable. Overrides call the base.
    virtual void destroy() { _destroyed = true; }
    bool isDestroyed() const { return _destroyed; }

    /// A weak handle on this object. Throws inside a constructor, where no owner holds it yet: callbacks are
    /// registered in `init`, never in constructors.
    std::weak_ptr<Object> weakSelf() const;
    std::shared_ptr<Object> self() const;

private:
    bool _destroyed = false;
};

/// Constructs, then runs `init` and `ready`: the one way to create an Object.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>, "make builds lifetime objects only");
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    object->init();
    object->ready();
    return object;
}

/// The owner of callbacks that belong to the whole run, such as restoring the music's volume after a screen has
/// gone. Such callbacks capture only values.
Object* application();

/// Keeps something alive until the current turn of the loop ends, so that an object may drop its own last owner
/// from inside one of its callbacks.
void retire(std::shared_ptr<const void> held);
/// Lets go of everything retired so far; the loop calls it between turns. Returns whether anything was released.
bool releaseRetired();

}  // namespace engine
