#pragma once
/// Game records stored as typed AMF3 objects. A record type is registered under its class alias with its sealed
/// fields in trait order; a binder then turns records into AMF3 values and back. Records shared by several owners
/// are one object in the data and one record again after reading. A reader matches members by name, so fields
/// missing from old data keep their defaults and unknown members are ignored.
///
///     classes.add<Slot>("SaveGameData").field("gold", &Slot::gold).field("party", &Slot::party);
///
/// Field types: bool, int, std::int64_t, double, std::string, std::shared_ptr to a registered record (null for
/// none), std::vector (a dense array) and std::map from text (an anonymous dynamic object) of those. `vector`
/// stores a list as an AMF3 vector of objects with an element type name. Specialise AmfCodec for other types.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/io/AmfReader.h"
#include "engine/io/AmfValue.h"

namespace engine {

class AmfBinder;

/// How one C++ type is stored: `write` makes the value, `read` assigns it.
template <class M>
struct AmfCodec;

class AmfRecordBase {
public:
    explicit AmfRecordBase(std::string alias) : _alias(std::move(alias)) {}
    virtual ~AmfRecordBase() = default;
    const std::string& alias() const { return _alias; }
    /// The sealed members in trait order.
    const std::vector<std::string>& names() const { return _names; }

protected:
    std::string _alias;
    std::vector<std::string> _names;
};

template <class T>
class AmfRecord : public AmfRecordBase {
public:
    using AmfRecordBase::AmfRecordBase;

    template <class M>
    AmfRecord& field(std::string name, M T::*member) {
        return add(
            std::move(name),
            [member](const T& record, AmfBinder& binder) { return AmfCodec<M>::write(record.*member, binder); },
            [member](T& record, const AmfValue& value, AmfBinder& binder) {
                AmfCodec<M>::read(value, record.*member, binder);
            });
    }

    /// A member read and written through the record's own accessors, so that their rules apply to stored values.
    template <class M>
    AmfRecord& property(std::string name, std::function<M(const T&)> get, std::function<void(T&, M)> set) {
        return add(
            std::move(name),
            [get](const T& record, AmfBinder& binder) { return AmfCodec<M>::write(get(record), binder); },
            [set](T& record, const AmfValue& value, AmfBinder& binder) {
                M read{};
                AmfCodec<M>::read(value, read, binder);
                set(record, std::move(read));
            });
    }

    /// A list stored as an AMF3 vector of objects whose element type is `elementType`.
    template <class E>
    AmfRecord& vector(std::string name, std::vector<E> T::*member, std::string elementType);

    struct Field {
        std::function<AmfValue(const T&, AmfBinder&)> write;
        std::function<void(T&, const AmfValue&, AmfBinder&)> read;
    };
    const std::vector<Field>& fields() const { return _fields; }

private:
    template <class W, class R>
    AmfRecord& add(std::string name, W write, R read) {
        _names.push_back(std::move(name));
        _fields.push_back({std::move(write), std::move(read)});
        return *this;
    }

    std::vector<Field> _fields;
};

/// The registry of class aliases.
class AmfClasses {
public:
    template <class T>
    AmfRecord<T>& add(std::string alias) {
        auto record = std::make_unique<AmfRecord<T>>(std::move(alias));
        AmfRecord<T>& added = *record;
        _byType[std::type_index(typeid(T))] = std::move(record);
        return added;
    }

    /// Throws AmfError for a type that was not registered.
    template <class T>
    const AmfRecord<T>& record() const {
        auto found = _byType.find(std::type_index(typeid(T)));
        if (found == _byType.end()) {
            throw AmfError(std::string("no class alias for ") + typeid(T).name());
        }
        return static_cast<const AmfRecord<T>&>(*found->second);
    }

    /// The record registered under that alias, or null.
    const AmfRecordBase* find(std::string_view alias) const {
        for (const auto& [type, record] : _byType) {
            if (record->alias() == alias) {
                return record.get();
            }
        }
        return nullptr;
    }

private:
    std::unordered_map<std::type_index, std::unique_ptr<AmfRecordBase>> _byType;
};

/// Converts records for one file, so that shared records stay shared in both directions.
class AmfBinder {
public:
    explicit AmfBinder(const AmfClasses& classes) : _classes(classes) {}

    template <class T>
    AmfValue write(const std::shared_ptr<T>& record) {
        if (!record) {
            return nullptr;
        }
        if (auto found = _written.find(record.get()); found != _written.end()) {
            return found->second;
        }
        const AmfRecord<T>& kind = _classes.record<T>();
        auto object = AmfObject::typed(kind.alias(), kind.names());
        _written.emplace(record.get(), object);
        for (std::size_t i = 0; i < kind.fields().size(); ++i) {
            object->sealed[i].second = kind.fields()[i].write(*record, *this);
        }
        return object;
    }

    /// Null for a null or undefined value; throws AmfError for an object of another class.
    template <class T>
    std::shared_ptr<T> read(const AmfValue& value) {
        if (value.isNothing()) {
            return nullptr;
        }
        const AmfRecord<T>& kind = _classes.record<T>();
        auto object = value.object();
        if (!object || object->className != kind.alias()) {
            throw AmfError("expected an object of class \"" + kind.alias() + "\", found " +
                           (object ? "class \"" + object->className + "\"" : std::string("another type")));
        }
        if (auto found = _read.find(object.get()); found != _read.end()) {
            return std::static_pointer_cast<T>(found->second);
        }
        auto record = std::make_shared<T>();
        _read.emplace(object.get(), record);
        for (std::size_t i = 0; i < kind.fields().size(); ++i) {
            if (object->has(kind.names()[i])) {
                kind.fields()[i].read(*record, object->get(kind.names()[i]), *this);
            }
        }
        return record;
    }

private:
    const AmfClasses& _classes;
    std::unordered_map<const void*, AmfValue> _written;
    std::unordered_map<const void*, std::shared_ptr<void>> _read;
};

template <>
struct AmfCodec<bool> {
    static AmfValue write(bool value, AmfBinder&) { return value; }
    static void read(const AmfValue& value, bool& to, AmfBinder&) { to = value.boolean(); }
};

template <class M>
requires std::is_integral_v<M> &&(!std::is_same_v<M, bool>)struct AmfCodec<M> {
    static AmfValue write(M value, AmfBinder&) { return static_cast<std::int64_t>(value); }
    static void read(const AmfValue& value, M& to, AmfBinder&) { to = static_cast<M>(value.integer()); }
};

template <>
struct AmfCodec<double> {
    static AmfValue write(double value, AmfBinder&) { return value; }
    static void read(const AmfValue& value, double& to, AmfBinder&) { to = value.number(); }
};

template <>
struct AmfCodec<std::string> {
    static AmfValue write(const std::string& value, AmfBinder&) { return value; }
    static void read(const AmfValue& value, std::string& to, AmfBinder&) { to = value.string(); }
};

template <class R>
struct AmfCodec<std::shared_ptr<R>> {
    static AmfValue write(const std::shared_ptr<R>& value, AmfBinder& binder) { return binder.write(value); }
    static void read(const AmfValue& value, std::shared_ptr<R>& to, AmfBinder& binder) { to = binder.read<R>(value); }
};

template <class E>
struct AmfCodec<std::vector<E>> {
    static AmfValue write(const std::vector<E>& values, AmfBinder& binder) {
        auto array = std::make_shared<AmfArray>();
        for (const E& item : values) {
            array->dense.push_back(AmfCodec<E>::write(item, binder));
        }
        return array;
    }
    static void read(const AmfValue& value, std::vector<E>& to, AmfBinder& binder) {
        to.clear();
        if (auto array = value.array()) {
            for (const AmfValue& item : array->dense) {
                AmfCodec<E>::read(item, to.emplace_back(), binder);
            }
        }
    }
};

template <class E>
struct AmfCodec<std::map<std::string, E>> {
    static AmfValue write(const std::map<std::string, E>& values, AmfBinder& binder) {
        auto object = AmfObject::anonymous();
        for (const auto& [key, item] : values) {
            object->dynamicMembers.emplace_back(key, AmfCodec<E>::write(item, binder));
        }
        return object;
    }
    static void read(const AmfValue& value, std::map<std::string, E>& to, AmfBinder& binder) {
        to.clear();
        if (auto object = value.object()) {
            for (const AmfMembers* members : {&object->sealed, &object->dynamicMembers}) {
                for (const auto& [key, item] : *members) {
                    AmfCodec<E>::read(item, to[key], binder);
                }
            }
        }
    }
};

template <class T>
template <class E>
AmfRecord<T>& AmfRecord<T>::vector(std::string name, std::vector<E> T::*member, std::string elementType) {
    return add(
        std::move(name),
        [member, elementType = std::move(elementType)](const T& record, AmfBinder& binder) {
            auto list = std::make_shared<AmfVector>();
            list->typeName = elementType;
            for (const E& item : record.*member) {
                list->objects.push_back(AmfCodec<E>::write(item, binder));
            }
            return AmfValue(list);
        },
        [member](T& record, const AmfValue& value, AmfBinder& binder) {
            auto& to = record.*member;
            to.clear();
            if (auto list = value.vector()) {
                for (const AmfValue& item : list->objects) {
                    AmfCodec<E>::read(item, to.emplace_back(), binder);
                }
            }
        });
}

}  // namespace engine
