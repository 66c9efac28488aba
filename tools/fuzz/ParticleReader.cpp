// A particle effect's definition.

#include "engine/core/Error.h"
#include "engine/display/particles/ParticleConfig.h"
#include "tools/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        // The parsed result is dropped: the run only asks whether parsing ends normally or with
        // the engine's error.
        engine::ParticleConfig::parse(fuzz::text(data, size), "sparks.pex");
    } catch (const engine::Error&) {
    }
    return 0;
}
