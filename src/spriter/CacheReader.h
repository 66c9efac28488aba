#pragma once
/// Reads the sets of one definition out of the clip cache's stored value, building each record of the model as
/// its bytes go by, so that no tree of the stored value exists beside the sets: only the table of records read so
/// far, which later references to a shared record need. The other definition's records are stepped over.

#include <cstdint>
#include <span>
#include <string>

#include "spriter/AnimationValues.h"

namespace spriter {

/// `value` is the inflated cache. Throws a FileError naming `fileName` when it is not a cache, when a record is
/// damaged (a key without a pose, a pose without a piece, a record of the wrong class), and when a record refers
/// to one of the other definition, which the cache's writer never does.
SetsByName readCacheSets(std::span<const std::uint8_t> value, bool highDefinition, const std::string& fileName);

}  // namespace spriter
