/*
 * Sends key events through a keyboard of its own and checks that KeyManager tracks held keys and
 * runs callbacks, even when another listener stops each event.
 */
#include "hearth/input/KeyManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"

namespace hearth {
namespace {

void deliver(engine::Keyboard& keyboard, bool down, int code) {
    engine::KeyEvent event;
    event.type = down ? engine::KeyEvent::Type::Down : engine::KeyEvent::Type::Up;
    event.code = code;
    keyboard.deliver(event);
}

constexpr int SHIFT = 16;
constexpr int KEY_K = 75;

TEST(KeyManager, HoldsKeysAndCallsOneCallbackPerKeyEvenUnderAStoppingListener) {
    engine::Keyboard keyboard;
    auto owner = engine::make<engine::Object>();
    // A listener that stops every key, as a screen may: the table still hears them.
    keyboard.add(owner.get(), [](engine::KeyEvent& event) { event.stop(); });
    KeyManager::init(keyboard);
    // A second init() on the same keyboard must not make a key press call back twice.
    KeyManager::init(keyboard);
    std::vector<int> calls;
    KeyManager::addCallback(
        owner.get(), [&](int) { calls.push_back(1); }, KEY_K);
    // Same key and direction as the callback above, which it replaces: no 1 turns up in the calls.
    KeyManager::addCallback(
        owner.get(), [&](int code) { calls.push_back(code); }, KEY_K);
    // The false asks for the key's release, which has a place of its own beside the press.
    KeyManager::addCallback(
        owner.get(), [&](int code) { calls.push_back(-code); }, KEY_K, false);

    EXPECT_FALSE(KeyManager::isKeyDown(SHIFT));
    deliver(keyboard, true, SHIFT);
    EXPECT_TRUE(KeyManager::isKeyDown(SHIFT));
    deliver(keyboard, true, KEY_K);
    deliver(keyboard, true, KEY_K);  // the key repeats while held
    deliver(keyboard, false, KEY_K);
    deliver(keyboard, false, SHIFT);
    EXPECT_FALSE(KeyManager::isKeyDown(SHIFT));
    // The repeated Down calls back again, hence two presses and one release.
    EXPECT_EQ(calls, (std::vector<int>{KEY_K, KEY_K, -KEY_K}));

    // A callback ends with its owner.
    owner.reset();
    deliver(keyboard, true, KEY_K);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_TRUE(KeyManager::isKeyDown(KEY_K));
}

}  // namespace
}  // namespace hearth
