#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Object.h"
#include "spriter/ClipPlayback.h"
#include "spriter/Fixture.h"
#include "spriter/SpriterClip.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counts every allocation of the program; GCC sees the replaced pair as built-ins that do not match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
// The GL driver of the clip tests allocates through the other forms; they must pair with the deletes above.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace spriter {
namespace {

using namespace std::chrono_literals;

struct Counter : engine::Object {
    int beats = 0;
    int loops = 0;
    void beat() { ++beats; }
    void loop() { ++loops; }
};

TEST(AllocationTest, APlayingClipAllocatesNothingInAFrame) {
    ClipPlayback clip(readAnimationSet(test::HERO, "hero.scml", 1, "hero"));
    auto counter = engine::make<Counter>();
    clip.animationComplete.add(counter.get(), &Counter::loop);
    clip.play("walk");
    clip.addCallback(counter.get(), &Counter::beat, 120ms, false);
    for (int frame = 0; frame < 30; ++frame) {
        clip.update(16.7);
    }
    const long before = allocations;
    for (int frame = 0; frame < 600; ++frame) {
        clip.update(16.7);
    }
    EXPECT_EQ(allocations - before, 0);
    EXPECT_GT(counter->loops, 20);
    EXPECT_GT(counter->beats, 20);
}

// The clip on screen poses the same images every frame; textures are plain, with no GPU behind them.
TEST(AllocationTest, AClipOnScreenAllocatesNothingInAFrame) {
    const auto picture = engine::Texture::fromGl(std::make_shared<engine::GlTexture>());
    auto clip = engine::make<SpriterClip>(readAnimationSet(test::HERO, "hero.scml", 1, "hero"),
                                          [picture](const std::string&) { return picture; });
    auto counter = engine::make<Counter>();
    clip->animationComplete.add(counter.get(), &Counter::loop);
    clip->play("walk");
    for (int frame = 0; frame < 30; ++frame) {
        clip->advanceTime(0.0167);
    }
    const long before = allocations;
    for (int frame = 0; frame < 600; ++frame) {
        clip->advanceTime(0.0167);
    }
    EXPECT_EQ(allocations - before, 0);
    EXPECT_GT(counter->loops, 20);
}

}  // namespace
}  // namespace spriter
