/*
 * Runs decode functions on the loader's worker threads and checks what its groups report back. A
 * group's results reach its listeners while the main thread is inside update() or finishAll(), so
 * listeners added right after load() miss nothing. The tests drive delivery both ways and look at
 * order, progress, errors, cancelling and the limit on undelivered results.
 */
#include "engine/io/Loader.h"

#include <atomic>
#include <chrono>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Answers the path's length, and fails for paths that begin with "bad".
std::any lengthOf(const std::string& path) {
    // The exception leaves the decode function on a worker thread, and the loader has to carry it
    // to the main thread as a failed result.
    if (path.starts_with("bad")) {
        throw std::runtime_error("cannot decode");
    }
    // Stored in the any as std::size_t, so the result must be read back as exactly that type.
    return path.size();
}

TEST(Loader, DeliversEachFileOnceWithProgressAndOneCompletion) {
    Loader loader(2);
    auto owner = make<Object>();
    auto group = loader.load({"a", "bad.png", "ccc", "dddd"}, lengthOf);
    std::vector<std::string> order;
    std::vector<double> progress;
    int completions = 0;
    group->loaded.add(owner.get(), [&](const LoadResult& result) { order.push_back(result.path); });
    group->progressed.add(owner.get(), [&](double fraction) { progress.push_back(fraction); });
    group->completed.add(owner.get(), [&] { ++completions; });

    EXPECT_EQ(group->progress(), 0);
    loader.finishAll();
    // One turn more than needed: it must not deliver or complete anything a second time.
    loader.update();
    EXPECT_THAT(order, ElementsAre("a", "bad.png", "ccc", "dddd"));
    // A failed file counts as progress too: "bad.png" is the second of four and brings the
    // fraction to 0.5.
    EXPECT_THAT(progress, ElementsAre(0.25, 0.5, 0.75, 1.0));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(group->done());
    // Done and failed hold together, since one bad file doesn't stop the rest of its group.
    EXPECT_TRUE(group->failed());
    EXPECT_EQ(group->results()[2].as<std::size_t>(), 3U);
    // An error of any kind reaches the main thread as a FileError that names the file.
    EXPECT_FALSE(group->results()[1].ok());
    EXPECT_EQ(group->results()[1].message(), "bad.png: cannot decode");
    EXPECT_THROW(std::rethrow_exception(group->results()[1].error), FileError);
    EXPECT_TRUE(loader.idle());
}

TEST(Loader, DecodesOffTheMainThreadAndDeliversOnIt) {
    Loader loader;
    EXPECT_GE(loader.workers(), 2);
    auto owner = make<Object>();
    const auto main = std::this_thread::get_id();
    // Atomic because several workers add to it at once.
    std::atomic<int> offMain{0};
    std::vector<std::string> paths(12, "x");
    auto group = loader.load(paths, [&](const std::string&) -> std::any {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        offMain += std::this_thread::get_id() != main;
        return 1;
    });
    bool deliveredOnMain = true;
    group->loaded.add(owner.get(), [&] { deliveredOnMain &= std::this_thread::get_id() == main; });
    // The loop's way: turn after turn until the group is done.
    while (!group->done()) {
        loader.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(offMain, 12);
    EXPECT_TRUE(deliveredOnMain);
}

TEST(Loader, CancelledGroupsAreSilentAndEmptyOrChainedGroupsComplete) {
    Loader loader(2);
    auto owner = make<Object>();
    auto cancelled = loader.load({"a", "b"}, lengthOf);
    // Cancelled before any update, so even results that a worker has already finished must not
    // reach the listener.
    cancelled->cancel();
    int heard = 0;
    cancelled->loaded.add(owner.get(), [&] { ++heard; });

    // With no file to wait for, completion still comes through finishAll(), late enough for the
    // listener added below to hear it.
    auto empty = loader.load({}, lengthOf);
    std::shared_ptr<LoadGroup> chained;
    empty->completed.add(owner.get(), [&] { chained = loader.load({"later"}, lengthOf); });
    loader.finishAll();
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(empty->done());
    ASSERT_TRUE(chained);
    EXPECT_TRUE(chained->done());  // waiting for all includes what the listeners started
    EXPECT_TRUE(loader.idle());
}

TEST(Loader, AGroupWithAWidthHoldsNoMoreThanThatUndeliveredAndKeepsItsOrder) {
    Loader loader(4);
    auto owner = make<Object>();
    std::atomic<int> started{0};
    std::atomic<int> delivered{0};
    std::atomic<int> mostHeld{0};
    const std::vector<std::string> paths{"a", "b", "c", "d", "e", "f", "g"};
    const auto decode = [&](const std::string& path) -> std::any {
        // Counts this decode among those started but not yet delivered: the fourth start after two
        // deliveries gives 4 - 2 = 2.
        const int held = ++started - delivered;
        // Raises the maximum without a lock. When another thread changes mostHeld first, the
        // failed exchange reloads it into most, and the loop ends once the recorded value is at
        // least held.
        for (int most = mostHeld; held > most && !mostHeld.compare_exchange_weak(most, held);) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return path;
    };
    for (const bool byFrames : {false, true}) {
        // The counters can be reset because the previous round ended with its group done and the
        // loader idle, so no decode still uses them.
        started = 0;
        delivered = 0;
        mostHeld = 0;
        auto group = loader.load(paths, decode, 2);
        std::vector<std::string> order;
        group->loaded.add(owner.get(), [&](const LoadResult& result) {
            // A file counts as held until this listener has run. If the loader started the next
            // decode earlier, held could reach 3 and break the limit checked below.
            ++delivered;
            order.push_back(result.as<std::string>());
        });
        if (byFrames) {
            while (!group->done()) {
                loader.update();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        } else {
            loader.finishAll();
            // The virtual clock's way delivers in the list's order, a width at a time.
            EXPECT_EQ(order, paths);
        }
        EXPECT_TRUE(group->done());
        // Four workers and seven files would allow more at once, so the width of 2 is what keeps
        // this down.
        EXPECT_LE(mostHeld, 2);
        EXPECT_EQ(order.size(), paths.size());
        EXPECT_TRUE(loader.idle());
    }
}

}  // namespace
}  // namespace engine
