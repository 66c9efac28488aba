/*
 * Plays animations on a ClipPlayback without any display and checks the poses it writes for each
 * timeline. Play picks an animation by name, update moves the position by a number of
 * milliseconds, and the poses are then read through imageOfTimeline. Positions carry over from one
 * update to the next, so the order of the calls within a test is part of what it expects. Most
 * expected numbers come from the hero fixture; tests that need special keys bring their own short
 * XML. Source angles and heights count upwards, while poses count y downwards, which is why signs
 * are turned.
 */
#include "spriter/ClipPlayback.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/Error.h"
#include "engine/core/Object.h"
#include "spriter/Fixture.h"

namespace spriter {
namespace {

using namespace std::chrono_literals;

// Poses hold radians while the XML and the expected values here are in degrees.
constexpr double DEGREE = std::numbers::pi / 180;

class ClipPlaybackTest : public ::testing::Test {
protected:
    // Declared before the clip, because members are initialised in this order and the clip is
    // built from the set.
    std::shared_ptr<AnimationSet> set = readAnimationSet(test::HERO, "hero.scml", 1, "hero");
    ClipPlayback clip{set};

    const PiecePose& body() const { return *clip.imageOfTimeline(0); }
    const PiecePose& arm() const { return *clip.imageOfTimeline(1); }
    // Turns a moment of the animation into the step that update expects. It is exact only at
    // normal speed and for whole milliseconds, since update drops fractions.
    void at(double time) { clip.update(time - clip.position); }
};

/// Counts its calls and may play the clip again from inside one.
struct Listener : engine::Object {
    ClipPlayback* clip = nullptr;
    std::vector<int> calls;
    int completions = 0;
    void at50() { calls.push_back(50); }
    void at100() { calls.push_back(100); }
    void replay() {
        calls.push_back(0);
        clip->play("walk");
    }
    void complete() { ++completions; }
};

TEST_F(ClipPlaybackTest, PosesTheWalkAtChosenTimes) {
    clip.play("walk");
    ASSERT_TRUE(clip.isPlaying());
    ASSERT_EQ(clip.stack().size(), 2u);
    EXPECT_EQ(clip.stack()[0], &body());
    EXPECT_EQ(*body().texture, "hero/body");
    EXPECT_EQ(*arm().texture, "hero/arm");
    // The arm sits 10 along a bone at y 50 that is turned by 90 degrees, which puts it at (0, 60)
    // in the source and at y -60 here.
    EXPECT_NEAR(arm().y, -60, 1e-9);
    EXPECT_NEAR(arm().rotation, -90 * DEGREE, 1e-9);
    // The key's pivot_y of 0 means the bottom edge, which is 60 pixels down from the top of the
    // image. It overrides the 0.9 given for the file.
    EXPECT_EQ(body().pivotY, 60);

    struct Expected {
        double time, bodyX, bodyAngle, armX, armY, armAngle;
        bool armShown;
    };
    // The entries depend on their order. At 150 the arm is a quarter of the way from its key at
    // 100 to the end at 300, so x has gone from 10 to 7.5; at 250 it still shows that pose,
    // because nothing has moved it since.
    for (const Expected& e : {
             Expected{50, 5, 5, 5, -55, -45, true},
             // The body's key at 100 spins clockwise: the long way from 10 to -10. The arm's last key blends back
             // into its first over the rest of the animation.
             Expected{150, 15, 180, 7.5, -52.5, -22.5, true},
             // The arm has left the mainline and holds still, hidden; the body blends back to its first pose.
             Expected{250, 10, -5, 7.5, -52.5, -22.5, false},
         }) {
        at(e.time);
        EXPECT_NEAR(body().x, e.bodyX, 1e-9) << e.time;
        EXPECT_NEAR(body().rotation, e.bodyAngle * DEGREE, 1e-9) << e.time;
        EXPECT_NEAR(arm().x, e.armX, 1e-9) << e.time;
        EXPECT_NEAR(arm().y, e.armY, 1e-9) << e.time;
        EXPECT_NEAR(arm().rotation, e.armAngle * DEGREE, 1e-9) << e.time;
        EXPECT_EQ(arm().visible, e.armShown) << e.time;
        EXPECT_TRUE(body().visible);
    }
}

TEST_F(ClipPlaybackTest, LoopsDroppingTheOvershootAndCompletesOnEveryPass) {
    auto listener = engine::make<Listener>();
    clip.animationComplete.add(listener.get(), &Listener::complete);
    clip.play("walk");
    at(250);
    // The position would be 310 of 300. The pass ends at 0 and the 10 milliseconds over are not
    // carried into the next one.
    clip.update(60);
    EXPECT_EQ(listener->completions, 1);
    EXPECT_EQ(clip.position, 0);
    EXPECT_TRUE(clip.isPlaying());
    EXPECT_TRUE(arm().visible);
    EXPECT_NEAR(body().x, 0, 1e-9);
    for (int pass = 0; pass < 2; ++pass) {
        // A step longer than the whole animation still counts as a single pass, so two of them
        // raise the completions from 1 to 3.
        clip.update(301);
    }
    EXPECT_EQ(listener->completions, 3);
}

TEST_F(ClipPlaybackTest, AnAnimationThatPlaysOnceStopsOnItsLastTweenedPose) {
    auto listener = engine::make<Listener>();
    clip.animationComplete.add(listener.get(), &Listener::complete);
    clip.play("fall");
    at(50);
    EXPECT_NEAR(body().x, 50, 1e-9);
    EXPECT_NEAR(body().alpha, 0.75, 1e-9);
    at(150);
    clip.update(60);
    EXPECT_EQ(listener->completions, 1);
    EXPECT_FALSE(clip.isPlaying());
    // The position returns to 0 but the pose does not: the body keeps x 50, which is neither the 0
    // of the first key nor the 100 of the last.
    EXPECT_EQ(clip.position, 0);
    EXPECT_NEAR(body().x, 50, 1e-9);
    // Once stopped, further time must not complete the animation a second time.
    clip.update(100);
    EXPECT_EQ(listener->completions, 1);
}

TEST_F(ClipPlaybackTest, CountsWholeMilliseconds) {
    clip.play("walk");
    clip.playbackSpeed = 0.5;
    clip.update(16.7);
    // The step is cut to whole milliseconds before the speed is applied: 16.7 becomes 16, and half
    // of that is 8.
    EXPECT_EQ(clip.position, 8);
    for (int i = 0; i < 10; ++i) {
        // Each step of 0.9 is cut to 0 and the remainder is not saved up, so ten of them move
        // nothing.
        clip.update(0.9);
    }
    EXPECT_EQ(clip.position, 8);
    clip.advanceTime(0.0339);
    // advanceTime takes seconds: 33.9 milliseconds become 33, half of which is 16.5, added to 8.
    // The position itself may therefore hold a fraction.
    EXPECT_EQ(clip.position, 24.5);
}

TEST_F(ClipPlaybackTest, AngleWrapTakesTheShortWayThroughAHalfTurn) {
    const std::string text = R"(<animation_data><folder id="0"><file id="0" name="a.png"/></folder><entity>
        <animation name="turn" length="100" looping="false"><mainline><key><object_ref timeline="0" key="0"/></key>
        </mainline><timeline id="0"><key><object folder="0" file="0" angle="190"/></key>
        <key time="100"><object folder="0" file="0" angle="170"/></key></timeline></animation></entity></animation_data>)";
    ClipPlayback turning(readAnimationSet(text, "turn.scml"));
    turning.play("turn");
    // The source angle of 190 turns into -190 and is brought into range as 170. The next key's 170
    // becomes -170, which is 190 on the same turn, so the way between them is 20 degrees.
    EXPECT_NEAR(turning.imageOfTimeline(0)->rotation, 170 * DEGREE, 1e-9);
    turning.update(50);
    // Half a turn may come out as plus or minus 180, and both are the same pose, so only the size
    // is compared.
    EXPECT_NEAR(std::abs(turning.imageOfTimeline(0)->rotation), 180 * DEGREE, 1e-9);
    turning.update(25);
    EXPECT_NEAR(turning.imageOfTimeline(0)->rotation, 185 * DEGREE, 1e-9);
}

TEST_F(ClipPlaybackTest, EasesTheMotionIntoTheNextKeyByTheCurveOfTheKeyBefore) {
    struct Case {
        std::string curve;
        double low, high;  // the position at half time
    };
    // The x runs from 0 to 100, so the value at half time is the eased share in percent. With c1
    // at 0 the quadratic curve gives 0.5 squared, hence 25. Bezier handles on the diagonal amount
    // to a straight line, and where low equals high the result must be exact.
    for (const Case& c : {
             Case{"", 50, 50},
             Case{R"(curve_type="instant")", 0, 0},
             Case{R"(curve_type="quadratic" c1="0")", 25, 25},
             Case{R"(curve_type="bezier" c1="0.3" c2="0.3" c3="0.7" c4="0.7")", 49.999, 50.001},
             Case{R"(curve_type="bezier" c1="0.55" c2="0" c3="1" c4="0.45")", 10, 30},
             Case{R"(curve_type="bezier" c1="0.2" c2="0.9" c3="0.3" c4="1")", 90, 99},
         }) {
        const std::string text = R"(<animation_data><folder id="0"><file id="0" name="a.png"/></folder><entity>
            <animation name="ease" length="100" looping="false"><mainline><key><object_ref timeline="0" key="0"/>
            </key></mainline><timeline id="0"><key )" +
                                 c.curve + R"(><object folder="0" file="0"/></key>
            <key time="100"><object folder="0" file="0" x="100"/></key></timeline></animation></entity>
            </animation_data>)";
        ClipPlayback eased(readAnimationSet(text, "ease.scml"));
        eased.play("ease");
        eased.update(50);
        EXPECT_GE(eased.imageOfTimeline(0)->x, c.low) << c.curve;
        EXPECT_LE(eased.imageOfTimeline(0)->x, c.high) << c.curve;
    }
}

TEST_F(ClipPlaybackTest, AChangeThatThenHoldsStillLandsOnItsKeyAndAnOwnersChangeStays) {
    // A rock shown, hidden at once on the blow's key (40 ms) and kept hidden; the x moves only in the first span.
    const std::string text = R"(<animation_data><folder id="0"><file id="0" name="rock.png"/></folder><entity>
        <animation name="throw" length="200" looping="false"><mainline><key><object_ref timeline="0" key="0"/>
        </key></mainline><timeline id="0"><key curve_type="instant"><object folder="0" file="0" x="10"/></key>
        <key time="40"><object folder="0" file="0" x="50" a="0"/></key>
        <key time="120"><object folder="0" file="0" x="50" a="0"/></key></timeline></animation></entity>
        </animation_data>)";
    ClipPlayback thrown(readAnimationSet(text, "throw.scml"));
    thrown.play("throw");
    thrown.update(17);
    EXPECT_EQ(thrown.imageOfTimeline(0)->alpha, 1);
    thrown.update(17);
    // This step goes from 34 to 51 and jumps over the key at 40. In the span that follows, x and
    // alpha do not change, yet both must have taken that key's values.
    thrown.update(17);  // past the blow
    EXPECT_EQ(thrown.imageOfTimeline(0)->alpha, 0);
    EXPECT_EQ(thrown.imageOfTimeline(0)->x, 50);
    // What no span animates is left to the owner.
    thrown.imageOfTimeline(0)->scaleX = 3;
    // At 111 the position is still inside the span from 40 to 120, where nothing changes, so the
    // owner's scale must not be written over.
    thrown.update(60);
    EXPECT_EQ(thrown.imageOfTimeline(0)->scaleX, 3);
    EXPECT_EQ(thrown.imageOfTimeline(0)->alpha, 0);
}

TEST_F(ClipPlaybackTest, APieceThatFirstShowsHiddenStaysHiddenUntilItsKeyShowsIt) {
    // A letter kept transparent over two keys, then faded in: keys alone never write an alpha that holds still.
    const std::string text = R"(<animation_data><folder id="0"><file id="0" name="letter.png"/></folder><entity>
        <animation name="drop" length="300" looping="false"><mainline><key><object_ref timeline="0" key="0"/>
        </key></mainline><timeline id="0"><key><object folder="0" file="0" a="0"/></key>
        <key time="100"><object folder="0" file="0" a="0"/></key>
        <key time="200"><object folder="0" file="0" a="1"/></key></timeline></animation></entity>
        </animation_data>)";
    ClipPlayback letter(readAnimationSet(text, "drop.scml"));
    letter.play("drop");
    // A step of no length leaves the position at 0, where the letter must already be transparent.
    letter.update(0);
    EXPECT_EQ(letter.imageOfTimeline(0)->alpha, 0);
    letter.update(50);
    EXPECT_EQ(letter.imageOfTimeline(0)->alpha, 0);
    // The position is now 150, halfway through the fade from 100 to 200.
    letter.update(100);
    EXPECT_GT(letter.imageOfTimeline(0)->alpha, 0);

    // A show whose whole span is shorter than a frame still lands.
    const std::string quick = R"(<animation_data><folder id="0"><file id="0" name="letter.png"/></folder><entity>
        <animation name="pop" length="300" looping="false"><mainline><key><object_ref timeline="0" key="0"/>
        </key></mainline><timeline id="0"><key><object folder="0" file="0" a="0"/></key>
        <key time="100"><object folder="0" file="0" a="0"/></key>
        <key time="110"><object folder="0" file="0" a="1"/></key>
        <key time="200"><object folder="0" file="0" a="1"/></key></timeline></animation></entity>
        </animation_data>)";
    ClipPlayback popped(readAnimationSet(quick, "pop.scml"));
    popped.play("pop");
    popped.update(0);
    popped.update(95);
    // The step goes from 95 to 112, so no frame falls between the keys at 100 and 110 and the
    // alpha must be taken over from the key that was passed.
    popped.update(17);  // from before 100 to past 110
    popped.update(17);
    EXPECT_EQ(popped.imageOfTimeline(0)->alpha, 1);
}

TEST_F(ClipPlaybackTest, CallbacksFireLastAddedFirstSurvivePlayAndRepeatEachPass) {
    auto listener = engine::make<Listener>();
    clip.play("walk");
    clip.addCallback(listener.get(), &Listener::at100, 100ms, false);
    clip.addCallback(listener.get(), &Listener::at50, 50ms, false);
    // Playing again starts at 0 but keeps the callbacks that were added before.
    clip.play("walk");
    clip.update(120);
    EXPECT_EQ(listener->calls, (std::vector<int>{50, 100}));
    clip.update(100);
    // At 220 both times lie behind the position, and neither callback may fire again within the
    // same pass.
    EXPECT_EQ(listener->calls.size(), 2u);
    clip.update(100);  // past the end: armed again
    clip.update(120);
    EXPECT_EQ(listener->calls, (std::vector<int>{50, 100, 50, 100}));

    auto once = engine::make<Listener>();
    // Without the last argument a callback runs once and is then dropped. The two steps below pass
    // 50 more than once, yet only one call is logged.
    clip.addCallback(once.get(), &Listener::at50, 50ms);
    clip.update(300);
    clip.update(60);
    EXPECT_EQ(once->calls, (std::vector<int>{50}));
}

// The callback is due at time 0 and plays the clip from inside itself, which brings time 0 round
// again. It must count as done before it is called, or the two would call each other without end.
TEST_F(ClipPlaybackTest, ACallbackAtTheStartThatPlaysAgainRunsOnce) {
    for (bool addOnce : {true, false}) {
        ClipPlayback fresh(set);
        auto listener = engine::make<Listener>();
        listener->clip = &fresh;
        fresh.play("walk");
        fresh.addCallback(listener.get(), &Listener::replay, 0ms, addOnce);
        fresh.play("walk");
        EXPECT_EQ(listener->calls.size(), 1u) << addOnce;
        fresh.update(16);
        EXPECT_EQ(listener->calls.size(), 1u) << addOnce;
    }
}

TEST_F(ClipPlaybackTest, ACallbackWhoseOwnerIsGoneDoesNotRun) {
    clip.play("walk");
    // Lives outside the inner block, so the reference held by the lambda stays valid after the
    // owner has gone.
    int calls = 0;
    {
        // Adding a callback does not keep its owner alive, so the owner dies at the end of this
        // block, before the callback is due at 10.
        auto owner = engine::make<Listener>();
        clip.addCallback(
            owner.get(), [&calls] { ++calls; }, 10ms);
    }
    clip.update(20);
    EXPECT_EQ(calls, 0);
}

TEST_F(ClipPlaybackTest, SwapsExclusionsAndTextureChecks) {
    // The predicate tells which texture names exist. Names reach it with the set's prefix, while
    // swapPiece takes them without it.
    ClipPlayback checked(set, [](const std::string& name) { return name != "hero/missing"; });
    checked.play("walk");
    // The reference stays good for the whole test, as the playback changes this pose in place.
    const PiecePose& arm = *checked.imageOfTimeline(1);
    // A swap to a texture that does not exist is ignored and leaves the old one showing.
    checked.swapPiece("arm", "missing");
    EXPECT_EQ(*arm.texture, "hero/arm");
    checked.swapPiece("arm", "arm_fist");
    EXPECT_EQ(*arm.texture, "hero/arm_fist");
    checked.update(150);  // a key switch keeps the swap while the timeline shows the same piece
    EXPECT_EQ(*arm.texture, "hero/arm_fist");
    checked.unswapPiece("arm");
    EXPECT_EQ(*arm.texture, "hero/arm");

    checked.excludePiece("body");
    PiecePose& body = *checked.imageOfTimeline(0);
    body.x = 77;
    // The step would move the body to x 17 at 170, but an excluded piece is not written.
    checked.update(20);
    EXPECT_EQ(body.x, 77);
    checked.includePiece("body");
    checked.update(20);
    // Now at 190 and included again, the body is taken back by its timeline and loses the owner's
    // 77.
    EXPECT_NE(body.x, 77);

    // A swap may fail quietly, but a piece with no texture at all makes play throw.
    ClipPlayback bare(set, [](const std::string&) { return false; });
    EXPECT_THROW(bare.play("walk"), engine::Error);
}

TEST_F(ClipPlaybackTest, MeasuresItsSizeOnceAndIgnoresUnknownNames) {
    // The size is not a number until the first animation is played.
    EXPECT_TRUE(std::isnan(clip.animationWidth));
    clip.play("walk");
    // Body 40 x 60 standing on its bottom centre at (0, 0); the arm 20 x 10 turned upright above it from y -60.
    // Twice the highest piece's distance from the origin comes on top of the pieces' own extent.
    EXPECT_NEAR(clip.animationWidth, 40, 1e-9);
    // The upright arm reaches from y -60 to -80, so the pieces together are 80 high, and 120 on
    // top of that gives 200.
    EXPECT_NEAR(clip.animationHeight, 2 * 60 + 80, 1e-9);
    const double width = clip.animationWidth;
    clip.play("fall");
    // An unknown name changes nothing: the fall stays current and the size measured on the walk
    // remains.
    clip.play("nothing");
    EXPECT_EQ(clip.animation()->name, "fall");
    EXPECT_EQ(clip.animationWidth, width);
}

}  // namespace
}  // namespace spriter
