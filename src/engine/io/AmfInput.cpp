/*
 * Decodes the primitive pieces of AMF3 from a byte span, moving one position forward through it.
 * All reading comes down to byte() and take(), which check the bytes left before they advance, so
 * the position never passes the end and the subtractions from the size cannot wrap. The string and
 * traits tables grow in the order of the stream, and later references are indexes into them, so
 * pieces must be read exactly once and in order.
 */
#include "engine/io/AmfInput.h"

#include <bit>

#include <fmt/format.h>

#include "engine/io/AmfFormat.h"

namespace engine {

using namespace amf;

// The offset is where reading stopped, which is usually just past the header or marker at fault,
// since that has already been consumed.
void AmfInput::fail(const std::string& what) const {
    throw AmfError(fmt::format("damaged AMF3 data at byte {}: {}", _position, what));
}

std::uint8_t AmfInput::byte() {
    if (_position >= _data.size()) {
        fail("the data ends early");
    }
    return _data[_position++];
}

std::span<const std::uint8_t> AmfInput::take(std::size_t count) {
    if (count > _data.size() - _position) {
        fail(fmt::format("{} bytes announced, {} left", count, _data.size() - _position));
    }
    auto taken = _data.subspan(_position, count);
    _position += count;
    return taken;
}

std::uint32_t AmfInput::u29() {
    // Up to three bytes of seven bits, each flagged by its top bit, then one byte of eight bits.
    std::uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        std::uint8_t next = byte();
        value = (value << 7) | (next & 0x7F);
        if ((next & 0x80) == 0) {
            return value;
        }
    }
    // The fourth byte gives all eight bits and has no continuation flag. A shorter case: 0x81 0x00
    // gives (1 << 7) | 0 = 128 and returns from the loop.
    return (value << 8) | byte();
}

std::uint32_t AmfInput::u32() {
    auto bytes = take(4);
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

double AmfInput::float64() {
    auto bytes = take(8);
    // The bytes come most significant first, so 3F F0 followed by six zero bytes gives 1.0.
    std::uint64_t bits = 0;
    for (std::uint8_t b : bytes) {
        bits = bits << 8 | b;
    }
    return std::bit_cast<double>(bits);
}

std::int64_t AmfInput::integer() {
    // Shifting left by 3 puts bit 28 in the sign position, and the arithmetic shift back copies it
    // down: 0x1FFFFFFF becomes 0xFFFFFFF8, which is -8, then -1.
    return std::int64_t{static_cast<std::int32_t>(u29() << 3) >> 3};
}

std::size_t AmfInput::count(std::uint32_t header, std::size_t leastElementSize) {
    std::size_t n = header >> 1;
    // Dividing the bytes left, instead of multiplying n, cannot overflow. With 8-byte elements and
    // 39 bytes left, a count of 5 fails because 39 / 8 = 4. A least size of 0 turns the check off.
    if (leastElementSize > 0 && n > (_data.size() - _position) / leastElementSize) {
        fail(fmt::format("a count of {} does not fit in the {} bytes left", n, _data.size() - _position));
    }
    return n;
}

std::string AmfInput::string() {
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

// The low bit belongs to the object and was tested by the caller. Header 0x05 is a reference to
// traits 1 (5 >> 2). Header 0x2B, binary 101011, means inline traits, dynamic, with 0x2B >> 4 = 2
// sealed names.
std::shared_ptr<const AmfInput::Traits> AmfInput::traits(std::uint32_t header) {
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
    // A name takes at least one byte, so a larger count cannot be real; checking here keeps the
    // reserve below within the size of the data.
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

}  // namespace engine
