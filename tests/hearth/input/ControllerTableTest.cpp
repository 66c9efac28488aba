/*
 * Checks the path from a controller table's text to a pad's mapping: retain() parses the text and
 * keeps the platforms that fit a system, modelFor() picks a model among them by the pad's name,
 * and mapRange() turns a raw value into an output range. Some tests read the shipped table, so an
 * edit to it can break them; others bring small tables of their own.
 */
#include "hearth/input/ControllerTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/host/SystemInfo.h"
#include "hearth/input/GamepadControls.h"

namespace hearth {
namespace {

// Keeps the platforms' order, so a comparison checks that too: on Windows the catch-all comes
// after the specific platform.
std::vector<std::string> ids(const std::vector<AutoPlatformInfo>& platforms) {
    std::vector<std::string> found;
    for (const auto& platform : platforms) {
        found.push_back(platform.id);
    }
    return found;
}

TEST(ControllerTable, KeepsThePlatformsWhoseFiltersPassAndAlwaysTheCatchAll) {
    struct Case {
        ControllerSystem system;
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {
        {{"Dell Inc.", "Windows 10", "SDL 2.26.5"}, {"windows7-plugin", "game-controller"}},
        {{"", "Linux 6.1.0", "SDL 2.26.5"}, {"game-controller"}},
        // Case counts: "windows" is not "Windows".
        {{"", "windows", ""}, {"game-controller"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system.os);
        EXPECT_EQ(ids(ControllerTable::retain(ControllerTable::shipped(), c.system)), c.kept);
    }
}

TEST(ControllerTable, EveryPadGetsAModelWithTheHeadRowsOnWindows) {
    const auto platforms = ControllerTable::retain(ControllerTable::shipped(), {"", "Windows 7", ""});
    struct Case {
        const char* name;
        const char* model;
    };
    // Part of a name is enough: "360" alone finds the Xbox model below. A name that fits no other
    // model gets "any" from the catch-all, so the result can be dereferenced here.
    for (const Case& c : {Case{"Xbox 360 Controller", "xbox360"}, Case{"Wireless Controller", "ps4"},
                          Case{"Logitech Dual Action", "ps4"}, Case{"Some Arcade Stick", "any"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ControllerTable::modelFor(platforms, c.name)->id, c.model);
    }
    const auto& xbox = *ControllerTable::modelFor(platforms, "360");
    EXPECT_EQ(xbox.controls.at("AXIS_1").id, GamepadControls::STICK_LEFT_Y);
    // An output that runs from 1 to -1 turns the axis round: a raw 1 gives -1.
    EXPECT_EQ(xbox.controls.at("AXIS_1").minOutput, 1);
    EXPECT_EQ(xbox.controls.at("AXIS_1").maxOutput, -1);
    EXPECT_EQ(xbox.controls.at("BUTTON_13").id, GamepadControls::START);
    EXPECT_EQ(xbox.controls.size(), 20u);
    const auto& ps4 = *ControllerTable::modelFor(platforms, "Wireless Controller");
    EXPECT_EQ(ps4.controls.at("AXIS_4").id, GamepadControls::RT);
    EXPECT_EQ(ps4.controls.at("BUTTON_10").id, GamepadControls::ACTION_LEFT);
}

TEST(ControllerTable, TheCatchAllNamesOnlyKnownControlsWithYGrowingDownward) {
    const auto platforms = ControllerTable::retain(ControllerTable::shipped(), {"", "Linux", ""});
    // Even an empty name gets the catch-all's model.
    const auto model = ControllerTable::modelFor(platforms, "");
    ASSERT_NE(model, nullptr);
    for (const char* axis : {"AXIS_1", "AXIS_3"}) {
        // A minimum below the maximum means the axis is not turned round.
        EXPECT_LT(model->controls.at(axis).minOutput, model->controls.at(axis).maxOutput);
    }
    for (const auto& [raw, mapping] : model->controls) {
        EXPECT_NE(std::find(GamepadControls::ALL.begin(), GamepadControls::ALL.end(), mapping.id),
                  GamepadControls::ALL.end())
            << raw;
    }
}

TEST(ControllerTable, AnUnknownPadFallsBackToTheFirstXbox360OrToNone) {
    const std::string table = R"({"platforms": {
        "a": {"filters": {"os": ["Test"]}, "gamepads": {"pad": {"filters": {"name": ["Pad"]}}}},
        "b": {"filters": {"os": ["Test"], "manufacturer": ["Maker"]},
              "gamepads": {"xbox360": {"filters": {"name": ["360"]},
                                       "keys": [{"code": "NO_SUCH_KEY", "location": "NUM_PAD", "target": "x"}]}}}}})";
    // Platform "b" has two filters and needs both to pass. Without the maker, as in the last
    // check, it is dropped along with the only "xbox360" model, and a stranger gets null.
    const auto both = ControllerTable::retain(table, {"Maker", "Test", ""});
    EXPECT_EQ(ControllerTable::modelFor(both, "Pad")->id, "pad");
    const auto fallback = ControllerTable::modelFor(both, "Stranger");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->id, "xbox360");
    // An unknown key name reads as code 0 and does not fail the table; "NUM_PAD" reads as location
    // 3.
    EXPECT_EQ(fallback->keys.at(0).keyCode, 0);
    EXPECT_EQ(fallback->keys.at(0).keyLocation, 3);
    EXPECT_EQ(ControllerTable::modelFor(ControllerTable::retain(table, {"", "Test", ""}), "Stranger"), nullptr);
}

TEST(ControllerTable, RangesMapEitherWayAndClamp) {
    struct Case {
        double value, inFrom, inTo, outFrom, outTo, expected;
    };
    // In the second case 0.5 lies 0.75 of the way from -1 to 1, and 0.75 of the way from 1 to -1
    // is -0.5. In the fourth, 0.5 lies before the start of 0 to -1 and clamps to 0. The fifth has
    // an input range of no width, which gives the start of the output, -1.
    const std::vector<Case> cases = {
        {-1, -1, 1, 1, -1, 1}, {0.5, -1, 1, 1, -1, -0.5}, {-0.5, 0, -1, 0, 1, 0.5},
        {0.5, 0, -1, 0, 1, 0}, {3, 2, 2, -1, 1, -1},      {0.75, 0, 1, 0, 1, 0.75},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ControllerTable::mapRange(c.value, c.inFrom, c.inTo, c.outFrom, c.outTo), c.expected);
    }
}

TEST(ControllerTable, CommentsGoAcrossLinesAndBrokenTablesAreErrors) {
    // A comment ends at the first closing mark, even one inside quotes, so the quote and the
    // second mark stay in the text. An opening mark that is never closed is left as it stands.
    EXPECT_EQ(ControllerTable::stripComments("a/* x\n \"*/\" */b/*c*/d/* open"),
              "a\" */b"
              "d/* open");
    EXPECT_TRUE(ControllerTable::retain("/* none */{\"platforms\": {}}", {}).empty());
    // Text cut short surfaces as the engine's own error type, which is what a caller has to catch.
    EXPECT_THROW(ControllerTable::retain("{\"platforms\": ", {}), engine::Error);
    for (const char* broken : {
             R"({"platforms": {"p": {"gamepads": {}}}})",
             // A filter's list holds a number where texts belong.
             R"({"platforms": {"p": {"filters": {"os": [2]}}}})",
             R"({"platforms": {"p": {"filters": {}, "gamepads": {"m": {"filters": {"name": [null]}}}}}})",
         }) {
        // The first table fails because its platform has no "filters" at all; an empty object
        // there is accepted. The third has such an empty object, so its platform passes and the
        // error comes from the model's name list.
        EXPECT_THROW(ControllerTable::retain(broken, {}), engine::Error) << broken;
    }
}

TEST(ControllerTable, TheRuntimeVersionComesFromTheHostsSdl) {
    engine::SystemInfo system;
    system.os = "Linux";
    system.buildProperties["sdl"] = "2.26.5";
    // The version is the "sdl" build property with "SDL " put before it, the form the other tests
    // pass in by hand.
    EXPECT_EQ(ControllerSystem::of(system).version, "SDL 2.26.5");
}

}  // namespace
}  // namespace hearth
