/*
 * Turns a value tree into AMF3 bytes, appended to one growing buffer. value() picks the marker
 * byte for a kind and hands the content to helpers, which come back to it for nested values one
 * level deeper. Three tables, of strings, objects and traits, number their entries in order of
 * first appearance. A reader rebuilds the same numbers by counting, so the moment an entry is made
 * matters as much as the bytes. A failure throws AmfError and leaves the bytes appended so far in
 * place.
 */
#include "engine/io/AmfWriter.h"

#include <bit>

#include <fmt/format.h>

#include "engine/io/AmfFormat.h"
#include "engine/io/AmfReader.h"

namespace engine {

using namespace amf;

namespace {
constexpr std::size_t MAX_INLINE = U29_MAX >> 1;  // the longest length or count a header can hold
}  // namespace

// A fresh writer starts with empty tables, so the result can be decoded on its own. The explicit
// move is needed because a plain return would copy the member.
std::vector<std::uint8_t> AmfWriter::encode(const AmfValue& value) {
    AmfWriter writer;
    writer.write(value);
    return std::move(writer._bytes);
}

void AmfWriter::write(const AmfValue& value) {
    this->value(value, 0);
}

// Seven bits per byte, high bits first, with 0x80 meaning that another byte follows. 300 takes two
// bytes: 300 >> 7 is 2, giving 0x82, then 300 & 0x7F is 44, giving 0x2C.
void AmfWriter::u29(std::uint32_t value) {
    if (value < 0x80) {
        _bytes.push_back(static_cast<std::uint8_t>(value));
    } else if (value < 0x4000) {
        _bytes.push_back(static_cast<std::uint8_t>(value >> 7 | 0x80));
        _bytes.push_back(static_cast<std::uint8_t>(value & 0x7F));
    } else if (value < 0x200000) {
        _bytes.push_back(static_cast<std::uint8_t>(value >> 14 | 0x80));
        _bytes.push_back(static_cast<std::uint8_t>((value >> 7 & 0x7F) | 0x80));
        _bytes.push_back(static_cast<std::uint8_t>(value & 0x7F));
    } else {
        // The fourth byte needs no continuation flag and carries eight bits, so the shifts are 22,
        // 15 and 8 rather than multiples of 7; 7 + 7 + 7 + 8 makes the 29 bits. Higher bits would
        // be lost, so callers must stay in range.
        _bytes.push_back(static_cast<std::uint8_t>((value >> 22 & 0x7F) | 0x80));
        _bytes.push_back(static_cast<std::uint8_t>((value >> 15 & 0x7F) | 0x80));
        _bytes.push_back(static_cast<std::uint8_t>((value >> 8 & 0x7F) | 0x80));
        _bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    }
}

void AmfWriter::u32(std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        _bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void AmfWriter::float64(double value) {
    auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 56; shift >= 0; shift -= 8) {
        _bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

void AmfWriter::integer(std::int64_t value) {
    if (value < INTEGER_MIN || value > INTEGER_MAX) {
        _bytes.push_back(DOUBLE);
        float64(static_cast<double>(value));
        return;
    }
    _bytes.push_back(INTEGER);
    // The mask keeps the low 29 bits of the two's complement form, so -1 goes out as four bytes of
    // 0xFF.
    u29(static_cast<std::uint32_t>(value) & U29_MAX);
}

void AmfWriter::inlineHeader(std::size_t lengthOrCount) {
    // Checked before the shift, which would push the top bits out of range. A length of 5 becomes
    // 5 << 1 | 1 = 11; a reference has 0 in that lowest bit.
    if (lengthOrCount > MAX_INLINE) {
        throw AmfError(fmt::format("{} is too long for AMF3", lengthOrCount));
    }
    u29(static_cast<std::uint32_t>(lengthOrCount << 1 | INLINE_FLAG));
}

void AmfWriter::string(const std::string& text) {
    // The format keeps the empty string out of the table, so it is written inline each time, as
    // the single byte 0x01. Writing "a", "b", "a" gives 03 61, 03 62, then 00 for index 0.
    if (!text.empty()) {
        auto found = _strings.find(text);
        if (found != _strings.end()) {
            u29(static_cast<std::uint32_t>(found->second << 1));
            return;
        }
        _strings.emplace(text, _strings.size());
    }
    inlineHeader(text.size());
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

// The entry is made before the caller writes the contents, so an object that holds itself finds
// its own entry and the recursion ends. The keys are bare addresses: objects must stay alive
// between writes, or a new object at a freed address would pass for the old one.
bool AmfWriter::reference(const void* identity) {
    auto found = _objects.find(identity);
    if (found != _objects.end()) {
        u29(static_cast<std::uint32_t>(found->second << 1));
        return true;
    }
    _objects.emplace(identity, _objects.size());
    return false;
}

void AmfWriter::members(const AmfMembers& members, int depth) {
    for (const auto& [name, member] : members) {
        // An empty name marks the end of the list, so a member with that name is left out;
        // written, it would cut the list short.
        if (!name.empty()) {
            string(name);
            value(member, depth + 1);
        }
    }
    string("");
}

void AmfWriter::object(const AmfObject& object, int depth) {
    // Two objects share traits when the class name, the dynamic flag and the sealed names in their
    // order all agree.
    std::string key = object.className + '\0' + (object.dynamic ? 'd' : 's');
    for (const auto& member : object.sealed) {
        key += '\0' + member.first;
    }
    auto found = _traits.find(key);
    if (found != _traits.end()) {
        // A traits reference: the index, then 01 for "inline object, referenced traits".
        u29(static_cast<std::uint32_t>(found->second << 2 | 0b01));
    } else {
        _traits.emplace(std::move(key), _traits.size());
        // The count sits above four flag bits, hence the shift by 4. Two sealed members on a
        // dynamic object give 2 << 4 | 8 | 3 = 43.
        if (object.sealed.size() > (U29_MAX >> 4)) {
            throw AmfError("too many sealed members for AMF3");
        }
        // The sealed count, the dynamic flag, then 011 for "inline object, inline traits, not externalizable".
        u29(static_cast<std::uint32_t>(object.sealed.size() << 4 | (object.dynamic ? 0b1000 : 0) | 0b011));
        string(object.className);
        for (const auto& member : object.sealed) {
            string(member.first);
        }
    }
    for (const auto& member : object.sealed) {
        value(member.second, depth + 1);
    }
    if (object.dynamic) {
        members(object.dynamicMembers, depth);
    }
}

void AmfWriter::value(const AmfValue& value, int depth) {
    if (depth > MAX_DEPTH) {
        throw AmfError(fmt::format("a value nested deeper than {}", MAX_DEPTH));
    }
    using Type = AmfValue::Type;
    switch (value.type()) {
        case Type::Undefined:
            _bytes.push_back(UNDEFINED);
            return;
        case Type::Null:
            _bytes.push_back(NULL_VALUE);
            return;
        case Type::Boolean:
            _bytes.push_back(value.boolean() ? TRUE_VALUE : FALSE_VALUE);
            return;
        case Type::Integer:
            integer(value.integer());
            return;
        case Type::Double:
            _bytes.push_back(DOUBLE);
            float64(value.number());
            return;
        case Type::String:
            _bytes.push_back(STRING);
            string(value.string());
            return;
        default:
            break;
    }
    if (!value.identity()) {
        // An empty pointer of an object type stands for null.
        _bytes.push_back(NULL_VALUE);
        return;
    }
    switch (value.type()) {
        case Type::Xml: {
            auto xml = value.xml();
            _bytes.push_back(xml->document ? XML_DOCUMENT : XML);
            if (!reference(xml.get())) {
                inlineHeader(xml->text.size());
                _bytes.insert(_bytes.end(), xml->text.begin(), xml->text.end());
            }
            return;
        }
        case Type::Date:
            _bytes.push_back(DATE);
            if (!reference(value.identity())) {
                // A date has no length, so its header is the flag alone.
                u29(INLINE_FLAG);
                float64(value.date()->millisecondsSinceEpoch);
            }
            return;
        case Type::Array: {
            auto array = value.array();
            _bytes.push_back(ARRAY);
            if (!reference(array.get())) {
                // The dense count comes first, but the dense items follow only after the named
                // members and the empty name that ends them.
                inlineHeader(array->dense.size());
                members(array->associative, depth);
                for (const AmfValue& item : array->dense) {
                    this->value(item, depth + 1);
                }
            }
            return;
        }
        case Type::Object:
            _bytes.push_back(OBJECT);
            if (!reference(value.identity())) {
                object(*value.object(), depth);
            }
            return;
        case Type::ByteArray: {
            auto bytes = value.byteArray();
            _bytes.push_back(BYTE_ARRAY);
            if (!reference(bytes.get())) {
                inlineHeader(bytes->bytes.size());
                _bytes.insert(_bytes.end(), bytes->bytes.begin(), bytes->bytes.end());
            }
            return;
        }
        case Type::Vector: {
            auto vector = value.vector();
            // Indexed by AmfVector::Element, so the order here must match that enum.
            static constexpr std::uint8_t MARKERS[] = {VECTOR_INT, VECTOR_UINT, VECTOR_DOUBLE, VECTOR_OBJECT};
            _bytes.push_back(MARKERS[static_cast<int>(vector->element)]);
            if (reference(vector.get())) {
                return;
            }
            inlineHeader(vector->size());
            _bytes.push_back(vector->fixed ? 1 : 0);
            switch (vector->element) {
                case AmfVector::Element::Int:
                    for (std::int32_t item : vector->ints) {
                        u32(static_cast<std::uint32_t>(item));
                    }
                    break;
                case AmfVector::Element::Uint:
                    for (std::uint32_t item : vector->uints) {
                        u32(item);
                    }
                    break;
                case AmfVector::Element::Double:
                    for (double item : vector->doubles) {
                        float64(item);
                    }
                    break;
                // Only vectors of objects name their element type and give each item its own
                // marker; the numeric ones hold bare items of fixed width.
                case AmfVector::Element::Object:
                    string(vector->typeName);
                    for (const AmfValue& item : vector->objects) {
                        this->value(item, depth + 1);
                    }
                    break;
            }
            return;
        }
        case Type::Dictionary: {
            auto dictionary = value.dictionary();
            _bytes.push_back(DICTIONARY);
            if (!reference(dictionary.get())) {
                inlineHeader(dictionary->entries.size());
                _bytes.push_back(dictionary->weakKeys ? 1 : 0);
                for (const auto& [key, item] : dictionary->entries) {
                    this->value(key, depth + 1);
                    this->value(item, depth + 1);
                }
            }
            return;
        }
        default:
            return;
    }
}

}  // namespace engine
