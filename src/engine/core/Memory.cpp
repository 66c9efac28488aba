#include "engine/core/Memory.h"

#include <malloc.h>

namespace engine {

namespace {
constexpr int OWN_PAGES_FROM = 256 * 1024;  // bytes
}  // namespace

void tuneAllocator() {
    // Naming the bound fixes it: the allocator no longer moves it on its own.
    mallopt(M_MMAP_THRESHOLD, OWN_PAGES_FROM);
}

void returnFreedMemory() {
    malloc_trim(0);
}

}  // namespace engine
