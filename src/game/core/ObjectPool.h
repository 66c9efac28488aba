#pragma once
/// The match's store of reusable objects, one list for each class, for the whole run: what was put back last comes
/// out first, just as it was put back. Unlike the framework's pool it resets nothing and allows any number of the
/// same object.

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace game {

class ObjectPool {
public:
    ObjectPool() = delete;

    /// The object put back last for class T, else a new one built from the arguments (which are then used).
    template <class T, class... Args>
    static std::shared_ptr<T> getObject(Args&&... args) {
        auto& list = lists()[std::type_index(typeid(T))];
        if (!list.empty()) {
            auto object = std::static_pointer_cast<T>(list.back());
            list.pop_back();
            return object;
        }
        return construct<T>(std::forward<Args>(args)...);
    }

    /// Into the list of the object's own class, or of `As` when given.
    template <class As = void, class T>
    static void disposeObject(const std::shared_ptr<T>& object) {
        if (!object) {
            return;
        }
        const std::type_index type = std::is_void_v<As> ? std::type_index(typeid(*object)) : typeOf<As>();
        lists()[type].push_back(object);
    }

    static std::size_t count(std::type_index type) {
        auto found = lists().find(type);
        return found == lists().end() ? 0 : found->second.size();
    }

    /// Builds a T from the arguments; lifetime objects through `engine::make`, so they are initialised.
    template <class T, class... Args>
    static std::shared_ptr<T> construct(Args&&... args) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            return engine::make<T>(std::forward<Args>(args)...);
        } else {
            return std::make_shared<T>(std::forward<Args>(args)...);
        }
    }

private:
    template <class As>
    static std::type_index typeOf() {
        if constexpr (std::is_void_v<As>) {
            return std::type_index(typeid(void));
        } else {
            return std::type_index(typeid(As));
        }
    }

    static std::unordered_map<std::type_index, std::vector<std::shared_ptr<void>>>& lists() {
        static std::unordered_map<std::type_index, std::vector<std::shared_ptr<void>>> held;
        return held;
    }
};

}  // namespace game
