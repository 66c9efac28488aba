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
        if constexpr (std::is_void_v<As>) {
            if constexpr (std::is_polymorphic_v<T>) {
                // Stored at the address of the whole object, which `getObject` of its own class expects.
                lists()[std::type_index(typeid(*object))].push_back(
                    std::shared_ptr<void>(object, dynamic_cast<void*>(object.get())));
            } else {
                lists()[std::type_index(typeid(T))].push_back(object);
            }
        } else {
            // Stored as an `As`, so that `getObject<As>` finds the right address.
            lists()[std::type_index(typeid(As))].push_back(std::shared_ptr<As>(object));
        }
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
    static std::unordered_map<std::type_index, std::vector<std::shared_ptr<void>>>& lists() {
        static std::unordered_map<std::type_index, std::vector<std::shared_ptr<void>>> held;
        return held;
    }
};

}  // namespace game
