#pragma once
/// Writes values in the Action Message Format, version 3. Repeated strings, repeated traits and objects met again
/// (by identity) are written as references to the first. Integers outside the 29-bit range are written as doubles.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/AmfValue.h"

namespace engine {

class AmfWriter {
public:
    static constexpr int MAX_DEPTH = 256;  // the reader's limit: deeper values could not be read back

    /// Appends one value; the reference tables carry on across calls.
    void write(const AmfValue& value);
    const std::vector<std::uint8_t>& bytes() const { return _bytes; }

    /// One value on its own.
    static std::vector<std::uint8_t> encode(const AmfValue& value);

private:
    void value(const AmfValue& value, int depth);
    void u29(std::uint32_t value);
    void u32(std::uint32_t value);
    void float64(double value);
    void integer(std::int64_t value);
    /// A header with its inline flag: the length or count shifted past it.
    void inlineHeader(std::size_t lengthOrCount);
    void string(const std::string& text);
    /// Writes a reference and answers true when the object was written before; else enters it in the table.
    bool reference(const void* identity);
    void members(const AmfMembers& members, int depth);
    void object(const AmfObject& object, int depth);

    std::vector<std::uint8_t> _bytes;
    std::unordered_map<std::string, std::size_t> _strings;
    std::unordered_map<const void*, std::size_t> _objects;
    std::unordered_map<std::string, std::size_t> _traits;
};

}  // namespace engine
