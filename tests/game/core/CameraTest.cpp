/*
 * Checks how the camera shows a target by moving the world's body the opposite way, easing place
 * and zoom by one step per update. In most tests standAt puts the world at its goal at once, then
 * something is shifted and update is called to see one frame's effect. View port, scales, bounds
 * and offsets are class-wide, so the fixture builds a new camera for each test and destroys it
 * afterwards. The last test uses the match fixture instead, to show that the match asks the camera
 * what is visible.
 */
#include "game/core/Camera.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "game/core/Body.h"
#include "game/core/Entity.h"
#include "game/core/Game.h"
#include "game/core/MatchFixture.h"
#include "game/core/View.h"

namespace game {
namespace {

constexpr int SCREEN_WIDTH = 800;  // px
constexpr int SCREEN_HEIGHT = 600;
// Five screens each way, so a hero in the middle is far from the limits the bounds set.
constexpr int WORLD_WIDTH = 4000;
constexpr int WORLD_HEIGHT = 3000;

/// A camera on a large world with a view (its scale is the zoom), following a 20 px hero.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen size must be set before the camera is made, as the view port takes its size
        // from it.
        Game::width = SCREEN_WIDTH;
        Game::height = SCREEN_HEIGHT;
        Game::frameFactor = 1;
        // A new camera leaves the offsets as they are, so they are cleared by hand.
        Camera::offsetX = 0;
        Camera::offsetY = 0;
        world = engine::make<Entity>();
        world->body = Body::create(world.get());
        world->body->setSize(WORLD_WIDTH, WORLD_HEIGHT);
        world->view = engine::make<View>(world.get());
        hero = engine::make<Entity>();
        hero->body = Body::create(hero.get());
        hero->body->setSize(20);
        camera = engine::make<Camera>(hero, world);
    }

    void TearDown() override {
        // Destroying clears the class-wide instance; dropping the pointer alone is not what is
        // tested here.
        camera->destroy();
        EXPECT_EQ(Camera::instance, nullptr);
        camera.reset();
        world.reset();
        hero.reset();
        engine::releaseRetired();
    }

    /// The hero's middle at (x, y) and the world at its goal for it.
    void standAt(double x, double y) {
        hero->body->position(x - 10, y - 10);
        // The snap does not apply the bounds: for (100, 100) the world lands at x 300, and the
        // next update brings it back to 0.
        camera->snapToTarget();
    }

    std::shared_ptr<Entity> world;
    std::shared_ptr<Entity> hero;
    std::shared_ptr<Camera> camera;
};

TEST_F(CameraTest, EasesAFixedPartOfTheWayEachFrameWhateverTheFrameLength) {
    standAt(2000, 1500);
    // The hero's middle belongs at the screen's middle: 400 - 2000 = -1600 and 300 - 1500 = -1200.
    EXPECT_EQ(world->body->x, -1600);
    EXPECT_EQ(world->body->y, -1200);
    // A long frame covers no more of the way: the ease counts frames.
    Game::frameFactor = 3;
    hero->body->x += 100;
    camera->update();
    EXPECT_DOUBLE_EQ(world->body->x, -1600 - 100 * Camera::DEFAULT_EASE);
    // The view port is the world's place with the sign turned. The goal moved 100 px and the first
    // frame covered 8 of them.
    EXPECT_EQ(Camera::viewPort.x, 1608);
    EXPECT_EQ(Camera::viewPort.y, 1200);
    camera->update();
    // The second step is a part of the 92 px still left, not of the first 100.
    EXPECT_DOUBLE_EQ(world->body->x, -1608 - 92 * Camera::DEFAULT_EASE);
}

TEST_F(CameraTest, StaysPutWithinAPixelOfItsGoal) {
    standAt(2000, 1500);
    world->body->x += 0.5;
    // A gap of exactly 1 px still counts as arrived.
    world->body->y -= 1;
    camera->update();
    EXPECT_EQ(world->body->x, -1599.5);
    EXPECT_EQ(world->body->y, -1201);
}

TEST_F(CameraTest, ZoomEasesToItsTargetAndLandsOnIt) {
    standAt(2000, 1500);
    Camera::zoom(1.5, 0.5);
    // The zoom's own ease holds until the zoom lands and is then dropped, so the next zoom uses
    // the default again.
    EXPECT_EQ(camera->customEase, 0.5);
    camera->update();
    // Half of the way from 1 to 1.5.
    EXPECT_DOUBLE_EQ(Camera::scale(), 1.25);
    EXPECT_DOUBLE_EQ(world->view->scale(), 1.25);
    EXPECT_DOUBLE_EQ(Camera::inverseScale(), 1 / 1.25);
    int frames = 1;
    // The frame limit ends the loop should the scale never land exactly on its target.
    while (Camera::scale() != 1.5 && frames < 100) {
        camera->update();
        ++frames;
    }
    EXPECT_EQ(Camera::scale(), 1.5);
    EXPECT_FALSE(camera->customEase.has_value());
    // Halving the way each frame comes within 0.001 after 9 frames, and the tenth lands.
    EXPECT_EQ(frames, 10);

    Camera::zoom(2);
    camera->update();
    EXPECT_DOUBLE_EQ(Camera::scale(), 1.5 + 0.5 * Camera::DEFAULT_EASE);
}

TEST_F(CameraTest, BaseScaleIsClampedAndFollowedOnlyFromTheBase) {
    struct Case {
        double value;
        double base;
    };
    // The base is kept within 0.65 and 1.25. The target follows here because no other zoom has
    // been asked for.
    for (const Case& row : {Case{2, 1.25}, Case{0.5, 0.65}, Case{0.8, 0.8}}) {
        Camera::setBaseScale(row.value);
        EXPECT_EQ(Camera::baseScale(), row.base) << row.value;
        EXPECT_EQ(Camera::targetScale(), row.base) << row.value;
    }
    Camera::zoom(1.5);
    // Zoomed away from the base, the target stays at 1.5, but the new base is remembered for the
    // return.
    Camera::setBaseScale(1.1);
    EXPECT_EQ(Camera::targetScale(), 1.5);
    // 1 means the base, not 1.
    Camera::zoom(1);
    EXPECT_EQ(Camera::targetScale(), 1.1);
}

TEST_F(CameraTest, KeepsTheWorldInsideItsBounds) {
    standAt(100, 100);
    camera->update();
    EXPECT_EQ(world->body->x, 0);
    EXPECT_EQ(world->body->y, 0);
    // The goal would be 400 - 3990 = -3590; the bounds stop the world at 800 - 4000 = -3200, where
    // its right edge meets the screen's. The limit acts at once, without easing.
    standAt(3990, 2990);
    camera->update();
    EXPECT_EQ(world->body->x, SCREEN_WIDTH - WORLD_WIDTH);
    EXPECT_EQ(world->body->y, SCREEN_HEIGHT - WORLD_HEIGHT);

    // Narrower than the screen: flush with the screen's right edge.
    world->body->setSize(700, WORLD_HEIGHT);
    standAt(350, 1500);
    camera->update();
    // 800 - 700 = 100, although centring the hero would ask for 50.
    EXPECT_EQ(world->body->x, 100);

    Camera::ignoreBounds = true;
    standAt(100, 100);
    camera->update();
    EXPECT_EQ(world->body->x, 300);
    EXPECT_EQ(Camera::viewPort.x, -300);
}

TEST_F(CameraTest, IgnoringTheTargetLeavesEverythingAlone) {
    standAt(100, 100);
    camera->ignoreTarget = true;
    camera->update();
    // Neither the bounds nor the view port are brought up to date: the world stays at 300, where
    // the snap left it.
    EXPECT_EQ(world->body->x, 300);
    EXPECT_EQ(Camera::viewPort.x, 0);
}

TEST_F(CameraTest, VisibilityWholeOrPartlyInTheZoomedViewPort) {
    Camera::ignoreBounds = true;
    // An ease of 1 covers the whole way in a single frame.
    Camera::zoom(2, 1);
    camera->update();
    ASSERT_EQ(Camera::inverseScale(), 0.5);
    // At zoom 2 the view port (400, 0, 800, 600) shows the world from x 200 to 600 and y 0 to 300.
    Camera::viewPort = engine::Rect{400, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    auto probe = engine::make<Entity>();
    probe->body = Body::create(probe.get());
    Body& body = *probe->body;
    body.setSize(20);

    struct Case {
        double x;
        double y;
        bool partly;
        bool whole;
    };
    // The probe is 20 px wide. At x 190 it reaches 210 and shows partly; at 180 it ends at 200,
    // and merely touching the edge is not visible, unlike the touching boxes of a collision.
    for (const Case& row : {Case{300, 100, true, true}, Case{190, 100, true, false}, Case{180, 100, false, false},
                            Case{590, 100, true, false}, Case{600, 100, false, false}, Case{300, 290, true, false},
                            Case{300, -20, false, false}}) {
        body.position(row.x, row.y);
        EXPECT_EQ(Camera::checkVisibility(body), row.partly) << row.x << "," << row.y;
        EXPECT_EQ(Camera::checkVisibility(body, true), row.whole) << row.x << "," << row.y;
    }
    // A parent's offset does not count.
    Body parent(nullptr, false);
    // Were it added, the probe would be at x 1300, far outside.
    parent.x = 1000;
    body.parentBody = &parent;
    body.position(300, 100);
    EXPECT_TRUE(Camera::checkVisibility(body, true));
    // The parent is a local that ends before the probe, so the pointer to it must not stay.
    body.parentBody = nullptr;
}

TEST_F(CameraTest, ANewCameraResetsTheClassWideState) {
    // Gives the class-wide values something to be reset from.
    Camera::setBaseScale(0.8);
    Camera::zoom(1.5, 0.2);
    camera->update();
    Camera::ignoreBounds = true;
    Camera::offsetX = 0.1;
    camera->destroy();
    EXPECT_EQ(Camera::instance, nullptr);

    auto next = engine::make<Camera>(hero, world);
    EXPECT_EQ(Camera::instance, next.get());
    EXPECT_EQ(Camera::baseScale(), 1);
    EXPECT_EQ(Camera::scale(), 1);
    EXPECT_EQ(Camera::targetScale(), 1);
    EXPECT_EQ(Camera::inverseScale(), 1);
    EXPECT_FALSE(Camera::ignoreBounds);
    EXPECT_FALSE(next->customEase.has_value());
    EXPECT_EQ(Camera::bounds, world->body);
    EXPECT_EQ(Camera::viewPort.width, SCREEN_WIDTH);
    EXPECT_EQ(Camera::viewPort.height, SCREEN_HEIGHT);
    EXPECT_EQ(Camera::viewPort.x, 0);
    // The offsets are the match's to set.
    EXPECT_EQ(Camera::offsetX, 0.1);
    next->destroy();
    // The teardown destroys the fixture's camera and so needs a live one in place of the one ended
    // above.
    camera = engine::make<Camera>(hero, world);
}

TEST_F(CameraTest, LocksAUnitToTheRightOfTheScreen) {
    Camera::viewPort = engine::Rect{100.5, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    auto unit = engine::make<Entity>();
    unit->body = Body::create(unit.get());
    unit->body->setSize(50);
    unit->body->x = 500;
    Camera::lockToRight(*unit);
    // The screen's right edge is at 100.5 + 800 = 900.5; less the unit's 50 that is 850.5, cut to
    // 850.
    EXPECT_EQ(unit->body->x, 850);
    unit->body->x = 900;
    Camera::lockToRight(*unit);
    // A unit already further right is not pulled back.
    EXPECT_EQ(unit->body->x, 900);
}

using test::MatchTest;

TEST_F(MatchTest, SeesThroughItsCameraOnceItHasOne) {
    Game::width = SCREEN_WIDTH;
    Game::height = SCREEN_HEIGHT;
    auto probe = addProbe(1);
    probe->body->position(-100, 0);
    // Without a camera even a body left of the screen counts as visible.
    EXPECT_TRUE(game->checkVisibility(*probe->body));
    auto camera = engine::make<Camera>(addProbe(2), Game::world);
    EXPECT_FALSE(game->checkVisibility(*probe->body));
    probe->body->position(-10, 0);
    EXPECT_TRUE(game->checkVisibility(*probe->body));
    EXPECT_FALSE(game->checkVisibility(*probe->body, true));
    // Ends the class-wide instance, which the match fixture did not make.
    camera->destroy();
}

}  // namespace
}  // namespace game
