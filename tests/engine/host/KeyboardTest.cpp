/*
 * Checks how key events pass through the keyboard's listeners and on to its target, and how held
 * keys are tracked. Delivering an event updates the held keys and calls the listeners in turn; the
 * target hears it last, unless a listener stops it. Listeners belong to an owner object and end
 * with it.
 */
#include "engine/host/Keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
namespace {

// A new KeyEvent is a key press unless told otherwise, so only the code is filled in.
KeyEvent down(int code) {
    KeyEvent event;
    event.code = code;
    return event;
}

TEST(Keyboard, CaptureThenPriorityThenOrderAdded) {
    auto owner = make<Object>();
    Keyboard keyboard;
    std::string heard;
    keyboard.add(owner.get(), [&](KeyEvent&) { heard += "a"; });
    keyboard.add(
        owner.get(), [&](KeyEvent&) { heard += "b"; }, 5);
    keyboard.add(owner.get(), [&](KeyEvent&) { heard += "c"; });
    // The final argument makes this a capture listener. It is heard first despite the lowest
    // priority; then b with 5, then a and c, which share the default and keep the order they were
    // added in.
    keyboard.add(
        owner.get(), [&](KeyEvent&) { heard += "d"; }, -1, true);
    keyboard.setTarget([&](KeyEvent&) { heard += "T"; });
    KeyEvent event = down(65);
    keyboard.deliver(event);
    EXPECT_EQ(heard, "dbacT");
}

TEST(Keyboard, StopEndsTheDispatchAndCancelIsRemembered) {
    auto owner = make<Object>();
    Keyboard keyboard;
    std::vector<int> heard;
    keyboard.add(owner.get(), [&](KeyEvent& event) {
        heard.push_back(1);
        event.cancel();
        event.stop();
    });
    keyboard.add(owner.get(), [&](KeyEvent&) { heard.push_back(2); });
    bool targetHeard = false;
    keyboard.setTarget([&](KeyEvent&) { targetHeard = true; });
    KeyEvent event = down(27);
    keyboard.deliver(event);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_TRUE(event.cancelled());
    EXPECT_FALSE(targetHeard);
}

TEST(Keyboard, ListenersAddedOrRemovedDuringADispatchCountFromTheNext) {
    auto owner = make<Object>();
    Keyboard keyboard;
    int late = 0;
    // Captured by reference, as the id is known only after the first listener, which uses it, has
    // been added.
    KeyListenerId second = 0;
    int secondHeard = 0;
    keyboard.add(owner.get(), [&](KeyEvent&) {
        keyboard.add(owner.get(), [&](KeyEvent&) { ++late; });
        keyboard.remove(second);
    });
    second = keyboard.add(owner.get(), [&](KeyEvent&) { ++secondHeard; });
    KeyEvent event = down(65);
    keyboard.deliver(event);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(secondHeard, 0);  // a removal is immediate
    KeyEvent again = down(66);
    keyboard.deliver(again);
    // The second delivery adds another such listener, but that one waits its turn too, so the
    // count is 1 and not 2.
    EXPECT_EQ(late, 1);
}

TEST(Keyboard, AListenerEndsWithItsOwnersMemory) {
    auto owner = make<Object>();
    Keyboard keyboard;
    int heard = 0;
    keyboard.add(owner.get(), [&](KeyEvent&) { ++heard; });
    owner.reset();
    KeyEvent event = down(65);
    keyboard.deliver(event);
    EXPECT_EQ(heard, 0);
    // The delivery has also dropped the entry of the dead owner, not just skipped it.
    EXPECT_EQ(keyboard.size(), 0u);
}

TEST(Keyboard, ReleaseAllSendsAKeyUpForEachHeldKey) {
    Keyboard keyboard;
    std::vector<std::pair<int, bool>> heard;
    keyboard.setTarget([&](KeyEvent& event) { heard.emplace_back(event.code, event.isDown()); });
    KeyEvent a = down(65);
    KeyEvent shift = down(16);
    shift.location = KeyLocation::Left;
    // A repeat of a key already held does not make it held twice, so 65 is released once. The
    // releases come in the order of the presses, 65 before 16.
    KeyEvent repeat = down(65);
    repeat.repeat = true;
    keyboard.deliver(a);
    keyboard.deliver(shift);
    keyboard.deliver(repeat);
    EXPECT_TRUE(keyboard.isDown({16, KeyLocation::Left}));
    heard.clear();
    keyboard.releaseAll();
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{65, false}, {16, false}}));
    EXPECT_TRUE(keyboard.held().empty());
}

}  // namespace
}  // namespace engine
