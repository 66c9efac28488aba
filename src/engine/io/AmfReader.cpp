/*
 * Builds a tree of AmfValue from an AMF3 stream by recursive descent. value() reads a marker and
 * hands over to the method for that type, and containers call value() again one level deeper.
 * Values of the complex types are entered in _objects in stream order, and a header without the
 * inline flag is an index into that table. Containers are entered before their contents are read,
 * which keeps the numbering right and lets a child refer to its own parent. Such cycles of shared
 * pointers would outlive a failed read, so read() takes them apart before it passes the exception
 * on.
 */
#include "engine/io/AmfReader.h"

#include <fmt/format.h>

#include "engine/io/AmfFormat.h"

namespace engine {

using namespace amf;

AmfValue AmfReader::read() {
    // The table carries over from one read to the next on the same reader, so a failure undoes
    // just the entries made since this mark.
    const std::size_t first = _objects.size();
    try {
        return value(0);
    } catch (...) {
        release(first);
        throw;
    }
}

// Empties the containers made from `first` on, because objects that point at each other would
// never reach a use count of zero by themselves. XML, dates and byte arrays hold no other values
// and need no clearing. The table keeps each entry alive until the final resize, so clearing one
// container cannot destroy another that is still to be visited.
void AmfReader::release(std::size_t first) {
    for (std::size_t i = first; i < _objects.size(); ++i) {
        const AmfValue& made = _objects[i];
        if (auto object = made.object()) {
            object->sealed.clear();
            object->dynamicMembers.clear();
        } else if (auto array = made.array()) {
            array->dense.clear();
            array->associative.clear();
        } else if (auto vector = made.vector()) {
            vector->objects.clear();
        } else if (auto dictionary = made.dictionary()) {
            dictionary->entries.clear();
        }
    }
    _objects.resize(first);
}

AmfValue AmfReader::decode(std::span<const std::uint8_t> data, const std::string& name) {
    try {
        AmfReader reader(data);
        return reader.read();
    } catch (const AmfError& error) {
        // The reader knows just the offset; the name is added here. Exceptions other than AmfError
        // pass through unchanged.
        throw FileError(name, error.what());
    }
}

AmfValue AmfReader::value(int depth) {
    // The outermost value has depth 0, so MAX_DEPTH itself is still accepted. The limit bounds the
    // recursion, and with it the call stack, whatever the data announces.
    if (depth > MAX_DEPTH) {
        _in.fail(fmt::format("nested deeper than {}", MAX_DEPTH));
    }
    std::uint8_t marker = _in.byte();
    switch (marker) {
        case UNDEFINED:
            return {};
        case NULL_VALUE:
            return nullptr;
        case FALSE_VALUE:
            return false;
        case TRUE_VALUE:
            return true;
        case INTEGER:
            return _in.integer();
        case DOUBLE:
            return _in.float64();
        case STRING:
            return _in.string();
        case XML_DOCUMENT:
            return xml(true);
        case DATE:
            return date();
        case ARRAY:
            return array(depth);
        case OBJECT:
            return object(depth);
        case XML:
            return xml(false);
        case BYTE_ARRAY:
            return byteArray();
        case VECTOR_INT:
        case VECTOR_UINT:
        case VECTOR_DOUBLE:
        case VECTOR_OBJECT:
            return vector(marker, depth);
        case DICTIONARY:
            return dictionary(depth);
        default:
            _in.fail(fmt::format("unknown type marker 0x{:02X}", marker));
    }
}

// One table serves all the complex types, so the index counts XML, dates, arrays, objects, byte
// arrays, vectors and dictionaries together: header 0x04 means the third one made. The result
// shares the entry instead of copying it, and the entry may be a container that is still being
// filled.
AmfValue AmfReader::objectReference(std::uint32_t header) {
    std::size_t index = header >> 1;
    if (index >= _objects.size()) {
        _in.fail(fmt::format("object reference {} of {} defined", index, _objects.size()));
    }
    return _objects[index];
}

AmfValue AmfReader::xml(bool document) {
    std::uint32_t header = _in.u29();
    if ((header & INLINE_FLAG) == 0) {
        // A reference returns the stored value with the `document` flag of its first appearance,
        // not the one passed in here.
        AmfValue found = objectReference(header);
        if (found.type() != AmfValue::Type::Xml) {
            _in.fail("an XML reference to a value of another type");
        }
        return found;
    }
    auto bytes = _in.take(header >> 1);
    auto held = std::make_shared<AmfXml>(AmfXml{std::string(bytes.begin(), bytes.end()), document});
    _objects.emplace_back(held);
    return held;
}

AmfValue AmfReader::date() {
    std::uint32_t header = _in.u29();
    if ((header & INLINE_FLAG) == 0) {
        return objectReference(header);
    }
    // An inline date uses nothing of its header beyond the flag; the value is the eight bytes that
    // follow.
    auto held = std::make_shared<AmfDate>(AmfDate{_in.float64()});
    _objects.emplace_back(held);
    return held;
}

AmfValue AmfReader::array(int depth) {
    std::uint32_t header = _in.u29();
    if ((header & INLINE_FLAG) == 0) {
        return objectReference(header);
    }
    // A dense element takes at least its marker byte, hence the least size of 1. The count comes
    // before the associative part but its elements come after it.
    std::size_t denseCount = _in.count(header, 1);
    auto held = std::make_shared<AmfArray>();
    _objects.emplace_back(held);
    // Named members run until an empty key, so an array without any still has one empty string
    // here.
    for (std::string key = _in.string(); !key.empty(); key = _in.string()) {
        held->associative.emplace_back(std::move(key), value(depth + 1));
    }
    held->dense.reserve(denseCount);
    for (std::size_t i = 0; i < denseCount; ++i) {
        held->dense.push_back(value(depth + 1));
    }
    return held;
}

AmfValue AmfReader::object(int depth) {
    std::uint32_t header = _in.u29();
    if ((header & INLINE_FLAG) == 0) {
        return objectReference(header);
    }
    // Traits must be read before the members, as the stream gives the sealed values without names,
    // in trait order. Traits from the table are shared by all objects of that shape.
    std::shared_ptr<const AmfInput::Traits> kind = _in.traits(header);
    auto held = std::make_shared<AmfObject>();
    held->className = kind->className;
    held->dynamic = kind->dynamic;
    _objects.emplace_back(held);
    held->sealed.reserve(kind->sealedNames.size());
    for (const std::string& name : kind->sealedNames) {
        held->sealed.emplace_back(name, value(depth + 1));
    }
    if (kind->dynamic) {
        // Only dynamic objects carry this list with its empty closing name; looking for it after a
        // sealed object would consume bytes of the next value.
        for (std::string key = _in.string(); !key.empty(); key = _in.string()) {
            held->dynamicMembers.emplace_back(std::move(key), value(depth + 1));
        }
    }
    return held;
}

AmfValue AmfReader::byteArray() {
    std::uint32_t header = _in.u29();
    if ((header & INLINE_FLAG) == 0) {
        return objectReference(header);
    }
    auto bytes = _in.take(header >> 1);
    auto held = std::make_shared<AmfByteArray>(AmfByteArray{{bytes.begin(), bytes.end()}});
    _objects.emplace_back(held);
    return held;
}

AmfValue AmfReader::vector(std::uint8_t marker, int depth) {
    std::uint32_t header = _in.u29();
    if ((header & INLINE_FLAG) == 0) {
        return objectReference(header);
    }
    static constexpr AmfVector::Element ELEMENTS[] = {AmfVector::Element::Int, AmfVector::Element::Uint,
                                                      AmfVector::Element::Double, AmfVector::Element::Object};
    static constexpr std::size_t SIZES[] = {4, 4, 8, 1};  // in bytes, at least, per element
    // Both tables above are indexed by the distance from VECTOR_INT and rely on the four markers
    // being consecutive: VECTOR_DOUBLE gives 0x0F - 0x0D = 2, so Double and 8 bytes.
    const std::size_t kind = marker - VECTOR_INT;
    std::size_t n = _in.count(header, SIZES[kind]);
    auto held = std::make_shared<AmfVector>();
    held->element = ELEMENTS[kind];
    held->fixed = _in.byte() != 0;
    _objects.emplace_back(held);
    switch (held->element) {
        case AmfVector::Element::Int:
            for (std::size_t i = 0; i < n; ++i) {
                // Elements are full 32-bit words, not U29 values; the cast keeps the bits, so
                // 0xFFFFFFFF becomes -1.
                held->ints.push_back(static_cast<std::int32_t>(_in.u32()));
            }
            break;
        case AmfVector::Element::Uint:
            for (std::size_t i = 0; i < n; ++i) {
                held->uints.push_back(_in.u32());
            }
            break;
        case AmfVector::Element::Double:
            for (std::size_t i = 0; i < n; ++i) {
                held->doubles.push_back(_in.float64());
            }
            break;
        case AmfVector::Element::Object:
            // The element type name stands between the fixed flag and the elements, and just in
            // vectors of objects.
            held->typeName = _in.string();
            held->objects.reserve(n);
            for (std::size_t i = 0; i < n; ++i) {
                held->objects.push_back(value(depth + 1));
            }
            break;
    }
    return held;
}

AmfValue AmfReader::dictionary(int depth) {
    std::uint32_t header = _in.u29();
    if ((header & INLINE_FLAG) == 0) {
        return objectReference(header);
    }
    // An entry is a key and a value with at least a marker byte each, so 10 bytes left allow at
    // most 5 entries.
    std::size_t n = _in.count(header, 2);
    auto held = std::make_shared<AmfDictionary>();
    held->weakKeys = _in.byte() != 0;
    _objects.emplace_back(held);
    for (std::size_t i = 0; i < n; ++i) {
        // The key is read in a statement of its own because the order in which function arguments
        // are evaluated is not fixed; two value() calls in one argument list could swap key and
        // value.
        AmfValue key = value(depth + 1);
        held->entries.emplace_back(std::move(key), value(depth + 1));
    }
    return held;
}

}  // namespace engine
