#pragma once
/// What every callback shares: the owner it belongs to, pinned while it runs, and for an object's method an
/// identity (owner plus method) by which it can be found again. A lambda has no identity.

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// Owner plus method, compared by value; empty for lambdas.
class CallbackId {
public:
    CallbackId() = default;

    template <class C, class Method>
    static CallbackId of(const C* owner, Method method) {
        static_assert(std::is_base_of_v<Object, C>, "a method callback belongs to a lifetime object");
        static_assert(sizeof(Method) <= sizeof(std::array<unsigned char, 16>), "unexpected method pointer size");
        CallbackId id;
        id._owner = owner;
        id._type = &typeTag<C, Method>;
        std::memcpy(id._method.data(), &method, sizeof(Method));
        return id;
    }

    bool empty() const { return _type == nullptr; }
    bool operator==(const CallbackId& other) const {
        return _type != nullptr && _owner == other._owner && _type == other._type && _method == other._method;
    }

private:
    template <class C, class Method>
    static constexpr char typeTag = 0;

    const void* _owner = nullptr;
    const void* _type = nullptr;
    std::array<unsigned char, 16> _method{};
};

/// The owner's handle as a callback keeps it: weak or strong.
class WeakOwner {
public:
    WeakOwner() = default;
    explicit WeakOwner(const Object* owner) : _raw(owner), _weak(owner->weakSelf()) {}
    const Object* raw() const { return _raw; }
    std::shared_ptr<Object> pin() const { return _weak.lock(); }
    bool gone() const { return _weak.expired(); }

private:
    const Object* _raw = nullptr;
    std::weak_ptr<Object> _weak;
};

}  // namespace engine
