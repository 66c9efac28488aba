// A loose animation document, as tools and previews read it.

#include "engine/core/Error.h"
#include "spriter/AnimationSet.h"
#include "tools/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        spriter::readAnimationSet(fuzz::text(data, size), "hero.scml", 0.5, "hero");
    } catch (const engine::Error&) {
    }
    return 0;
}
