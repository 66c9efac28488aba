#pragma once
/// The type markers and limits of the Action Message Format, version 3, shared by its reader and writer.

#include <cstdint>

namespace engine::amf {

enum Marker : std::uint8_t {
    UNDEFINED = 0x00,
    NULL_VALUE = 0x01,
    FALSE_VALUE = 0x02,
    TRUE_VALUE = 0x03,
    INTEGER = 0x04,
    DOUBLE = 0x05,
    STRING = 0x06,
    XML_DOCUMENT = 0x07,
    DATE = 0x08,
    ARRAY = 0x09,
    OBJECT = 0x0A,
    XML = 0x0B,
    BYTE_ARRAY = 0x0C,
    VECTOR_INT = 0x0D,
    VECTOR_UINT = 0x0E,
    VECTOR_DOUBLE = 0x0F,
    VECTOR_OBJECT = 0x10,
    DICTIONARY = 0x11,
};

/// A U29 holds 29 bits; as a signed integer, -2^28 to 2^28 - 1.
constexpr std::uint32_t U29_MAX = (1U << 29) - 1;
constexpr std::int64_t INTEGER_MIN = -(std::int64_t{1} << 28);
constexpr std::int64_t INTEGER_MAX = (std::int64_t{1} << 28) - 1;
/// A length or count in a header has 28 bits beside its flag.
constexpr std::uint32_t INLINE_FLAG = 1;

}  // namespace engine::amf
