#include "engine/render/GpuResource.h"

#include <algorithm>

namespace engine {

GpuResource::GpuResource() {
    registry().push_back(this);
}

GpuResource::~GpuResource() {
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<GpuResource*>& GpuResource::registry() {
    // Never destroyed: textures held by the game's class-wide members go at the program's exit, after any local
    // static would have gone.
    static auto* all = new std::vector<GpuResource*>();
    return *all;
}

void GpuResource::forgetAll() {
    for (GpuResource* resource : registry()) {
        resource->forget();
    }
}

void GpuResource::restoreAll() {
    // A restore may make new resources (a reload callback building a texture); walk a copy.
    const std::vector<GpuResource*> snapshot = registry();
    for (GpuResource* resource : snapshot) {
        if (std::find(registry().begin(), registry().end(), resource) != registry().end()) {
            resource->restore();
        }
    }
}

std::size_t GpuResource::liveCount() {
    return registry().size();
}

}  // namespace engine
