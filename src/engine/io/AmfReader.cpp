#include "engine/io/AmfReader.h"

#include <bit>
#include <cstring>

#include <fmt/format.h>

#include "engine/io/AmfFormat.h"

namespace engine {

using namespace amf;

void AmfReader::fail(const std::string& what) const {
    throw AmfError(fmt::format("damaged AMF3 data at byte {}: {}", _position, what));
}

std::uint8_t AmfReader::byte() {
    if (_position >= _data.size()) {
        fail("the data ends early");
    }
    return _data[_position++];
}

std::span<const std::uint8_t> AmfReader::take(std::size_t count) {
    if (count > _data.size() - _position) {
        fail(fmt::format("{} bytes announced, {} left", count, _data.size() - _position));
    }
    auto taken = _data.subspan(_position, count);
    _position += count;
    return taken;
}

std::uint32_t AmfReader::u29() {
    // Up to three bytes of seven bits, each flagged by its top bit, then one byte of eight bits.
    std::uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        std::uint8_t next = byte();
        value = (value << 7) | (next & 0x7F);
        if ((next & 0x80) == 0) {
            return value;
        }
    }
    return (value << 8) | byte();
}

std::uint32_t AmfReader::u32() {
    auto bytes = take(4);
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

double AmfReader::float64() {
    auto bytes = take(8);
    std::uint64_t bits = 0;
    for (std::uint8_t b : bytes) {
        bits = bits << 8 | b;
    }
    return std::bit_cast<double>(bits);
}

std::size_t AmfReader::count(std::uint32_t header, std::size_t leastElementSize) {
    std::size_t n = header >> 1;
    if (leastElementSize > 0 && n > (_data.size() - _position) / leastElementSize) {
        fail(fmt::format("a count of {} does not fit in the {} bytes left", n, _data.size() - _position));
    }
    return n;
}

AmfValue AmfReader::read() {
    const std::size_t first = _objects.size();
    try {
        return value(0);
    } catch (...) {
        release(first);
        throw;
    }
}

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
        throw FileError(name, error.what());
    }
}

AmfValue AmfReader::value(int depth) {
    if (depth > MAX_DEPTH) {
        fail(fmt::format("nested deeper than {}", MAX_DEPTH));
    }
    std::uint8_t marker = byte();
    switch (marker) {
        case UNDEFINED:
            return {};
        case NULL_VALUE:
            return nullptr;
        case FALSE_VALUE:
            return false;
        case TRUE_VALUE:
            return true;
        case INTEGER: {
            std::uint32_t bits = u29();
            // Sign-extend from 29 bits.
            return std::int64_t{static_cast<std::int32_t>(bits << 3) >> 3};
        }
        case DOUBLE:
            return float64();
        case STRING:
            return string();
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
            fail(fmt::format("unknown type marker 0x{:02X}", marker));
    }
}

std::string AmfReader::string() {
    std::uint32_t header = u29();
    if ((header & INLINE_FLAG) == 0) {
        std::size_t index = header >> 1;
        if (index >= _strings.size()) {
            fail(fmt::format("string reference {} of {} defined", index, _strings.size()));
        }
        return _strings[index];
    }
    auto bytes = take(header >> 1);
    std::string text(bytes.begin(), bytes.end());
    // The empty string is never referenced, so it takes no place in the table.
    if (!text.empty()) {
        _strings.push_back(text);
    }
    return text;
}

AmfValue AmfReader::objectReference(std::uint32_t header) {
    std::size_t index = header >> 1;
    if (index >= _objects.size()) {
        fail(fmt::format("object reference {} of {} defined", index, _objects.size()));
    }
    return _objects[index];
}

AmfValue AmfReader::xml(bool document) {
    std::uint32_t header = u29();
    if ((header & INLINE_FLAG) == 0) {
        AmfValue found = objectReference(header);
        if (found.type() != AmfValue::Type::Xml) {
            fail("an XML reference to a value of another type");
        }
        return found;
    }
    auto bytes = take(header >> 1);
    auto held = std::make_shared<AmfXml>(AmfXml{std::string(bytes.begin(), bytes.end()), document});
    _objects.emplace_back(held);
    return held;
}

AmfValue AmfReader::date() {
    std::uint32_t header = u29();
    if ((header & INLINE_FLAG) == 0) {
        return objectReference(header);
    }
    auto held = std::make_shared<AmfDate>(AmfDate{float64()});
    _objects.emplace_back(held);
    return held;
}

AmfValue AmfReader::array(int depth) {
    std::uint32_t header = u29();
    if ((header & INLINE_FLAG) == 0) {
        return objectReference(header);
    }
    std::size_t denseCount = count(header, 1);
    auto held = std::make_shared<AmfArray>();
    _objects.emplace_back(held);
    for (std::string key = string(); !key.empty(); key = string()) {
        held->associative.emplace_back(std::move(key), value(depth + 1));
    }
    held->dense.reserve(denseCount);
    for (std::size_t i = 0; i < denseCount; ++i) {
        held->dense.push_back(value(depth + 1));
    }
    return held;
}

std::shared_ptr<const AmfReader::Traits> AmfReader::traits(std::uint32_t header) {
    if ((header & 0b10) == 0) {
        std::size_t index = header >> 2;
        if (index >= _traits.size()) {
            fail(fmt::format("traits reference {} of {} defined", index, _traits.size()));
        }
        return _traits[index];
    }
    if ((header & 0b100) != 0) {
        // The object writes itself; without its class's code its length is unknown.
        fail("an externalizable object of class \"" + string() + "\"");
    }
    auto read = std::make_shared<Traits>();
    read->dynamic = (header & 0b1000) != 0;
    std::size_t sealedCount = header >> 4;
    read->className = string();
    if (sealedCount > (_data.size() - _position)) {
        fail(fmt::format("{} sealed members announced", sealedCount));
    }
    read->sealedNames.reserve(sealedCount);
    for (std::size_t i = 0; i < sealedCount; ++i) {
        read->sealedNames.push_back(string());
    }
    _traits.push_back(read);
    return read;
}

AmfValue AmfReader::object(int depth) {
    std::uint32_t header = u29();
    if ((header & INLINE_FLAG) == 0) {
        return objectReference(header);
    }
    std::shared_ptr<const Traits> kind = traits(header);
    auto held = std::make_shared<AmfObject>();
    held->className = kind->className;
    held->dynamic = kind->dynamic;
    _objects.emplace_back(held);
    held->sealed.reserve(kind->sealedNames.size());
    for (const std::string& name : kind->sealedNames) {
        held->sealed.emplace_back(name, value(depth + 1));
    }
    if (kind->dynamic) {
        for (std::string key = string(); !key.empty(); key = string()) {
            held->dynamicMembers.emplace_back(std::move(key), value(depth + 1));
        }
    }
    return held;
}

AmfValue AmfReader::byteArray() {
    std::uint32_t header = u29();
    if ((header & INLINE_FLAG) == 0) {
        return objectReference(header);
    }
    auto bytes = take(header >> 1);
    auto held = std::make_shared<AmfByteArray>(AmfByteArray{{bytes.begin(), bytes.end()}});
    _objects.emplace_back(held);
    return held;
}

AmfValue AmfReader::vector(std::uint8_t marker, int depth) {
    std::uint32_t header = u29();
    if ((header & INLINE_FLAG) == 0) {
        return objectReference(header);
    }
    static constexpr AmfVector::Element ELEMENTS[] = {AmfVector::Element::Int, AmfVector::Element::Uint,
                                                      AmfVector::Element::Double, AmfVector::Element::Object};
    static constexpr std::size_t SIZES[] = {4, 4, 8, 1};  // in bytes, at least, per element
    const std::size_t kind = marker - VECTOR_INT;
    std::size_t n = count(header, SIZES[kind]);
    auto held = std::make_shared<AmfVector>();
    held->element = ELEMENTS[kind];
    held->fixed = byte() != 0;
    _objects.emplace_back(held);
    switch (held->element) {
        case AmfVector::Element::Int:
            for (std::size_t i = 0; i < n; ++i) {
                held->ints.push_back(static_cast<std::int32_t>(u32()));
            }
            break;
        case AmfVector::Element::Uint:
            for (std::size_t i = 0; i < n; ++i) {
                held->uints.push_back(u32());
            }
            break;
        case AmfVector::Element::Double:
            for (std::size_t i = 0; i < n; ++i) {
                held->doubles.push_back(float64());
            }
            break;
        case AmfVector::Element::Object:
            held->typeName = string();
            held->objects.reserve(n);
            for (std::size_t i = 0; i < n; ++i) {
                held->objects.push_back(value(depth + 1));
            }
            break;
    }
    return held;
}

AmfValue AmfReader::dictionary(int depth) {
    std::uint32_t header = u29();
    if ((header & INLINE_FLAG) == 0) {
        return objectReference(header);
    }
    std::size_t n = count(header, 2);
    auto held = std::make_shared<AmfDictionary>();
    held->weakKeys = byte() != 0;
    _objects.emplace_back(held);
    for (std::size_t i = 0; i < n; ++i) {
        AmfValue key = value(depth + 1);
        held->entries.emplace_back(std::move(key), value(depth + 1));
    }
    return held;
}

}  // namespace engine
