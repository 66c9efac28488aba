// The prepared cache of every character's animation sets, in both definitions. The input is tried as the file
// itself and as its inflated content, so that the sets' reader sees inputs that zlib would otherwise turn away.

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Zlib.h"
#include "spriter/AnimationValues.h"
#include "tools/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::bytes(data, size);
    for (const engine::Bytes& file : {engine::Bytes(input.begin(), input.end()), engine::zlibCompress(input)}) {
        for (bool high : {true, false}) {
            try {
                spriter::decodeCache(file, high, "scmlCache.bin");
            } catch (const engine::Error&) {
            }
        }
    }
    return 0;
}
