// The per-frame event: everything on the stage hears it once, and may leave or end inside it.

#include <gtest/gtest.h>

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

namespace engine {
namespace {

class Ticker : public Quad {
public:
    Ticker() : Quad(1, 1) {}
    // Registered here and not in the constructor, where Signal throws because no shared_ptr owns
    // the object yet.
    void init() override { enterFrame.add(this, &Ticker::tick); }
    void tick(double seconds) {
        ++ticks;
        elapsed += seconds;
        // Zero means never leave. Otherwise the ticker leaves the stage from inside its own event
        // once it has counted this many ticks.
        if (leaveAfter > 0 && ticks >= leaveAfter) {
            removeFromParent();
        }
    }
    int ticks = 0;
    double elapsed = 0;
    int leaveAfter = 0;
};

TEST(EnterFrame, ReachesEveryObjectOnTheStageOnly) {
    auto stage = make<Stage>(10, 10);
    auto group = make<Sprite>();
    auto deep = make<Ticker>();
    auto top = make<Ticker>();
    // Never added to a stage, so its count must stay at zero.
    auto offStage = make<Ticker>();
    stage->mainRoot().addChild(group);
    group->addChild(deep);
    stage->overlayRoot().addChild(top);
    stage->advanceFrame(0.25);
    stage->advanceFrame(0.25);
    EXPECT_EQ(deep->ticks, 2);
    EXPECT_DOUBLE_EQ(deep->elapsed, 0.5);
    EXPECT_EQ(top->ticks, 2);
    EXPECT_EQ(offStage->ticks, 0);
}

TEST(EnterFrame, ObjectsMayRemoveThemselvesAndOthers) {
    auto stage = make<Stage>(10, 10);
    std::shared_ptr<Ticker> tickers[3];
    for (auto& t : tickers) {
        t = make<Ticker>();
        stage->mainRoot().addChild(t);
    }
    tickers[0]->leaveAfter = 1;
    // The first also takes the third off the stage before it is reached.
    tickers[0]->enterFrame.add(tickers[0].get(), [&] { tickers[2]->removeFromParent(); });
    stage->advanceFrame(1.0 / 60);
    EXPECT_EQ(tickers[0]->ticks, 1);
    EXPECT_EQ(tickers[1]->ticks, 1);
    EXPECT_EQ(tickers[2]->ticks, 0);
    EXPECT_EQ(stage->mainRoot().numChildren(), 1);
    stage->advanceFrame(1.0 / 60);
    EXPECT_EQ(tickers[1]->ticks, 2);
}

TEST(EnterFrame, AnObjectThatEndsInItsOwnListenerDoesNoHarm) {
    auto stage = make<Stage>(10, 10);
    std::weak_ptr<Ticker> watched;
    {
        auto ticker = make<Ticker>();
        ticker->leaveAfter = 1;
        // Captures a raw pointer, because a shared_ptr held by the ticker's own signal would keep
        // the ticker alive forever.
        ticker->enterFrame.add(ticker.get(), [raw = ticker.get()] {
            raw->destroy();
            raw->setX(5);  // still readable after its end
        });
        stage->mainRoot().addChild(ticker);
        // Once the block ends, the test itself holds no strong reference, so the weak pointer
        // shows when the engine lets go.
        watched = ticker;
    }
    stage->advanceFrame(0.1);
    EXPECT_FALSE(watched.expired()) << "held until the turn ends";
    // Objects dropped during a turn are kept until this call, which is what lets a listener touch
    // its object after ending it.
    releaseRetired();
    EXPECT_TRUE(watched.expired());
    // One more frame checks that the stage keeps no trace of the freed ticker.
    stage->advanceFrame(0.1);
}

}  // namespace
}  // namespace engine
