#pragma once
/// What a scene change needs of the texture groups: let go of every scene texture, load one group by name in the
/// background, and say when it is in. The texture groups implement it; the curtain's own atlas is never let go.

#include <string>

#include "engine/core/Signal.h"

namespace hearth {

class TextureGroupLoader {
public:
    virtual ~TextureGroupLoader() = default;

    /// Every texture of the scene groups; the curtain's stay.
    virtual void disposeAll() = 0;
    /// Starts loading a group; `loadComplete` follows, perhaps before this returns.
    virtual void loadBatch(const std::string& group) = 0;
    virtual engine::Signal<>& loadComplete() = 0;
};

}  // namespace hearth
