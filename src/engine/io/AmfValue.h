#pragma once
/// One value of the Action Message Format, version 3: the serialisation of the save file and of the compressed
/// data caches. Scalars and strings are held by value; arrays, objects, vectors, byte arrays, dates, XML and
/// dictionaries are held by shared pointer, because the format keeps their identity: one object stored twice is
/// written once and referenced after that, and reads back as one object.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct AmfArray;
struct AmfObject;
struct AmfVector;
struct AmfDictionary;

/// XML text, either the legacy document type or the newer XML type.
struct AmfXml {
    std::string text;
    bool document = false;
};

struct AmfDate {
    double millisecondsSinceEpoch = 0;
};

struct AmfByteArray {
    std::vector<std::uint8_t> bytes;
};

class AmfValue {
public:
    enum class Type : std::uint8_t {
        Undefined,
        Null,
        Boolean,
        Integer,
        Double,
        String,
        Xml,
        Date,
        Array,
        Object,
        ByteArray,
        Vector,
        Dictionary,
    };

    AmfValue() = default;
    AmfValue(std::nullptr_t) : _value(nullptr) {}
    AmfValue(bool value) : _value(value) {}
    AmfValue(int value) : _value(std::int64_t{value}) {}
    AmfValue(std::int64_t value) : _value(value) {}
    AmfValue(double value) : _value(value) {}
    AmfValue(std::string value) : _value(std::move(value)) {}
    AmfValue(const char* value) : _value(std::string(value)) {}
    AmfValue(std::shared_ptr<AmfXml> value) : _value(std::move(value)) {}
    AmfValue(std::shared_ptr<AmfDate> value) : _value(std::move(value)) {}
    AmfValue(std::shared_ptr<AmfArray> value) : _value(std::move(value)) {}
    AmfValue(std::shared_ptr<AmfObject> value) : _value(std::move(value)) {}
    AmfValue(std::shared_ptr<AmfByteArray> value) : _value(std::move(value)) {}
    AmfValue(std::shared_ptr<AmfVector> value) : _value(std::move(value)) {}
    AmfValue(std::shared_ptr<AmfDictionary> value) : _value(std::move(value)) {}

    Type type() const { return static_cast<Type>(_value.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    /// Undefined or null: a missing record or text.
    bool isNothing() const { return isUndefined() || isNull(); }

    /// An integer or a double as a real; NaN for anything else.
    double number() const;
    /// An integer, or a double toward zero; 0 for anything else.
    std::int64_t integer() const;
    /// False for anything but true.
    bool boolean() const;
    /// The text of a string or of XML; empty for anything else.
    const std::string& string() const;

    /// The held object of that kind, or null.
    std::shared_ptr<AmfObject> object() const { return get<std::shared_ptr<AmfObject>>(); }
    std::shared_ptr<AmfArray> array() const { return get<std::shared_ptr<AmfArray>>(); }
    std::shared_ptr<AmfVector> vector() const { return get<std::shared_ptr<AmfVector>>(); }
    std::shared_ptr<AmfXml> xml() const { return get<std::shared_ptr<AmfXml>>(); }
    std::shared_ptr<AmfDate> date() const { return get<std::shared_ptr<AmfDate>>(); }
    std::shared_ptr<AmfByteArray> byteArray() const { return get<std::shared_ptr<AmfByteArray>>(); }
    std::shared_ptr<AmfDictionary> dictionary() const { return get<std::shared_ptr<AmfDictionary>>(); }

    /// The held object's address for the reference table; null for values held by value.
    const void* identity() const;

    /// Same type and content; objects are compared by content (so a value that holds itself cannot be compared).
    bool operator==(const AmfValue& other) const;

private:
    template <class T>
    T get() const {
        const T* held = std::get_if<T>(&_value);
        return held ? *held : T();
    }

    struct Undefined {
        bool operator==(const Undefined&) const = default;
    };
    std::variant<Undefined, std::nullptr_t, bool, std::int64_t, double, std::string, std::shared_ptr<AmfXml>,
                 std::shared_ptr<AmfDate>, std::shared_ptr<AmfArray>, std::shared_ptr<AmfObject>,
                 std::shared_ptr<AmfByteArray>, std::shared_ptr<AmfVector>, std::shared_ptr<AmfDictionary>>
        _value;
};

using AmfMembers = std::vector<std::pair<std::string, AmfValue>>;

/// A dense part, indexed from 0, and an associative part of named members.
struct AmfArray {
    std::vector<AmfValue> dense;
    AmfMembers associative;
};

/// An object: typed by a class alias (empty for an anonymous object), with sealed members in the order of its
/// traits and, when dynamic, named members after them.
struct AmfObject {
    std::string className;
    bool dynamic = false;
    AmfMembers sealed;
    AmfMembers dynamicMembers;

    /// An anonymous dynamic object, as the caches' maps are stored.
    static std::shared_ptr<AmfObject> anonymous();
    /// A typed object with sealed members of these names, in this order, each undefined.
    static std::shared_ptr<AmfObject> typed(std::string className, const std::vector<std::string>& sealedNames);

    /// The member of that name, sealed or dynamic; undefined when there is none.
    const AmfValue& get(std::string_view name) const;
    bool has(std::string_view name) const;
    /// Sets a sealed member of that name, else a dynamic one, adding it at the end.
    void set(std::string_view name, AmfValue value);
};

/// A vector of int, uint, double or objects. Only the list of its element type is used.
struct AmfVector {
    enum class Element : std::uint8_t { Int, Uint, Double, Object };
    Element element = Element::Object;
    bool fixed = false;
    /// The element type's class alias, for vectors of objects; "*" for any.
    std::string typeName;
    std::vector<std::int32_t> ints;
    std::vector<std::uint32_t> uints;
    std::vector<double> doubles;
    std::vector<AmfValue> objects;

    std::size_t size() const;
};

/// Keys of any type, compared by identity for objects.
struct AmfDictionary {
    bool weakKeys = false;
    std::vector<std::pair<AmfValue, AmfValue>> entries;
};

/// Empties every container reached from `root`. Damaged data may hold objects that refer to themselves, which would
/// keep each other alive; a reader lets go of what it read this way once it has taken what it needs.
void releaseContainers(const AmfValue& root);

/// Calls `releaseContainers` on a read value when it goes out of scope, however the reading of it ends.
class AmfReleaseAtExit {
public:
    explicit AmfReleaseAtExit(const AmfValue& root) : _root(root) {}
    AmfReleaseAtExit(const AmfReleaseAtExit&) = delete;
    AmfReleaseAtExit& operator=(const AmfReleaseAtExit&) = delete;
    ~AmfReleaseAtExit() { releaseContainers(_root); }

private:
    const AmfValue& _root;
};

}  // namespace engine
