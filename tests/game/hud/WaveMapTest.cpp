// The wave map between waves and at a defeat: it hides 3750 ms after it shows whatever positive time it is given,
// stays when given none, wins the waves behind it, marks the furthest earlier defeat, and brings the stats panel
// at a defeat even where the wave has no square; hiding clears only its own buttons from the navigation.

#include "game/hud/WaveMap.h"

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/display/Quad.h"
#include "game/hud/WaveIcon.h"
#include "game/hud/WaveMapPanels.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/modes/WaveManager.h"
#include "game/town/TownManager.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/locale/Strings.h"

namespace game::test {
namespace {

constexpr int BONUS_WAVE = 3;  // unlocks the healer on every platform

class WaveMapTest : public HudFixture {
protected:
    std::shared_ptr<WaveMap> build() {
        auto map = engine::make<WaveMap>();
        map->setWidth(0.4 * WIDTH);
        stage->mainRoot().addChild(map);
        return map;
    }
};

TEST_F(WaveMapTest, ItHides3750MsAfterItShowsWhateverTimeItIsGiven) {
    auto map = build();
    int closed = 0;
    map->show(
        2, 2000, [&closed] { ++closed; }, 0.05);
    wait(800);
    EXPECT_DOUBLE_EQ(map->y(), map->topY()) << "dropped in within 0.7 s";
    // This brings the total to 3700 ms, 50 short of the hiding. The next wait ends at 4500, which
    // leaves 750 ms for the 0.7 s slide out. The 2000 given to show would have closed the map long
    // before.
    wait(3750 - 800 - 50);
    EXPECT_EQ(closed, 0);
    EXPECT_GT(map->y(), -map->height());
    wait(100 + 700);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(map->visible());
    // Longer than another 3750 ms, so a timer that was started twice or repeats would show up in
    // the count.
    wait(5000);
    EXPECT_EQ(closed, 1) << "the callback runs once";
}

TEST_F(WaveMapTest, ABonusWaveUnlocksItsUnitEvenBeforeTheTownCanRaiseIt) {
    // A new save has the unit still locked, which the unlock below needs in order to prove
    // anything.
    GameModel::setCurrentSave(std::make_shared<SaveGameData>());
    const std::string type = *WaveManager::getWaveBonus(BONUS_WAVE);
    ASSERT_TRUE(GameModel::isUnitLocked(type));
    auto& kinds = TownManager::followerKinds();
    // Taken out for the test, should the kind exist by now.
    auto raised = kinds.extract(type);
    auto map = build();
    map->show(BONUS_WAVE, 2000, nullptr, 0.05);
    // Showing the map at a wave leaves that wave open; moving on to wave 4 is what completes wave
    // 3 and its bonus.
    map->advanceTo(BONUS_WAVE + 1);
    wait(1000);
    EXPECT_FALSE(GameModel::isUnitLocked(type));
    EXPECT_EQ(map->bonusDropdown()->parent(), map.get());
    // An error raised while the panel is built for a missing kind could end up in the trace alone,
    // so the trace is searched as well.
    for (const auto& line : trace) {
        EXPECT_EQ(line.find("[Host] Error"), std::string::npos) << line;
    }
    // The extracted node is empty when the town had no such kind, and then there is nothing to put
    // back.
    if (raised) {
        kinds.insert(std::move(raised));
    }
}

TEST_F(WaveMapTest, WithoutATimeItStaysAndAfterADefeatNothingHidesIt) {
    auto map = build();
    map->show(0, -1, nullptr, 0.2);
    map->killDavu();
    // Well past 3750 ms, so a timer started in spite of the -1 would have hidden the map by now.
    wait(6000);
    EXPECT_TRUE(map->visible());
    EXPECT_DOUBLE_EQ(map->y(), map->topY());
    EXPECT_EQ(map->title(), hearth::getString("DEFEAT", true));
    EXPECT_TRUE(map->waveIcons()[0]->hasTombstone());
    EXPECT_EQ(map->statsDropdown()->parent(), map.get()) << "the stats panel came after the bump";
}

TEST_F(WaveMapTest, ADefeatBeyondTheSquaresStillBringsTheStatsPanel) {
    auto map = build();
    // Wave 40 has no icon to carry a tombstone, so the panel must not depend on that step to
    // appear.
    map->show(40, -1, nullptr, 0.2);
    map->killDavu();
    wait(1500);
    EXPECT_EQ(map->statsDropdown()->parent(), map.get());
}

TEST_F(WaveMapTest, AShowWinsTheWavesBehindAndAnAdvanceMovesOn) {
    auto map = build();
    map->show(5, 2000, nullptr);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(map->waveIcons()[static_cast<std::size_t>(i)]->state(), WaveIcon::COMPLETE) << i;
    }
    // show completes only the waves before the given one, 0 to 4 here, and leaves 5 itself
    // untouched. advanceTo then completes 5 and puts 6 in progress.
    EXPECT_EQ(map->waveIcons()[5]->state(), WaveIcon::UNCOMPLETE);
    EXPECT_EQ(map->title(), hearth::getString("LEVEL_NOON", true));
    map->advanceTo(6);
    EXPECT_EQ(map->waveIcons()[5]->state(), WaveIcon::COMPLETE);
    EXPECT_EQ(map->waveIcons()[6]->state(), WaveIcon::IN_PROGRESS);
    EXPECT_EQ(map->currentIndex(), 6);
}

TEST_F(WaveMapTest, TheFurthestEarlierDefeatIsMarkedOnlyAhead) {
    auto map = build();
    map->show(7, -1, nullptr);
    // The wave must lie strictly ahead: with the map at 7, a defeat at 7 is passed over and one at
    // 12 is marked.
    map->showTombstone(7);
    EXPECT_FALSE(map->waveIcons()[7]->hasTombstone()) << "not the wave it stands on";
    map->showTombstone(12);
    EXPECT_TRUE(map->waveIcons()[12]->hasTombstone());
}

TEST_F(WaveMapTest, HidingClearsOnlyItsOwnButtonsFromTheNavigation) {
    // The focus needs its binder before the first call to FocusManager, so this comes ahead of the
    // map.
    focus();
    auto map = build();
    auto other = engine::make<engine::Quad>(10, 10);
    stage->mainRoot().addChild(other);
    hearth::FocusManager::setFocusTargets({other}, other.get());
    map->statsDropdown()->hide();
    EXPECT_EQ(hearth::FocusManager::currentFocus(), other) << "another view's focus stays";

    // Now the panel's own buttons are the navigation targets, so the same hide call has to clear
    // them; left behind, they would keep the focus on a hidden panel.
    map->statsDropdown()->restoreFocus(true);
    ASSERT_NE(hearth::FocusManager::currentFocus(), nullptr);
    map->statsDropdown()->hide();
    EXPECT_EQ(hearth::FocusManager::currentFocus(), nullptr);
    EXPECT_TRUE(hearth::FocusManager::focusTargets().empty());
}

TEST_F(WaveMapTest, GoldReadsWithLeadingZerosChosenBeforeRounding) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {{5, "0005"}, {999, "0999"}, {1000, "1000"}, {12345, "12345"}, {9.6, "00010"}, {0, "0000"}};
    // The zeros are chosen from the unrounded value: 9.6 is below 10 and gets three, then rounds
    // to 10, which makes five characters, 00010. 999 gets one zero, 1000 and above none.
    for (const auto& c : cases) {
        EXPECT_EQ(WaveMapStatsPanel::formatGold(c.value), c.shown) << c.value;
    }
}

}  // namespace
}  // namespace game::test
