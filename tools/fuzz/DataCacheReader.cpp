// The game's compressed data documents: zlib around one AMF3 object of XML texts. The input is tried as the file
// itself and as the inflated object, so that the object's reader sees inputs that zlib would otherwise turn away.

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Zlib.h"
#include "hearth/data/XMLCache.h"
#include "tools/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::bytes(data, size);
    for (const engine::Bytes& file : {engine::Bytes(input.begin(), input.end()), engine::zlibCompress(input)}) {
        try {
            hearth::XMLCache::decode(file, "campaign.dat");
        } catch (const engine::Error&) {
        }
    }
    return 0;
}
