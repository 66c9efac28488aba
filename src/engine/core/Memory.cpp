#include "engine/core/Memory.h"

#include <malloc.h>

namespace engine {

void returnFreedMemory() {
    malloc_trim(0);
}

}  // namespace engine
