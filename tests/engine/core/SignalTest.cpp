/*
 * Exercises signal dispatch: listener order, duplicates, changes made during a dispatch, and how
 * long a listener lives. Each listener is registered with an owning object, and most tests record
 * calls in a vector of strings that is compared afterwards. The lifetime tests separate destroy(),
 * which leaves listeners working, from the release of the last shared_ptr, which ends them.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
namespace {

struct Listener : Object {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void onEvent(int value) { calls->push_back(name + std::to_string(value)); }
    void onPlain() { calls->push_back(name); }
};

std::shared_ptr<Listener> listener(std::vector<std::string>& calls, std::string name) {
    auto made = make<Listener>();
    made->calls = &calls;
    made->name = std::move(name);
    return made;
}

TEST(Signal, RunsListenersInOrderAndRefusesDuplicateMethods) {
    std::vector<std::string> calls;
    Signal<int> signal;
    auto a = listener(calls, "a");
    auto b = listener(calls, "b");
    signal.add(a.get(), &Listener::onEvent);
    signal.add(b.get(), &Listener::onPlain);
    // The same owner and method pair is refused, so size stays 3. The lambda below is accepted
    // although it has the same owner.
    signal.add(a.get(), &Listener::onEvent);
    signal.add(a.get(), [&calls](int v) { calls.push_back("lambda" + std::to_string(v)); });
    signal.dispatch(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b", "lambda7"}));
    EXPECT_EQ(signal.size(), 3u);
}

TEST(Signal, ChangesDuringDispatchTakeEffectNextTime) {
    std::vector<std::string> calls;
    Signal<> signal;
    auto a = listener(calls, "a");
    auto b = listener(calls, "b");
    // The first dispatch still reaches b after its removal and does not yet run the added onPlain.
    // The second runs this lambda and a's onPlain, giving "a" twice.
    signal.add(a.get(), [&] {
        calls.push_back("a");
        signal.remove(b.get(), &Listener::onPlain);
        signal.add(a.get(), &Listener::onPlain);
    });
    signal.add(b.get(), &Listener::onPlain);
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));
}

TEST(Signal, OnceListenerIsRemovedBeforeItRunsEvenWhenItDispatchesAgain) {
    Signal<> signal;
    auto owner = make<Object>();
    int runs = 0;
    signal.addOnce(owner.get(), [&] {
        ++runs;
        // The nested dispatch would recurse without end if the listener were still registered
        // while it runs.
        signal.dispatch();
    });
    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(signal.size(), 0u);
}

TEST(Signal, ListenerEndsWhenItsOwnersMemoryGoesNotAtDestroy) {
    std::vector<std::string> calls;
    Signal<int> signal;
    auto a = listener(calls, "a");
    signal.add(a.get(), &Listener::onEvent);
    a->destroy();
    signal.dispatch(1);
    EXPECT_EQ(calls.size(), 1u);
    // This drops the last reference, so the next dispatch finds the owner gone and the signal ends
    // up empty.
    a.reset();
    signal.dispatch(2);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(signal.size(), 0u);
}

TEST(Signal, OwnerDroppedInsideItsOwnListenerStaysAliveUntilItReturns) {
    Signal<> signal;
    auto owner = listener(*new std::vector<std::string>, "x");
    // Takes ownership of the vector allocated above through the listener's own pointer, because
    // owner is null by the end of the test.
    std::unique_ptr<std::vector<std::string>> calls(owner->calls);
    signal.add(owner.get(), [&] {
        owner.reset();
        // Still pinned by the dispatch: reading the owner is safe.
        signal.removeAll();
    });
    signal.dispatch();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(signal.size(), 0u);
}

TEST(Signal, RegisteringInAConstructorThrows) {
    struct Eager : Object {
        explicit Eager(Signal<>& signal) {
            // The shared_ptr that make returns does not exist while the constructor runs, so the
            // signal has no owner to track.
            signal.add(this, [] {});
        }
    };
    Signal<> signal;
    EXPECT_THROW(make<Eager>(signal), std::logic_error);
}

}  // namespace
}  // namespace engine
