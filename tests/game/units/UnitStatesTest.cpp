// The generic states on a unit drawn with the goblin's baked clip: the hit animation's end hands the unit back,
// the stun's stars come once and go, and a death either plays out and leaves the match or blows the body apart.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"
#include "game/core/Body.h"
#include "game/core/Health.h"
#include "game/core/Physics.h"
#include "game/core/StateMachine.h"
#include "game/effects/ImageClip.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/town/Pickups.h"
#include "game/town/TownManager.h"
#include "game/units/ArtFixture.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/enemies/EnemyMoveState.h"
#include "game/units/states/DeadState.h"
#include "game/units/states/HitState.h"
#include "game/units/states/IdleState.h"
#include "game/units/states/StunState.h"
#include "hearth/textures/Textures.h"

namespace game {
namespace {

// Drives units through hit, stun and death by calling hitUnit(), stun() or die() and then running
// the match clock to a moment just short of, or just past, an animation's end. Each check reads
// what such a moment leaves behind: the current state, the clip's name, the children of the view's
// layer, or the size of the pickup list. GoblinLook and Drawn give a unit of any type the same
// clip, so one set of clip lengths serves every test. The fixture writes static fields of Game and
// TownManager, so its SetUp has to run before a unit is added.
constexpr double PLAYFIELD = 100000;   // px each way from the origin
constexpr double HIT_ANIMATION = 400;  // clip ms of the goblin's "hit"
constexpr double DEAD_ANIMATION = 1100;

/// A kind's view as kinds build theirs: the goblin's clip on "idle" inside the layer, and its size.
class GoblinLook : public BaseUnitView {
public:
    using BaseUnitView::BaseUnitView;
    void init() override {
        BaseUnitView::init();
        spriter = hearth::Textures::getSpriterClip("goblin");
        spriter->play("idle");
        layer->addChild(spriter);
        characterWidth = 180;
        characterHeight = 230;
    }
};

/// A unit of any kind, drawn as a goblin, with 10 hits.
class Drawn : public BaseUnit {
public:
    explicit Drawn(std::string type) : BaseUnit(std::move(type)) {}
    // The props are filled before create() is called, so they are there for whatever create()
    // builds. The view is handed over as a function's address, which leaves the building of the
    // look to create().
    void init() override {
        props = std::make_shared<UnitProps>();
        props->healthUpgrades = std::vector<double>{10};
        create(&viewOf<GoblinLook>);
    }
};

class UnitStatesTest : public test::ArtFixture {
protected:
    void SetUp() override {
        ArtFixture::SetUp();
        Game::height = STAGE_HEIGHT;  // the pieces of a body fly by the stage's height
        // Left, top, width and height: from -100000 with a size of 200000 it reaches +100000, so
        // no pushed unit or flying piece comes near an edge.
        TownManager::innerBounds = {-PLAYFIELD, -PLAYFIELD, 2 * PLAYFIELD, 2 * PLAYFIELD};
    }
    void TearDown() override {
        // The bounds and the pickup list are static and would outlive the fixture, so they are
        // cleared before the base tears the match down.
        TownManager::innerBounds = {};
        TownManager::powerupList.reset();
        ArtFixture::TearDown();
    }
    // The position is set and spawning switched off before the unit joins the match, so its first
    // frame already finds it in place and able to act.
    std::shared_ptr<Drawn> add(const std::string& type, double x = 0) {
        auto unit = engine::make<Drawn>(type);
        unit->body->x = x;
        unit->isSpawning = false;
        game->addEntity(unit);
        return unit;
    }
    // The goblin's own clip is a child of the same layer, so children are told apart by type: only
    // an ImageClip counts as a set of stars.
    static int starsIn(const BaseUnitView& view) {
        int count = 0;
        for (int i = 0; i < view.layer->numChildren(); ++i) {
            count += dynamic_cast<ImageClip*>(view.layer->getChildAt(i).get()) != nullptr ? 1 : 0;
        }
        return count;
    }
};

TEST_F(UnitStatesTest, TheEndOfTheHitAnimationHandsTheUnitBack) {
    auto pet = add("pet");
    auto enemy = add(UnitTypes::ENEMY);
    // The hero stands 300 px left of the two units at 0, so a push away from him has a positive
    // vx.
    auto hero = add(UnitTypes::PLAYER, -300);
    pet->hitUnit(1, hero.get());
    enemy->hitUnit(1, hero.get());
    ASSERT_TRUE(pet->state->isCurrent(stateClass<HitState>()));
    EXPECT_EQ(pet->unitView->currentAnimation(), "hit");
    EXPECT_GT(pet->physics->vx, 0) << "pushed away from the hero";
    run(HIT_ANIMATION + 100);
    EXPECT_TRUE(pet->state->isCurrent(stateClass<IdleState>()));
    EXPECT_EQ(pet->unitView->currentAnimation(), "idle");
    EXPECT_TRUE(enemy->state->isCurrent(stateClass<EnemyMoveState>())) << "an enemy takes up the chase";
}

TEST_F(UnitStatesTest, StunStarsComeOnceAndGoWithTheStun) {
    auto enemy = add(UnitTypes::ENEMY);
    enemy->stun(0, 0, 500);
    EXPECT_EQ(starsIn(*enemy->unitView), 1);
    run(300);
    // Renewed at 300 ms, the stun lasts until about 800. The check at 700 lies past the first
    // stun's end at 500, so it passes only if the second call prolonged it; the check at 900 finds
    // it over.
    enemy->stun(0, 0, 500);
    EXPECT_EQ(starsIn(*enemy->unitView), 1) << "a second stun keeps one set of stars";
    run(400);
    EXPECT_TRUE(enemy->state->isCurrent(stateClass<StunState>()));
    run(200);
    EXPECT_TRUE(enemy->state->isCurrent(stateClass<EnemyMoveState>()));
    EXPECT_EQ(starsIn(*enemy->unitView), 0);
}

TEST_F(UnitStatesTest, AFallPlaysOutThenTheUnitLeavesTheMatch) {
    auto enemy = add(UnitTypes::ENEMY);
    enemy->stun();
    enemy->die();
    ASSERT_TRUE(enemy->isDead());
    EXPECT_EQ(enemy->unitView->currentAnimation(), "dead");
    EXPECT_EQ(starsIn(*enemy->unitView), 0) << "death ends the stun";
    // 550 ms is the middle of the fall; the 1100 ms run below brings the total to 1650, well past
    // its end.
    run(DEAD_ANIMATION / 2);
    EXPECT_FALSE(enemy->isDestroyed());
    run(DEAD_ANIMATION);
    EXPECT_TRUE(enemy->isDestroyed());
    EXPECT_EQ(enemy->state, nullptr);
}

TEST_F(UnitStatesTest, AnExplosiveLastBlowBlowsTheBodyApart) {
    auto enemy = add(UnitTypes::ENEMY);
    // The pieces are fetched while the unit is still whole, so that the same piece can be measured
    // before and after the blast.
    const auto pieces = enemy->unitView->getPieces();
    ASSERT_FALSE(pieces.empty());
    const double startY = pieces.front()->y();
    // Set before die(), since the choice between falling and bursting belongs to the death itself.
    enemy->explodeOnDeath = true;
    enemy->die();
    run(100);
    EXPECT_NE(pieces.front()->y(), startY) << "the pieces fly";
    EXPECT_FALSE(enemy->spriterView()->isPlaying());
    run(6000);
    EXPECT_TRUE(enemy->isDestroyed()) << "the unit goes once the pieces have faded";
}

TEST_F(UnitStatesTest, AFallenFollowerLeavesNotesForTheHeroUnlessItWasBlownApart) {
    TownManager::powerupList = std::make_shared<PowerupList>();
    // Reads the static list anew at each call, so the counts add up over the three deaths: 0, then
    // 5, then 7.
    auto notes = [] { return TownManager::powerupList->size(); };
    auto blown = add(UnitTypes::FOLLOWER);
    blown->explodeOnDeath = true;
    blown->die();
    run(6000);
    ASSERT_TRUE(blown->isDestroyed());
    EXPECT_EQ(notes(), 0U) << "nothing is left of a body blown apart";

    auto archer = add(UnitTypes::FOLLOWER);
    archer->die();
    run(DEAD_ANIMATION / 2);
    EXPECT_EQ(notes(), 0U) << "the notes come when the fall has played out";
    run(DEAD_ANIMATION);
    ASSERT_TRUE(archer->isDestroyed());
    EXPECT_EQ(notes(), 5U);

    auto healer = add(UnitTypes::FOLLOWER);
    // The kind is changed on the props after the unit was built, so the count of notes has to come
    // from the props as they are at the death.
    healer->props->type = "healer";
    healer->die();
    run(DEAD_ANIMATION + 100);
    EXPECT_EQ(notes(), 7U) << "a healer leaves two";
}

}  // namespace
}  // namespace game
