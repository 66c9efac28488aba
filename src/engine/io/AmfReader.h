#pragma once
/// Reads values of the Action Message Format, version 3, with its three reference tables (strings, objects and
/// traits). Every length, count, reference and the nesting depth is checked against the data, so damaged or
/// hostile bytes end in an AmfError and never in a crash or a huge allocation.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/io/AmfValue.h"

namespace engine {

/// Data that is not AMF3; the message gives the offset. The caller names the file (`AmfReader::decode` does).
class AmfError : public Error {
public:
    using Error::Error;
};

class AmfReader {
public:
    static constexpr int MAX_DEPTH = 256;  // nested arrays, objects, vectors and dictionaries

    explicit AmfReader(std::span<const std::uint8_t> data) : _data(data) {}

    /// The next value. Damaged data may hold objects that refer to themselves; when a read fails, the objects it made
    /// are emptied, so that such loops do not outlive it.
    AmfValue read();
    bool atEnd() const { return _position >= _data.size(); }
    std::size_t position() const { return _position; }

    /// The first value of `data` (a save file holds exactly one); errors become a FileError naming `name`.
    static AmfValue decode(std::span<const std::uint8_t> data, const std::string& name);

private:
    struct Traits {
        std::string className;
        bool dynamic = false;
        std::vector<std::string> sealedNames;
    };

    [[noreturn]] void fail(const std::string& what) const;
    /// Empties the containers entered in the object table from `first` on.
    void release(std::size_t first);
    std::uint8_t byte();
    std::span<const std::uint8_t> take(std::size_t count);
    std::uint32_t u29();
    std::uint32_t u32();
    double float64();
    /// A count from a header, at most the bytes left divided by the least size of one element.
    std::size_t count(std::uint32_t header, std::size_t leastElementSize);

    AmfValue value(int depth);
    std::string string();
    AmfValue objectReference(std::uint32_t header);
    AmfValue xml(bool document);
    AmfValue date();
    AmfValue array(int depth);
    AmfValue object(int depth);
    std::shared_ptr<const Traits> traits(std::uint32_t header);
    AmfValue byteArray();
    AmfValue vector(std::uint8_t marker, int depth);
    AmfValue dictionary(int depth);

    std::span<const std::uint8_t> _data;
    std::size_t _position = 0;
    std::vector<std::string> _strings;
    std::vector<AmfValue> _objects;
    std::vector<std::shared_ptr<const Traits>> _traits;
};

}  // namespace engine
