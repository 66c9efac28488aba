#pragma once
/// Reads values of the Action Message Format, version 3, as a tree, with its three reference tables (strings,
/// objects and traits). Every length, count, reference and the nesting depth is checked against the data, so
/// damaged or hostile bytes end in an AmfError and never in a crash or a huge allocation.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/io/AmfInput.h"
#include "engine/io/AmfValue.h"

namespace engine {

class AmfReader {
public:
    static constexpr int MAX_DEPTH = 256;  // nested arrays, objects, vectors and dictionaries

    explicit AmfReader(std::span<const std::uint8_t> data) : _in(data) {}

    /// The next value. Damaged data may hold objects that refer to themselves; when a read fails, the objects it made
    /// are emptied, so that such loops do not outlive it.
    AmfValue read();
    bool atEnd() const { return _in.atEnd(); }
    std::size_t position() const { return _in.position(); }

    /// The first value of `data` (a save file holds exactly one); errors become a FileError naming `name`.
    static AmfValue decode(std::span<const std::uint8_t> data, const std::string& name);

private:
    /// Empties the containers entered in the object table from `first` on.
    void release(std::size_t first);

    AmfValue value(int depth);
    AmfValue objectReference(std::uint32_t header);
    AmfValue xml(bool document);
    AmfValue date();
    AmfValue array(int depth);
    AmfValue object(int depth);
    AmfValue byteArray();
    AmfValue vector(std::uint8_t marker, int depth);
    AmfValue dictionary(int depth);

    AmfInput _in;
    std::vector<AmfValue> _objects;
};

}  // namespace engine
