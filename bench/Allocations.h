#pragma once
/// Every allocation of the benchmark program is counted, so that a frame can show how many it made.

#include <cstddef>

namespace bench {

/// Allocations since the program started.
std::size_t allocations();

}  // namespace bench
