#pragma once
/// A developer's start-up step: the project's exported atlas pictures written again as JPEG XR, the small and the
/// high-definition ones into folders of their own, and copied into the debug build's assets. Their descriptions go
/// along unchanged. Only a developer build runs it, before anything else of the start-up.

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace app {

class JpegXrConversion {
public:
    JpegXrConversion() = delete;

    /// The codec's quantiser: finer on the phones whose screens show the most.
    static constexpr int QUANTISATION = 18;
    static constexpr int IOS_QUANTISATION = 15;

    /// Converts under `projectFolder`; `done` runs 500 ms after the last picture is written (at once when there is
    /// nothing to convert, after the same wait). The waits belong to `owner`.
    static void run(const engine::Object* owner, const std::filesystem::path& projectFolder, bool onIOS,
                    std::function<void()> done);
    /// The pictures still waiting to be converted.
    static int pending();
};

}  // namespace app
