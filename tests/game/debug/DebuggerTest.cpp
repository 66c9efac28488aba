// The developer keys in a campaign match: what each key does with and without Shift, the hit-box overlay, and that
// a key which needs a match does nothing harmful in the menus.
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "game/core/Body.h"
#include "game/core/Health.h"
#include "game/core/RiffwardenMatchFixture.h"
#include "game/core/Sounds.h"
#include "game/debug/Debugger.h"
#include "game/model/EnemyTypes.h"
#include "game/model/FollowerTypes.h"
#include "game/services/PlatformDoubles.h"
#include "game/services/Steamworks.h"
#include "game/town/Building.h"
#include "game/town/CoinPowerup.h"
#include "game/town/Ground.h"
#include "hearth/input/KeyManager.h"

namespace game::test {

namespace {
// The codes are the plain numbers a KeyEvent carries; KEY_N's 78 turns up again in the error trace
// of the menus test.
constexpr int KEY_TAB = 9;
constexpr int KEY_A = 65, KEY_B = 66, KEY_G = 71, KEY_H = 72, KEY_I = 73, KEY_M = 77, KEY_N = 78, KEY_U = 85,
              KEY_W = 87, KEY_Z = 90;
}  // namespace

// Each key goes in through the host's keyboard, so these tests cover the way from the key event
// through KeyManager to Debugger and on to the running match. What a key did is then read from the
// static lists of TownManager, from GameModel and from the match's entities.
class DebuggerTest : public RiffwardenMatchFixture {
protected:
    void SetUp() override {
        RiffwardenMatchFixture::SetUp();
        // A skip in the base SetUp ends only that function, so it has to be asked for here as
        // well; going on would hand Debugger a match that was not set up.
        if (IsSkipped()) {
            return;
        }
        // The helpers below deliver their events to host.keyboard(), so KeyManager has to listen
        // to that same keyboard for a key to arrive at all.
        hearth::KeyManager::init(host.keyboard());
        Debugger::enabled = true;
        Debugger::init(match.get());
    }
    // Debugger and the invincibility are static state that outlives the fixture, so both are put
    // back before the base takes the match down; otherwise the next test would begin with them.
    void TearDown() override {
        Debugger::reset();
        Player::setIsInvincible(false);
        RiffwardenMatchFixture::TearDown();
    }

    // Sends a single event with its repeat flag left at the default. A repeated key has to be
    // built by hand, as the first test does.
    void key(int code, bool down) {
        engine::KeyEvent event;
        event.type = down ? engine::KeyEvent::Type::Down : engine::KeyEvent::Type::Up;
        event.code = code;
        host.keyboard().deliver(event);
    }
    void press(int code) {
        key(code, true);
        key(code, false);
    }
    // Shift goes down before the key and up after it, so the modifier is held for the whole press.
    void shiftPress(int code) {
        key(Debugger::SHIFT, true);
        press(code);
        key(Debugger::SHIFT, false);
    }
    std::size_t enemyCount() const { return TownManager::enemies->size(); }
    std::size_t partySize() const { return TownManager::followers->size(); }
    // Coins have no list of their own, so they are picked out of the match's entities by type. A
    // destroyed coin that is still in the list does not count.
    std::size_t coinCount() const {
        std::size_t coins = 0;
        for (const auto& entity : match->entities()) {
            coins += dynamic_cast<CoinPowerup*>(entity.get()) != nullptr && !entity->isDestroyed() ? 1 : 0;
        }
        return coins;
    }
};

TEST_F(DebuggerTest, ShiftBringsTheKeysFollowerAndPlainABringsThirtyGoblinsAlongTheTop) {
    untilHeroArrives();
    shiftPress(KEY_A);
    shiftPress(KEY_W);
    ASSERT_EQ(partySize(), 2U);
    // A held key repeats its action with every repeat of the system.
    key(Debugger::SHIFT, true);
    // Shift and A are held here, so the press and its one repeat bring two followers on top of the
    // archer and the wizard: 2 + 2 = 4.
    key(KEY_A, true);
    engine::KeyEvent repeat;
    // The type is not set, so the event goes out with the default one; the count of four below
    // needs that default to be a key going down.
    repeat.code = KEY_A;
    repeat.repeat = true;
    host.keyboard().deliver(repeat);
    key(KEY_A, false);
    key(Debugger::SHIFT, false);
    ASSERT_EQ(partySize(), 4U);
    // New followers join at the end of the list, so the first two places still belong to the first
    // two presses.
    EXPECT_EQ(std::dynamic_pointer_cast<BaseUnit>(TownManager::followers->at(0))->props->type, FollowerTypes::ARCHER);
    EXPECT_EQ(std::dynamic_pointer_cast<BaseUnit>(TownManager::followers->at(1))->props->type, FollowerTypes::WIZARD);

    // The first wave may have sent its own enemies by now.
    const std::size_t before = enemyCount();
    press(KEY_A);
    ASSERT_EQ(enemyCount(), before + 30);
    // With a unit of 40 and a town from 100 to 500, for instance, the top lane lies at 100 + 10 =
    // 110 and the limit at 300 - 30 = 270, so a goblin between the two cannot be in the middle
    // lane.
    const double topLane = TownManager::minY() + 0.25 * Game::unitSize();
    const double middleLane = (TownManager::minY() + TownManager::maxY()) / 2 - 0.75 * Game::unitSize();
    for (std::size_t i = before; i < enemyCount(); ++i) {
        const auto& enemy = TownManager::enemies->at(i);
        EXPECT_EQ(std::dynamic_pointer_cast<BaseUnit>(enemy)->props->type, EnemyTypes::GOBLIN0);
        // Lane 0, a quarter unit below the town's top edge, with its own small spread.
        EXPECT_GE(enemy->body->y, topLane - 1);
        EXPECT_LT(enemy->body->y, middleLane);
    }
}

TEST_F(DebuggerTest, GoldNotesInvincibilityAndAHitOnTheWholeParty) {
    untilHeroArrives();
    const double gold = GameModel::gold();
    press(KEY_G);
    EXPECT_EQ(GameModel::gold(), gold + 10000);
    EXPECT_EQ(coinCount(), 150U);
    // The loop looks at the whole match and skips what is not a coin; the count of 150 before it
    // makes sure that there is something to check.
    for (const auto& entity : match->entities()) {
        if (dynamic_cast<CoinPowerup*>(entity.get()) != nullptr) {
            // Within 5 units either side of 3 units in from the right edge, and 2 units about the top edge.
            EXPECT_LE(std::abs(entity->body->x - (TownManager::maxX() - 3 * Game::unitSize())),
                      5 * Game::unitSize() + 1);
            EXPECT_LE(std::abs(entity->body->y - TownManager::minY()), 2 * Game::unitSize() + 1);
        }
    }

    press(KEY_N);
    EXPECT_EQ(hero->noteCount, 99);
    // The key is a toggle: the first press switches invincibility on and the second takes it off
    // again.
    press(KEY_I);
    EXPECT_TRUE(Player::isInvincible());
    press(KEY_I);
    EXPECT_FALSE(Player::isInvincible());

    // Two followers of different keys give the hit a party to fall on; with an empty party the
    // loop below would pass without checking anything.
    shiftPress(KEY_A);
    shiftPress(KEY_H);
    // Hits are noted before the blow, so each follower is compared with its own earlier value and
    // the test needs no knowledge of how much damage the key does.
    std::vector<double> hits;
    for (const auto& follower : *TownManager::followers) {
        hits.push_back(follower->health->hits());
    }
    press(KEY_H);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_LT(TownManager::followers->at(i)->health->hits(), hits[i]) << i;
    }
}

TEST_F(DebuggerTest, MTakesTheMusicAndTheEffectsInTurn) {
    // The sound groups are shared statics, so both are opened first. From there the presses give
    // music off with effects on, then music on with effects off.
    Sounds::musicGroup().setMute(false);
    Sounds::fxGroup().setMute(false);
    press(KEY_M);
    EXPECT_TRUE(Sounds::musicGroup().mute());
    EXPECT_FALSE(Sounds::fxGroup().mute());
    press(KEY_M);
    EXPECT_FALSE(Sounds::musicGroup().mute());
    EXPECT_TRUE(Sounds::fxGroup().mute());
}

TEST_F(DebuggerTest, TabOpensTheStoresOverlayWhereTheBuildHasTheClient) {
    press(KEY_TAB);  // no client: only the log hears of it
    auto steam = std::make_shared<RecordingSteam>();
    const auto stage = engine::make<engine::Stage>(100, 100);
    // The factory hands out the recording double, so from here on a client exists and the next Tab
    // reaches it.
    Steamworks::init(*stage, [steam] { return steam; });
    press(KEY_TAB);
    // Comparing the whole list shows that only the second press got through; the first was not
    // kept back and played later.
    EXPECT_EQ(steam->calls, (std::vector<std::string>{"overlay FOO"}));
    // Takes the double out of the static Steamworks again, so that a later test starts without a
    // client.
    Steamworks::reset();
}

TEST_F(DebuggerTest, KeysWithoutAnActionChangeNothing) {
    untilHeroArrives();
    const double gold = GameModel::gold();
    // No frame runs between this count and the comparison below, so the first wave cannot add
    // enemies in the meantime.
    const std::size_t enemies = enemyCount();
    for (int code : {KEY_U, KEY_Z, KEY_W}) {
        press(code);
    }
    shiftPress(KEY_U);
    EXPECT_EQ(partySize(), 0U);
    EXPECT_EQ(enemyCount(), enemies);
    EXPECT_EQ(GameModel::gold(), gold);
    // A working key at the end shows that the debugger was listening throughout; without it, the
    // unchanged numbers could also mean that no key arrived.
    shiftPress(KEY_A);
    EXPECT_EQ(partySize(), 1U);
}

TEST_F(DebuggerTest, TheOverlayDrawsEveryBoxOfTheStruckKindsAndEmptiesWhenOff) {
    untilHeroArrives();
    shiftPress(KEY_A);
    frame();
    frame();
    ASSERT_NE(Debugger::boxes(), nullptr);
    // The layer of boxes exists while the overlay is off, but frames leave it empty.
    EXPECT_EQ(Debugger::boxes()->numChildren(), 0);

    press(KEY_B);
    frame();
    // The hero, the follower, the town's buildings: at least one box each, none of the ground.
    std::size_t expected = 0;
    for (const auto& entity : match->entities()) {
        if (entity->view && entity->body && entity != Ground::entity &&
            (dynamic_cast<BaseUnit*>(entity.get()) != nullptr || dynamic_cast<Building*>(entity.get()) != nullptr)) {
            // A body without hit areas of its own still gets one box, hence the minimum of 1: a
            // body with three areas adds 3, one with none adds 1.
            expected += std::max<std::size_t>(entity->body->hitAreas.size(), 1);
        }
    }
    // A lower bound only, since entities of other kinds may add boxes that this count leaves out.
    EXPECT_GE(static_cast<std::size_t>(Debugger::boxes()->numChildren()), expected);
    // The hero's box lands where its body shows on the stage.
    const engine::Point heroOnStage = Game::worldSprite->localToGlobal({hero->body->x, hero->body->y});
    bool found = false;
    for (int i = 0; i < Debugger::boxes()->numChildren(); ++i) {
        const engine::DisplayObject& box = *Debugger::boxes()->getChildAt(i);
        // Both positions are turned into stage coordinates before they are compared, because the
        // boxes and the world are different containers. The width must match as well, so that
        // another box at nearly the same place is not taken for the hero's.
        const engine::Point place = Debugger::boxes()->localToGlobal({box.x(), box.y()});
        found = found || (std::abs(place.x - heroOnStage.x) < 1 && std::abs(place.y - heroOnStage.y) < 1 &&
                          std::abs(box.width() - hero->body->width) < 1);
    }
    EXPECT_TRUE(found);

    // The weapons' reach shows in red: the wizard's blast among them.
    shiftPress(KEY_W);
    frame();
    int tinted = 0;
    for (int i = 0; i < Debugger::boxes()->numChildren(); ++i) {
        const auto* image = dynamic_cast<const engine::Image*>(Debugger::boxes()->getChildAt(i).get());
        // A child that is not an image fails the cast and counts as 0 instead of being read as
        // one.
        tinted += image != nullptr && image->color() == 0xFF0000 ? 1 : 0;
    }
    EXPECT_GT(tinted, 0);

    // The second press switches the overlay off, and the frame after it clears the boxes already
    // drawn.
    press(KEY_B);
    frame();
    EXPECT_EQ(Debugger::boxes()->numChildren(), 0);
}

// There is no match and no keyboard here; the tests call Debugger::keyPressed directly.
class DebuggerMenusTest : public ModelFixture {};

TEST_F(DebuggerMenusTest, NotesWithoutAMatchAreTracedAsAnErrorAndGoldStillComesWithoutCoins) {
    GameModel::loadSaves(false);
    auto slot = std::make_shared<SaveGameData>();
    GameModel::setCurrentSave(slot);
    // Makes sure that no earlier test left a match behind, for then N would find its hero and
    // there would be no error to trace.
    ASSERT_EQ(Game::game, nullptr);
    Debugger::keyPressed(KEY_N);
    EXPECT_TRUE(traced("[Debugger] Key 78 failed"));
    const double gold = GameModel::gold();
    // The gold belongs to GameModel and is paid without a match; only the coins need one. This
    // also shows that the failed key before it did not stop the debugger.
    Debugger::keyPressed(KEY_G);
    EXPECT_EQ(GameModel::gold(), gold + 10000);
    Debugger::reset();
}

}  // namespace game::test
