// The party's order of joining and its formation slots, and the hero's note recharge.

#include "game/units/hero/PartyFormation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/units/hero/NoteStock.h"

namespace game {
namespace {

// Tests the joining, formation and note functions on literal inputs, with no match, hero or clock
// behind them. Joining is replayed on a string with one letter per member, so a whole party order
// is compared at once. The slot tests pass one back-row flag per member and compare whole-pixel
// offsets from the hero. The note tests call the bonus and recharge formulas directly.
constexpr int UNIT = 100;              // px
constexpr double FOLLOW_DISTANCE = 1;  // s = 110 px, column = 88 px, gap = 65 px

/// Joins the names in turn; names starting with 'Z' or 'T' are zombombs and tanks.
std::string joinAll(const std::string& names) {
    std::string party;
    for (char name : names) {
        const bool heavy = name == 'Z' || name == 'T';
        // With no heavy member the party's size is passed instead, so npos never reaches
        // joinIndex.
        const std::size_t firstHeavy = party.find_first_of("ZT");
        party.insert(joinIndex(party.size(), heavy, firstHeavy == std::string::npos ? party.size() : firstHeavy), 1,
                     name);
    }
    return party;
}

// ABZC in steps: A, BA, BAZ, then C at index 2 just before Z. Without a heavy member the newcomer
// lands one place before the end, so the first to join stays last.
TEST(PartyFormationTest, NewcomersJoinAheadOfTheFirstAndOfTheHeavyEnd) {
    EXPECT_EQ(joinAll("A"), "A");
    EXPECT_EQ(joinAll("AB"), "BA");
    EXPECT_EQ(joinAll("ABC"), "BCA");
    EXPECT_EQ(joinAll("ABZC"), "BACZ");
    EXPECT_EQ(joinAll("ABZCT"), "BACZT");
    EXPECT_EQ(joinAll("ZA"), "AZ");
}

struct Slot {
    int x;
    int y;
};

std::vector<Slot> slotsOf(const std::vector<bool>& backRow) {
    std::vector<Slot> result;
    for (const FormationSlot& slot : formationSlots(backRow, FOLLOW_DISTANCE, UNIT)) {
        result.push_back({slot.offsetX, slot.offsetY});
    }
    return result;
}

void expectSlots(const std::vector<bool>& backRow, const std::vector<Slot>& expected) {
    const std::vector<Slot> actual = slotsOf(backRow);
    // Fatal on purpose: the loop below indexes actual by the length of expected.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].x, expected[i].x) << "member " << i;
        EXPECT_EQ(actual[i].y, expected[i].y) << "member " << i;
    }
}

// Positive x is behind the hero. A pair stands 0.5 s = 55 px to either side, and the next row is
// one column further back, 2 * 88 = 176.
TEST(PartyFormationTest, BackRowStandsInPairsBehindWithALoneLastMemberCentred) {
    expectSlots({true}, {{88, 0}});
    expectSlots({true, true}, {{88, -55}, {88, 55}});
    expectSlots({true, true, true}, {{88, -55}, {88, 55}, {176, 0}});
}

TEST(PartyFormationTest, FrontRowMarchesAheadInRowsOfThree) {
    // One row: -65 - 88 = -153; two rows: -65 - 176 = -241. Spreads: 0.75 s = 82.5, 0.5 s = 55.
    expectSlots({false}, {{-153, 0}});
    expectSlots({false, false}, {{-153, 55}, {-153, -55}});
    // 82.5 loses its fraction on both sides, giving 82 and -82.
    expectSlots({false, false, false}, {{-153, 82}, {-153, 0}, {-153, -82}});
    expectSlots({false, false, false, false}, {{-153, 82}, {-153, 0}, {-153, -82}, {-241, 0}});
    // The second row lists its centre first, so the fourth member has y 0 whether it is alone
    // there or one of three.
    expectSlots({false, false, false, false, false, false},
                {{-153, 82}, {-153, 0}, {-153, -82}, {-241, 0}, {-241, 82}, {-241, -82}});
}

// Slots come back in the members' order: 0 and 2 make the front pair, 1 and 3 the back pair.
TEST(PartyFormationTest, RowsAreCountedApart) {
    expectSlots({false, true, false, true}, {{-153, 55}, {88, -55}, {-153, -55}, {88, 55}});
}

TEST(NoteStockTest, JammingAloneWithFewNotesRechargesFourTimesAsFast) {
    struct Case {
        double count;
        bool jamming;
        bool partyEmpty;
        double bonus;
    };
    // Jamming doubles the rate, and so does being alone with few notes; at 20 notes that second
    // doubling is gone.
    for (const Case& c : {Case{10, true, true, 4}, Case{10, true, false, 2}, Case{10, false, true, 2},
                          Case{20, true, true, 2}, Case{25, false, true, 1}}) {
        EXPECT_EQ(NoteStock::bonus(c.count, c.jamming, c.partyEmpty), c.bonus) << c.count << c.jamming;
    }
    EXPECT_DOUBLE_EQ(NoteStock::recharge(10, 0.5, 4, 0.1, 199), 10.2);
}

TEST(NoteStockTest, AStockAboveTheCapFallsBackToItAtTheNextRecharge) {
    EXPECT_EQ(NoteStock::recharge(198.5 + 5, 0.1, 1, 1, 199), 199);
    EXPECT_DOUBLE_EQ(NoteStock::recharge(198.5, 0.1, 1, 1, 199), 198.6);
}

}  // namespace
}  // namespace game
