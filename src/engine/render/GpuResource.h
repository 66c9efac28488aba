#pragma once
/// Anything that holds GL objects. When the GPU context is lost (a phone sleeping, a driver reset) every GL name
/// goes with it; `forgetAll` drops the dead names without touching GL, and `restoreAll` builds everything again on
/// the new context, in the order the resources were made (a render target's texture before its framebuffer).

#include <cstddef>
#include <vector>

namespace engine {

class GpuResource {
public:
    GpuResource();
    virtual ~GpuResource();
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;

    /// The context has gone: forget the names, delete nothing.
    virtual void forget() = 0;
    /// Builds the GL objects again on the current context.
    virtual void restore() = 0;

    static void forgetAll();
    static void restoreAll();
    static std::size_t liveCount();

private:
    static std::vector<GpuResource*>& registry();
};

}  // namespace engine
