// Both files of an atlas, as the loader's workers decode them: the description, and the picture told apart by its
// content (PNG, JPEG XR or compressed blocks).

#include "engine/core/Error.h"
#include "hearth/textures/AtlasFiles.h"
#include "tools/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::Decode decode = hearth::atlasFileDecoder(false);
    for (const char* extension : {".xml", ".png"}) {
        try {
            decode(fuzz::scratchFile(data, size, extension).string());
        } catch (const engine::Error&) {
        }
    }
    return 0;
}
