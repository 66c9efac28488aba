/*
 * Reads animation documents through readAnimationSet and checks the model it builds: pieces,
 * animations, mainline keys, and timelines whose children are already placed. The first two tests
 * use the shared hero document; the angle and error tests build small documents of their own, so
 * that one value or one reference varies at a time. Faulty references must end in a FileError that
 * carries the document's name.
 */
#include "spriter/AnimationSet.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "spriter/Fixture.h"

namespace spriter {
namespace {

TEST(AnimationSetTest, ReadsPiecesAnimationsAndTheLoopClosingKey) {
    auto set = readAnimationSet(test::HERO, "hero.scml", 0.5, "hero");
    EXPECT_EQ(set->prefix, "hero/");
    ASSERT_EQ(set->piecesByFolderId.size(), 2u);
    const Piece& arm = *set->piecesByFolderId.at("0_1");
    EXPECT_EQ(arm.name, "arm");
    EXPECT_EQ(arm.folderId(), "0_1");
    EXPECT_EQ(arm.width, 10);
    EXPECT_EQ(arm.height, 5);

    ASSERT_EQ(set->animationList.size(), 2u);
    auto walk = set->getByName("walk");
    ASSERT_TRUE(walk);
    EXPECT_TRUE(walk->looping);
    const auto& keys = walk->mainline->keys;
    // The last key is added to close the loop: it stands at time 300, takes the next id and shares
    // the refs of the first key, so the clip ends on the pose it began with. The fall animation
    // does not loop and gets no such key.
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[3]->time, 300);
    EXPECT_EQ(keys[3]->id, 3);
    EXPECT_EQ(keys[3]->refs, keys[0]->refs);

    auto fall = set->getByName("fall");
    EXPECT_FALSE(fall->looping);
    EXPECT_EQ(fall->mainline->keys.size(), 2u);
    // An unknown name gives null and does not throw.
    EXPECT_EQ(set->getByName("run"), nullptr);

    // The pivot comes from the object, in pixels from the top-left corner, never from the file.
    const Child& body = *walk->timelineList[0]->keys[0]->child;
    // The child points at the set's own piece and not at a copy.
    EXPECT_EQ(body.piece.get(), set->piecesByFolderId.at("0_0").get());
    EXPECT_EQ(body.pixelPivotX, 10);
    EXPECT_EQ(body.pixelPivotY, 30);
    const Child& still = *fall->timelineList[0]->keys[0]->child;
    EXPECT_EQ(still.pixelPivotX, 0);
    EXPECT_EQ(still.pixelPivotY, 0);
    EXPECT_DOUBLE_EQ(fall->timelineList[0]->keys[1]->child->x, 50);
    EXPECT_DOUBLE_EQ(fall->timelineList[0]->keys[1]->child->alpha, 0.5);
}

TEST(AnimationSetTest, PlacesAPieceThatHangsFromABoneOnceForEachMainlineKey) {
    auto set = readAnimationSet(test::HERO, "hero.scml");
    auto walk = set->getByName("walk");
    // The shoulder's bones leave its timeline empty; the arm gets one key per mainline key that shows it.
    EXPECT_TRUE(walk->timelineList[2]->keys.empty());
    const auto& arm = walk->timelineList[1]->keys;
    ASSERT_EQ(arm.size(), 2u);
    EXPECT_EQ(arm[0]->time, 0);
    // Relative to the bone, (10, 0) turns into (0, 10); adding the bone's (0, 50) gives (0, 60).
    // The turn is computed in floating point, hence the small tolerance.
    EXPECT_NEAR(arm[0]->child->x, 0, 1e-9);  // (10, 0) turned a quarter counter-clockwise about (0, 50)
    EXPECT_NEAR(arm[0]->child->y, 60, 1e-9);
    EXPECT_DOUBLE_EQ(arm[0]->child->angle, -90);
    EXPECT_EQ(arm[1]->time, 100);
    EXPECT_NEAR(arm[1]->child->x, 10, 1e-9);
    EXPECT_NEAR(arm[1]->child->y, 50, 1e-9);
    // The second mainline key has to name the second placed key, the one at time 100, or it would
    // show the arm in the pose of the first.
    EXPECT_EQ(walk->mainline->keys[1]->refs->at(1)->key, 1);
}

TEST(AnimationSetTest, TurnsCounterClockwiseAnglesIntoClockwiseScreenAngles) {
    // The sign is flipped and the result brought into the range above -180 up to and including
    // 180: 270 becomes -270 and then 90, 359 becomes -359 and then 1, and 180 becomes -180 and
    // then 180.
    for (auto [written, screen] : {std::pair{0.0, 0.0}, {90.0, -90.0}, {180.0, 180.0}, {270.0, 90.0}, {359.0, 1.0}}) {
        const std::string text = fmt::format(R"(<animation_data><folder id="0"><file id="0" name="a.png"/></folder>
            <entity><animation name="a" length="10"><mainline><key><object_ref timeline="0" key="0"/></key></mainline>
            <timeline id="0"><key><object folder="0" file="0" angle="{}"/></key></timeline></animation></entity>
            </animation_data>)",
                                             written);
        auto set = readAnimationSet(text, "angles.scml");
        EXPECT_DOUBLE_EQ(set->getByName("a")->timelineList[0]->keys[0]->child->angle, screen) << written;
    }
}

TEST(AnimationSetTest, ReportsPiecesAndReferencesThatDoNotExistNamingTheFile) {
    // Puts the object into timeline 0 and the reference into the mainline. Timeline 1 holds only a
    // bone and so keeps no keys. The format arguments come in the order ref, object, because the
    // mainline stands first in the text.
    const auto document = [](const std::string& object, const std::string& ref) {
        return fmt::format(R"(<animation_data><folder id="0"><file id="0" name="a.png"/></folder><entity>
            <animation name="a" length="10"><mainline><key id="4">{}</key></mainline>
            <timeline id="0"><key>{}</key></timeline><timeline id="1"><key><bone/></key></timeline>
            </animation></entity></animation_data>)",
                           ref, object);
    };
    const std::string good = R"(<object folder="0" file="0"/>)";
    struct Case {
        std::string object;
        std::string ref;
        std::string says;
    };
    // Each case breaks one thing: a file id that the folder lacks, no file id, timeline 2 where
    // only 0 and 1 exist, key 1 in a timeline with a single key, and a parent bone that the
    // mainline key does not hold.
    for (const Case& c : {
             Case{R"(<object folder="0" file="3"/>)", "", "names no piece"},
             Case{R"(<object folder="0"/>)", "", "names no piece"},
             Case{good, R"(<object_ref timeline="2" key="0"/>)", "names timeline 2"},
             Case{good, R"(<object_ref timeline="0" key="1"/>)", "names key 1 of timeline 0"},
             Case{good, R"(<object_ref parent="5" timeline="0" key="0"/>)", "bone_ref 5"},
         }) {
        try {
            readAnimationSet(document(c.object, c.ref), "broken.scml");
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.says;
        } catch (const engine::FileError& error) {
            EXPECT_EQ(error.path(), "broken.scml");
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
    // A timeline that kept no keys may be named by any key.
    EXPECT_NO_THROW(readAnimationSet(document(good, R"(<object_ref timeline="1" key="7"/>)"), "bones.scml"));
}

}  // namespace
}  // namespace spriter
