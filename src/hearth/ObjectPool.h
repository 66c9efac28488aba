#pragma once
/// A pool of reusable objects, one list for each concrete class. What goes in is reset and waits its turn; what
/// comes out is the one put in longest ago, or a new one.

#include <deque>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace hearth {

class ObjectPool {
public:
    /// Drops every pooled object.
    void empty() { _lists.clear(); }

    /// Keeps `item` in the list of its own concrete class, after calling its `reset()` if it has one. The same item
    /// put twice is handed out twice.
    template <class T>
    void put(std::shared_ptr<T> item) {
        if (!item) {
            return;
        }
        if constexpr (requires { item->reset(); }) {
            item->reset();
        }
        _lists[std::type_index(typeid(*item))].push_back(std::move(item));
    }

    /// An object of exactly class T: a pooled one (the arguments are then ignored) or a new one made with them.
    template <class T, class... Args>
    std::shared_ptr<T> get(Args&&... args) {
        auto list = _lists.find(std::type_index(typeid(T)));
        if (list != _lists.end() && !list->second.empty()) {
            auto item = std::static_pointer_cast<T>(list->second.front());
            list->second.pop_front();
            return item;
        }
        return std::make_shared<T>(std::forward<Args>(args)...);
    }

    template <class T>
    std::size_t count() const {
        auto list = _lists.find(std::type_index(typeid(T)));
        return list == _lists.end() ? 0 : list->second.size();
    }

private:
    std::unordered_map<std::type_index, std::deque<std::shared_ptr<void>>> _lists;
};

}  // namespace hearth
