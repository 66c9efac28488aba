/*
 * Attaches a virtual SDL joystick that has no controller mapping, passes the queued events to the
 * pads, and expects one unusable report and no device.
 */
#include "engine/host/Pads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Object.h"

namespace engine {
namespace {

TEST(Pads, AJoystickWithNoControllerLayoutIsUnusable) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Pads pads;
    auto listener = make<Object>();
    std::vector<std::string> unusable;
    pads.unusable.add(listener.get(), [&](const std::string& name) { unusable.push_back(name); });
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 2, 3, 0);
    ASSERT_GE(index, 0);
    SDL_Event event;
    // Attaching only queues SDL's event, so the queue is drained before anything is checked.
    while (SDL_PollEvent(&event) != 0) {
        pads.handle(event);
    }
    EXPECT_TRUE(pads.devices().empty());
    ASSERT_EQ(unusable.size(), 1u);
    SDL_JoystickDetachVirtual(index);
}

}  // namespace
}  // namespace engine
