// The table of pads, as the game reads the one compiled into it.

#include "engine/core/Error.h"
#include "hearth/input/ControllerTable.h"
#include "tools/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const hearth::ControllerSystem system{"", "Linux", "SDL 2.26.5"};
    try {
        auto platforms = hearth::ControllerTable::retain(fuzz::text(data, size), system);
        hearth::ControllerTable::modelFor(platforms, "Xbox 360 Controller");
    } catch (const engine::Error&) {
    }
    return 0;
}
