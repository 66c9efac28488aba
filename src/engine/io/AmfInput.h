#pragma once
/// The bytes of an AMF3 stream and its string and traits tables: what every reader of the format shares, whether
/// it builds a tree of values or its own records as it goes. Every length, count and reference is checked against
/// the data, so damaged bytes end in an AmfError that gives the offset, never in a crash or a huge allocation.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Error.h"

namespace engine {

/// Data that is not AMF3; the message gives the offset. The caller names the file.
class AmfError : public Error {
public:
    using Error::Error;
};

class AmfInput {
public:
    /// The class of an object: its alias (empty for an anonymous object) and its sealed members in order.
    struct Traits {
        std::string className;
        bool dynamic = false;
        std::vector<std::string> sealedNames;
    };

    explicit AmfInput(std::span<const std::uint8_t> data) : _data(data) {}

    [[noreturn]] void fail(const std::string& what) const;
    bool atEnd() const { return _position >= _data.size(); }
    std::size_t position() const { return _position; }
    std::size_t left() const { return _data.size() - _position; }

    std::uint8_t byte();
    std::span<const std::uint8_t> take(std::size_t count);
    std::uint32_t u29();
    std::uint32_t u32();
    double float64();
    /// The value of an integer marker: 29 bits, sign-extended.
    std::int64_t integer();
    /// A count from a header, at most the bytes left divided by the least size of one element.
    std::size_t count(std::uint32_t header, std::size_t leastElementSize);

    /// A string, inline or from the table.
    std::string string();
    /// The traits of an object whose header has been read, inline or from the table.
    std::shared_ptr<const Traits> traits(std::uint32_t header);

private:
    std::span<const std::uint8_t> _data;
    std::size_t _position = 0;
    std::vector<std::string> _strings;
    std::vector<std::shared_ptr<const Traits>> _traits;
};

}  // namespace engine
