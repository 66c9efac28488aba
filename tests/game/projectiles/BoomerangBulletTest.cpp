// The returning throw in a bare match: out half its range, a braking turn, home to the thrower's hand, each target
// hit once a leg; and a throw whose thrower has fallen still ends at the body left behind.

#include <gtest/gtest.h>

#include "game/core/MatchFixture.h"
#include "game/core/Weapon.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/BoomerangBullet.h"

namespace game::test {
namespace {

constexpr double SPEED = 50;       // px per frame at frame factor 1
constexpr int FLIGHT_LIMIT = 200;  // frames; a throw that has not come back by then never will

class Dummy final : public Probe {
public:
    Dummy() : Probe(0, nullptr) {}
    void create(ViewClass viewClass) override {
        Probe::create(viewClass);
        health = std::make_shared<Health>(this, 100);
    }
};

class BoomerangBulletTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        thrower = addProbe(1);
        thrower->weapon = engine::make<Weapon>(thrower.get());
        targets = std::make_shared<EntityList>();
        dummy = engine::make<Dummy>();
        dummy->body->x = 120;
        dummy->body->setSize(100);  // wide enough that the fast way home cannot step over it
        targets->push_back(dummy);
        game->addEntity(dummy);
    }
    void TearDown() override {
        thrower.reset();
        dummy.reset();
        targets.reset();
        MatchTest::TearDown();
    }

    std::shared_ptr<BoomerangBullet> toss() {
        auto bone = engine::make<BoomerangBullet>(thrower, &viewOf<SquareView>, 3);
        bone->targets = targets;
        bone->body->x = 30;
        bone->physics->vx = SPEED;
        game->addEntity(bone);
        return bone;
    }

    /// Frames until the throw has ended, or FLIGHT_LIMIT.
    int flyHome(const std::shared_ptr<BoomerangBullet>& bone) {
        int frames = 0;
        while (!bone->isDestroyed() && frames < FLIGHT_LIMIT) {
            frame();
            ++frames;
        }
        return frames;
    }

    std::shared_ptr<Probe> thrower;
    std::shared_ptr<Dummy> dummy;
    std::shared_ptr<EntityList> targets;
};

TEST_F(BoomerangBulletTest, FliesOutHalfItsRangeTurnsAndIsCaughtHittingOnEachLeg) {
    auto bone = toss();
    EXPECT_TRUE(bone->passThroughEnemies);
    EXPECT_EQ(bone->view->alpha, 0) << "unseen in the hand";
    for (int i = 0; i < 4; ++i) {
        frame();
    }
    EXPECT_EQ(dummy->health->hits(), 97) << "hit once on the way out, not again while passing";
    EXPECT_FALSE(bone->isSlowing) << "200 px is half of 4 unit sizes";
    frame();
    EXPECT_EQ(bone->view->alpha, 0);
    frame();
    EXPECT_EQ(bone->view->alpha, 1) << "seen after 100 ms";
    EXPECT_TRUE(bone->isSlowing);
    EXPECT_FALSE(bone->isReturning);
    const int frames = flyHome(bone);
    EXPECT_LT(frames, FLIGHT_LIMIT) << "caught by the thrower";
    EXPECT_EQ(dummy->health->hits(), 94) << "hit once more on the way back";
}

TEST_F(BoomerangBulletTest, AFallenThrowersThrowEndsAtItsBody) {
    auto bone = toss();
    thrower->body->y = 60;
    thrower->destroy();
    engine::releaseRetired();
    EXPECT_LT(flyHome(bone), FLIGHT_LIMIT);
    EXPECT_EQ(dummy->health->hits(), 94);
}

}  // namespace
}  // namespace game::test
