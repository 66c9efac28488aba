// The saves: one AMF3 root of typed records, read member by member.

#include "engine/core/Error.h"
#include "game/model/SaveFormat.h"
#include "tools/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        game::SaveFormat::decode(fuzz::bytes(data, size));
    } catch (const engine::Error&) {
    }
    return 0;
}
