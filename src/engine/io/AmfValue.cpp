/*
 * Reads, compares and tears down the nodes of the value tree. The accessors answer a mismatch of
 * kind with a fallback such as NaN, false, empty text or undefined, so a caller can read a missing
 * member without a check first. Containers sit behind shared pointers, and their address is the
 * identity used by the comparison, by the writer's object table and by the walk in
 * releaseContainers. That walk breaks loops, which shared pointers alone would keep alive.
 */
#include "engine/io/AmfValue.h"

#include <cmath>
#include <unordered_set>

#include "engine/core/Numbers.h"

namespace engine {

namespace {

// AmfObject::get returns a reference, so a miss needs an object that outlives the call.
const AmfValue& undefinedValue() {
    static const AmfValue undefined;
    return undefined;
}

const std::string& emptyString() {
    static const std::string empty;
    return empty;
}

}  // namespace

double AmfValue::number() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) {
        return static_cast<double>(*integer);
    }
    if (const auto* real = std::get_if<double>(&_value)) {
        return *real;
    }
    return NaN;
}

std::int64_t AmfValue::integer() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) {
        return *integer;
    }
    return toInt(number());
}

bool AmfValue::boolean() const {
    const bool* held = std::get_if<bool>(&_value);
    return held && *held;
}

const std::string& AmfValue::string() const {
    if (const auto* text = std::get_if<std::string>(&_value)) {
        return *text;
    }
    if (const auto* xml = std::get_if<std::shared_ptr<AmfXml>>(&_value)) {
        return *xml ? (*xml)->text : emptyString();
    }
    return emptyString();
}

const void* AmfValue::identity() const {
    return std::visit(
        [](const auto& held) -> const void* {
            using T = std::decay_t<decltype(held)>;
            // Only the shared pointer kinds have get(), so scalars and strings take the null
            // branch; an empty shared pointer gives null too.
            if constexpr (requires { held.get(); } && !std::is_same_v<T, std::string>) {
                return held.get();
            } else {
                return nullptr;
            }
        },
        _value);
}

bool AmfValue::operator==(const AmfValue& other) const {
    // Kinds must match before contents are looked at, so the integer 1 and the double 1.0 are
    // unequal.
    if (_value.index() != other._value.index()) {
        return false;
    }
    // A container equals itself without a descent into its members. One date holding NaN therefore
    // equals itself, while two separate dates holding NaN differ.
    if (identity() != nullptr && identity() == other.identity()) {
        return true;
    }
    switch (type()) {
        case Type::Xml: {
            auto a = xml(), b = other.xml();
            return a && b && a->text == b->text && a->document == b->document;
        }
        case Type::Date:
            return date() && other.date() && date()->millisecondsSinceEpoch == other.date()->millisecondsSinceEpoch;
        // Named members are compared as ordered lists, so the same names and values in another
        // order are unequal.
        case Type::Array:
            return array() && other.array() && array()->dense == other.array()->dense &&
                   (array()->associative == other.array()->associative);
        case Type::Object: {
            auto a = object(), b = other.object();
            return a && b && a->className == b->className && a->dynamic == b->dynamic && (a->sealed == b->sealed) &&
                   (a->dynamicMembers == b->dynamicMembers);
        }
        case Type::ByteArray:
            return byteArray() && other.byteArray() && byteArray()->bytes == other.byteArray()->bytes;
        case Type::Vector: {
            auto a = vector(), b = other.vector();
            return a && b && a->element == b->element && a->fixed == b->fixed && a->typeName == b->typeName &&
                   a->ints == b->ints && a->uints == b->uints && a->doubles == b->doubles && a->objects == b->objects;
        }
        case Type::Dictionary: {
            auto a = dictionary(), b = other.dictionary();
            return a && b && a->weakKeys == b->weakKeys && a->entries == b->entries;
        }
        default:
            return _value == other._value;
    }
}

std::shared_ptr<AmfObject> AmfObject::anonymous() {
    auto object = std::make_shared<AmfObject>();
    object->dynamic = true;
    return object;
}

std::shared_ptr<AmfObject> AmfObject::typed(std::string className, const std::vector<std::string>& sealedNames) {
    auto object = std::make_shared<AmfObject>();
    object->className = std::move(className);
    for (const std::string& name : sealedNames) {
        object->sealed.emplace_back(name, AmfValue());
    }
    return object;
}

// The sealed list is searched first and wins over a dynamic member of the same name. The reference
// points into that list and must not be kept once the list grows or is cleared.
const AmfValue& AmfObject::get(std::string_view name) const {
    for (const AmfMembers* members : {&sealed, &dynamicMembers}) {
        for (const auto& [key, value] : *members) {
            if (key == name) {
                return value;
            }
        }
    }
    return undefinedValue();
}

bool AmfObject::has(std::string_view name) const {
    for (const AmfMembers* members : {&sealed, &dynamicMembers}) {
        for (const auto& member : *members) {
            if (member.first == name) {
                return true;
            }
        }
    }
    return false;
}

// Replaces the first match in the order get searches, so a later get sees the new value. The
// dynamic flag is not consulted: a new name lands in dynamicMembers either way, but AmfWriter
// writes that list only for dynamic objects.
void AmfObject::set(std::string_view name, AmfValue value) {
    for (AmfMembers* members : {&sealed, &dynamicMembers}) {
        for (auto& [key, held] : *members) {
            if (key == name) {
                held = std::move(value);
                return;
            }
        }
    }
    dynamicMembers.emplace_back(std::string(name), std::move(value));
}

std::size_t AmfVector::size() const {
    switch (element) {
        case Element::Int:
            return ints.size();
        case Element::Uint:
            return uints.size();
        case Element::Double:
            return doubles.size();
        case Element::Object:
            return objects.size();
    }
    return 0;
}

// Works in two passes: it gathers the reachable containers, then empties them. `containers` keeps
// each one alive until all are emptied, so clearing one does not start a chain of nested
// destructors. The explicit stack likewise keeps deep nesting off the call stack.
void releaseContainers(const AmfValue& root) {
    std::vector<AmfValue> pending{root};
    std::vector<AmfValue> containers;
    std::unordered_set<const void*> seen;
    auto push = [&](const AmfMembers& members) {
        for (const auto& member : members) {
            pending.push_back(member.second);
        }
    };
    while (!pending.empty()) {
        AmfValue next = std::move(pending.back());
        pending.pop_back();
        const void* identity = next.identity();
        // Scalars and empty pointers have nothing to empty. Skipping a container met before ends
        // the walk on loops: an array holding itself is pushed a second time, found in `seen` and
        // dropped.
        if (!identity || !seen.insert(identity).second) {
            continue;
        }
        if (auto object = next.object()) {
            push(object->sealed);
            push(object->dynamicMembers);
        } else if (auto array = next.array()) {
            pending.insert(pending.end(), array->dense.begin(), array->dense.end());
            push(array->associative);
        } else if (auto vector = next.vector()) {
            pending.insert(pending.end(), vector->objects.begin(), vector->objects.end());
        } else if (auto dictionary = next.dictionary()) {
            for (const auto& [key, item] : dictionary->entries) {
                pending.push_back(key);
                pending.push_back(item);
            }
        }
        // Dates, XML and byte arrays land here too; the second pass leaves them as they are.
        containers.push_back(std::move(next));
    }
    for (const AmfValue& container : containers) {
        if (auto object = container.object()) {
            object->sealed.clear();
            object->dynamicMembers.clear();
        } else if (auto array = container.array()) {
            array->dense.clear();
            array->associative.clear();
        } else if (auto vector = container.vector()) {
            vector->objects.clear();
        } else if (auto dictionary = container.dictionary()) {
            dictionary->entries.clear();
        }
    }
}

}  // namespace engine
