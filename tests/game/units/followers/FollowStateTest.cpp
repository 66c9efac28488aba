// A follower in the party on the game's own art: its place is its offsets turned with the hero's heading, it
// joins when it reaches the hero and may fight 1500 ms later (at once in survival), it rests while the hero does
// not lead, and a brawler picks the nearest enemy.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "game/core/Weapon.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/model/UnitProps.h"
#include "game/units/FoesFixture.h"
#include "game/units/enemies/Goblin.h"
#include "game/units/followers/Archer.h"
#include "game/units/followers/Brawler.h"
#include "game/units/followers/FollowState.h"
#include "game/units/followers/PartyAttacks.h"

namespace game::test {
namespace {

// Most tests here drive one FollowState step by hand with update(17) and read the result straight
// away, so the hero and the enemies do not move in between. The joining tests use whole frames
// instead, and there the unit is added without member(), which would mark it as already joined.
class FollowStateTest : public FoesFixture {
protected:
    /// A party member near its place, done joining.
    template <class Kind>
    std::shared_ptr<Kind> member(int offsetX, int offsetY) {
        auto unit = add<Kind>(1, 900, 400);
        unit->isSpawning = false;
        unit->offsetX = offsetX;
        unit->offsetY = offsetY;
        return unit;
    }
    // Gives the unit's own state object, so tx, ty and the firing flag can be read after an
    // update. The unit must have a FollowState for this to make sense.
    FollowState& follow(const BaseUnit& unit) { return stateOf<FollowState>(unit); }
};

TEST_F(FollowStateTest, ItsPlaceIsItsOffsetsTurnedWithTheHerosHeading) {
    auto archer = member<Archer>(100, 50);
    const double heroX = hero->body->x + hero->body->width / 2;
    const double heroY = hero->body->y + hero->body->height / 2;
    struct Case {
        double angle;
        double ox;
        double oy;
    };
    // x' = x cos - y sin, y' = x sin + y cos, screen y downwards.
    const Case cases[] = {{0, 100, 50}, {std::numbers::pi / 2, -50, 100}, {std::numbers::pi, -100, -50}};
    // For a quarter turn the offsets 100, 50 give x' = 100 * 0 - 50 * 1 = -50 and y' = 100 * 1 +
    // 50 * 0 = 100. The target is the top left corner of the archer, hence the half sizes taken
    // off, and 1 px is left for rounding.
    for (const Case& c : cases) {
        hero->moveAngle = c.angle;
        follow(*archer).update(17);
        EXPECT_NEAR(follow(*archer).tx, heroX + c.ox - archer->body->halfWidth, 1) << c.angle;
        EXPECT_NEAR(follow(*archer).ty, heroY + c.oy - archer->body->halfHeight, 1) << c.angle;
    }
}

TEST_F(FollowStateTest, ItRestsWhileTheHeroDoesNotLead) {
    auto archer = member<Archer>(100, 0);
    archer->body->position(200, 200);  // far from its place
    // Both speeds are cleared before the update, so any speed found afterwards was set by that one
    // step and is not left over from the step before.
    const auto rests = [&] {
        archer->physics->vx = 0;
        archer->physics->vy = 0;
        follow(*archer).update(17);
        return archer->physics->vx == 0 && archer->physics->vy == 0;
    };
    EXPECT_FALSE(rests()) << "the hero leads: it walks";
    // Each reason to rest is switched off again before the next is tried, so every check stands on
    // one reason alone. The hero's death comes last because no flag takes it back.
    hero->headsBeBanging = true;
    EXPECT_TRUE(rests());
    hero->headsBeBanging = false;
    hero->isVictorious = true;
    EXPECT_TRUE(rests());
    hero->isVictorious = false;
    Game::mode = GameMode::ENDLESS;
    EXPECT_TRUE(rests());
    Game::mode = GameMode::NORMAL;
    hero->die();
    EXPECT_TRUE(rests());
}

TEST_F(FollowStateTest, NearItsPlaceTheBackRowWaitsWhileTheHeroComesTowardsIt) {
    hero->moveAngle = 0;
    hero->currentAnimation = "run";  // a standing hero is waited for anyway
    auto archer = member<Archer>(300, 0);
    follow(*archer).update(17);
    // 10 px short of its place, the hero 300 px away.
    archer->body->position(follow(*archer).tx - 10, follow(*archer).ty);
    // Fakes the hero's last step through his previous position. The archer stands to his right, so
    // having been 20 px further left means he came nearer, and 20 px further right means he walked
    // away. His real position stays the same in both cases.
    const auto moves = [&](double heroWasAt) {
        hero->physics->prevX = heroWasAt;
        hero->physics->prevY = hero->body->y;
        archer->physics->vx = 0;
        archer->physics->vy = 0;
        follow(*archer).update(17);
        return archer->physics->vx != 0;
    };
    EXPECT_FALSE(moves(hero->body->x - 20)) << "the hero came nearer: it waits";
    EXPECT_TRUE(moves(hero->body->x + 20)) << "the hero walked away: it follows";
    hero->currentAnimation = "idle";
    EXPECT_FALSE(moves(hero->body->x + 20)) << "the hero stands: it waits";
}

TEST_F(FollowStateTest, TheBackRowFightsFromWhereItWaitsForAStandingHero) {
    hero->moveAngle = 0;
    auto archer = member<Archer>(200, 0);
    archer->weapon->setCooldownTime(0);
    // This first update is there to work out tx and ty, which the archer is then placed by.
    follow(*archer).update(17);
    // Too far from its place to fight on the move, near enough to wait there; a goblin beside it.
    const double u = Game::unitSize();
    archer->body->position(follow(*archer).tx + 1.5 * u, follow(*archer).ty);
    auto goblin = add<Goblin>(1, archer->body->x + 0.5 * u, archer->body->y);
    struct Case {
        const char* heroAnimation;
        bool fights;
    };
    // Position, goblin and cooldown are the same in both cases and the hero's animation alone
    // differs. The running case goes first, as an attack begun in the standing case could still
    // count as firing.
    for (const Case& c : {Case{"run", false}, Case{"idle", true}}) {
        hero->currentAnimation = c.heroAnimation;
        follow(*archer).update(17);
        EXPECT_EQ(follow(*archer).isFiring(), c.fights) << "the hero's " << c.heroAnimation;
    }
    EXPECT_EQ(archer->attackTarget, goblin);
}

TEST_F(FollowStateTest, ItJoinsOnReachingTheHeroAndFightsOnly1500MsLater) {
    auto brawler = add<Brawler>(1, 100, 100);
    // The hero is moved to the brawler, so one frame is enough to join. The checks after 1400 and
    // 1600 ms then enclose the 1500 ms pause from both sides.
    hero->body->position(brawler->body->x + 50, brawler->body->y);
    frame();
    ASSERT_EQ(hero->followers.size(), 1U);
    EXPECT_EQ(hero->followers.front(), brawler);
    EXPECT_TRUE(brawler->isSpawning);
    run(1400);
    EXPECT_TRUE(brawler->isSpawning);
    run(200);
    EXPECT_FALSE(brawler->isSpawning);
}

TEST_F(FollowStateTest, InSurvivalItJoinsAtOnce) {
    // The mode is set before the archer is added and before the hero comes near, so the whole
    // joining happens under survival rules.
    Game::mode = GameMode::SURVIVAL;
    auto archer = add<Archer>(1, 100, 100);
    hero->body->position(archer->body->x + 50, archer->body->y);
    frame();
    EXPECT_FALSE(archer->isSpawning);
}

TEST_F(FollowStateTest, ABrawlerPicksTheNearestEnemy) {
    auto brawler = member<Brawler>(0, 0);
    // Settled on its place, the hero's centre.
    brawler->body->position(hero->body->midX() - brawler->body->halfWidth,
                            hero->body->midY() - brawler->body->halfHeight);
    brawler->weapon->setCooldownTime(0);
    const double x = brawler->body->x;
    const double y = brawler->body->y;
    // The nearest goblin, 60 px off, is neither the first nor the last in the list, so taking
    // either end of the list would fail. The others are 160 and 200 px away.
    auto far = add<Goblin>(1, x + 160, y);
    auto near = add<Goblin>(1, x + 60, y);
    auto behind = add<Goblin>(1, x - 200, y);
    follow(*brawler).update(17);
    ASSERT_TRUE(follow(*brawler).isFiring());
    EXPECT_EQ(brawler->attackTarget, near);
}

TEST_F(FollowStateTest, TheAimPicksTheAngledAttackAndItsBoundsPlayTheLevelOne) {
    auto archer = member<Archer>(0, 0);
    const double x = archer->body->x;
    const double y = archer->body->y;
    struct Case {
        double dx;
        double dy;
        const char* animation;
    };
    // Screen y grows downwards: a foe below is aimed at with a negative angle.
    for (const Case& c : {Case{300, 0, "attack"}, Case{-300, 0, "attack"}, Case{0, 300, "attackDown"},
                          Case{0, -300, "attackUp"}, Case{300, 300, "attackDown"}, Case{-300, -300, "attackUp"}}) {
        auto foe = add<Goblin>(1, x + c.dx, y + c.dy);
        // A foe at 300, 300 lies below right, giving an angle near -0.79, which is past the bound
        // of 0.5 and plays the downward attack. One straight to the left is near half a turn and
        // still counts as level, which is why there is a second pair of bounds.
        EXPECT_EQ(PartyAttacks::attackAnimation(PartyAttacks::aimAngle(*archer, *foe), true), c.animation)
            << c.dx << "," << c.dy;
        foe->destroy();
    }
    const double limit = std::numbers::pi - PartyAttacks::ANGLED_LIMIT;
    // The bounds themselves belong to the level attack, so the comparisons behind this must be
    // strict. An angle of 1 lies beyond 0.5 and takes the upward clip.
    for (double bound : {0.5, -0.5, limit, -limit}) {
        EXPECT_EQ(PartyAttacks::attackAnimation(bound, true), "attack") << bound;
    }
    EXPECT_EQ(PartyAttacks::attackAnimation(1, true, "run"), "runattackUp");
    EXPECT_EQ(PartyAttacks::attackAnimation(1, false, "run"), "runattack") << "without angled animations";
}

TEST_F(FollowStateTest, InAnInsaneCampaignOnlyFollowersReachThreeUnitsFurther) {
    // The same draws for both pairs: each unit's stats are spread at random.
    engine::random().reseed(7);
    auto archer = add<Archer>(1, 100, 100);
    engine::random().reseed(9);
    auto goblin = add<Goblin>(1, 900, 100);
    GameModel::setCurrentSave(std::make_shared<SaveGameData>());
    GameModel::currentSave()->insaneMode = true;
    GameModel::match.mode = GameMode::NORMAL;
    engine::random().reseed(7);
    auto insaneArcher = add<Archer>(1, 100, 300);
    engine::random().reseed(9);
    auto insaneGoblin = add<Goblin>(1, 900, 300);
    // The save is taken away before anything is compared, so the longer reach must have been fixed
    // when the archer was made.
    GameModel::setCurrentSave(nullptr);
    // With a reach of 4 the insane archer gets 7: his shots fly 7 * 0.75 = 5.25 and his hit area
    // is 7 unit sizes wide. The goblin made under the same save keeps his reach and area.
    const double reach = archer->props->attackRange + 3;
    EXPECT_EQ(insaneArcher->props->attackRange, reach) << "the record keeps the longer reach";
    EXPECT_DOUBLE_EQ(insaneArcher->weapon->bulletRange, reach * 0.75);
    EXPECT_EQ(insaneArcher->weapon->hitAreas.front()->width, engine::toInt(reach * Game::unitSize()));
    EXPECT_EQ(insaneGoblin->props->attackRange, goblin->props->attackRange);
    EXPECT_EQ(insaneGoblin->weapon->hitAreas.front()->width, goblin->weapon->hitAreas.front()->width);
}

}  // namespace
}  // namespace game::test
