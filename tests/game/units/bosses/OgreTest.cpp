// The ogre's smash, near and far, always at the hero; what pushes him; and the boss death sequence: the halt,
// the long flash, the burst into pieces with the treasure chest, and the end.

#include <gtest/gtest.h>

#include "game/core/Weapon.h"
#include "game/effects/GroundMissileEffect.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/effects/HitFlasher.h"
#include "game/model/FollowerTypes.h"
#include "game/town/TreasureChest.h"
#include "game/units/BaseUnitView.h"
#include "game/units/FoesFixture.h"
#include "game/units/bosses/Ogre.h"
#include "game/units/bosses/OgreDeadState.h"
#include "game/units/bosses/OgreSmashState.h"
#include "game/units/enemies/EnemyMoveState.h"
#include "game/units/followers/Archer.h"

namespace game::test {
namespace {

class OgreTest : public FoesFixture {
protected:
    void SetUp() override {
        FoesFixture::SetUp();
        // Bodies blown apart fly by the stage's height, which the match without a stage leaves at 0.
        Game::height = STAGE_HEIGHT;
    }

    template <class Effect>
    int count(bool armed) const {
        int found = 0;
        for (const auto& entity : game->entities()) {
            auto effect = std::dynamic_pointer_cast<Effect>(entity);
            if (!effect || effect->isDestroyed()) {
                continue;
            }
            if constexpr (std::is_same_v<Effect, GroundSmashEffect>) {
                found += (effect->smashWeapon() != nullptr) == armed;
            } else {
                found += armed;
            }
        }
        return found;
    }

    /// The ogre swings at `target`, and the clip runs past the club's landing.
    void swing(Ogre& ogre, const std::shared_ptr<Entity>& target) {
        ogre.attackTarget = target;
        ogre.changeState<OgreSmashState>();
        run(OgreSmashState::SMASH_TIME + 100);
    }
};

TEST_F(OgreTest, IsABossThatGoesForTheHeroWithHalfItsDamage) {
    auto ogre = add<Ogre>(1, 1500, 400);
    EXPECT_TRUE(ogre->isBoss);
    EXPECT_EQ(ogre->attackChance, 1);
    EXPECT_FALSE(ogre->stopWhenInRange);
    EXPECT_TRUE(in<EnemyMoveState>(*ogre));
    EXPECT_NEAR(ogre->weapon->physicalDamage, 0.5 * ogre->props->damage(), 1e-9);
    ogre->isVisible = false;
    frame();
    EXPECT_EQ(ogre->chaseTarget, hero) << "off screen too";
}

TEST_F(OgreTest, AFarHeroGetsTwoShocksAndANearOneTheCraterWhoeverTheSwingWasAt) {
    struct Case {
        double heroX;  // px from the ogre's middle
        int missiles;
        int armedCraters;
    };
    for (const Case c : {Case{600, 2, 0}, Case{120, 0, 1}}) {
        auto ogre = add<Ogre>(1, 1000, 300);
        auto archer = add<Archer>(1, 400, 300);
        // The hero moves after the swing starts: where he stands at the landing counts.
        hero->body->position(ogre->body->midX() + 900 - hero->body->width / 2,
                             ogre->body->midY() - hero->body->height / 2);
        ogre->attackTarget = archer;
        ogre->changeState<OgreSmashState>();
        run(OgreSmashState::SMASH_TIME - 150);
        hero->body->position(ogre->body->midX() + c.heroX - hero->body->width / 2,
                             ogre->body->midY() - hero->body->height / 2);
        run(300);
        EXPECT_EQ(count<GroundMissileEffect>(true), c.missiles) << c.heroX;
        EXPECT_EQ(count<GroundSmashEffect>(true), c.armedCraters) << c.heroX;
        EXPECT_EQ(count<GroundSmashEffect>(false), 2) << "the two puffs at the club";
        const auto& smash = stateOf<OgreSmashState>(*ogre);
        EXPECT_EQ(smash.isPlayerToClose, c.missiles == 0);
        EXPECT_EQ(smash.missilePt.x, hero->body->midX());
        ogre->destroy();
        archer->destroy();
        run(6000);  // the shocks and craters run out
    }
}

TEST_F(OgreTest, OnlyWizardsAndNowAndThenBrawlersPushHim) {
    auto ogre = add<Ogre>(1, 1500, 400);
    auto archer = add<Archer>(1, 200, 200);
    EXPECT_FALSE(ogre->allowKnockback(1, 1, archer.get(), nullptr));
    archer->props->type = FollowerTypes::WIZARD;
    EXPECT_TRUE(ogre->allowKnockback(1, 1, archer.get(), nullptr));
    archer->props->type = FollowerTypes::BRAWLER;
    int pushes = 0;
    for (int i = 0; i < 1000; ++i) {
        pushes += ogre->allowKnockback(1, 1, archer.get(), nullptr);
    }
    EXPECT_GT(pushes, 50);
    EXPECT_LT(pushes, 160);
}

TEST_F(OgreTest, DyingInTheWindUpCancelsTheSmash) {
    auto ogre = add<Ogre>(1, 1000, 300);
    ogre->attackTarget = hero;
    ogre->changeState<OgreSmashState>();
    run(300);
    ogre->die();
    EXPECT_TRUE(in<OgreDeadState>(*ogre));
    run(600);
    EXPECT_EQ(count<GroundMissileEffect>(true) + count<GroundSmashEffect>(true), 0);
}

TEST_F(OgreTest, HisDeathFlashesBurstsIntoAChestAndEndsWithHimGone) {
    auto ogre = add<Ogre>(1, 1000, 300);
    swing(*ogre, hero);
    ogre->die();
    auto& death = stateOf<OgreDeadState>(*ogre);
    // He has left the enemies as he fell; the flash runs; no chest yet.
    EXPECT_TRUE(TownManager::enemies->empty());
    EXPECT_TRUE(ogre->unitView->hitFlasher->isFlashing());
    EXPECT_EQ(ogre->unitView->hitFlasher->numFlashes, BossDeathState::DEATH_FLASHES);
    EXPECT_TRUE(TownManager::treasureChestList.empty());
    // The machine stays locked in the death.
    ogre->changeState<OgreSmashState>();
    EXPECT_TRUE(in<OgreDeadState>(*ogre));
    run(BossDeathState::EXPLODE_TIME / 0.9 + 100);
    ASSERT_TRUE(death.hasExploded());
    ASSERT_EQ(TownManager::treasureChestList.size(), 1U);
    const auto& chest = TownManager::treasureChestList.front();
    EXPECT_EQ(chest->reward, ogre->props->reward);
    EXPECT_NEAR(chest->body->y, ogre->body->y + BossDeathState::CHEST_DROP * ogre->body->height, 1);
    EXPECT_FALSE(ogre->isDestroyed());
    run(8000);
    EXPECT_TRUE(ogre->isDestroyed());
    TownManager::treasureChestList.clear();
}

}  // namespace
}  // namespace game::test
