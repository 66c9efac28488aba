// The campaign's mini map and the pointers at the screen's edge: the map's x range is empty until it starts, and
// a marker placed then still lands at the map's left edge; the map marks each enemy once and lets the dead go;
// the town's bar splits by its upgrade and empties from the top; a pointer is made once per target, finds the
// screen's edge the hero's line to the target crosses, and turns toward the target.

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "HudFixture.h"
#include "game/core/Body.h"
#include "game/core/Entity.h"
#include "game/hud/CameraMarkers.h"
#include "game/hud/MiniMap.h"
#include "game/hud/MiniMapHealthBar.h"
#include "game/town/TownManager.h"

namespace game::test {
namespace {

/// Something on the field with a body and nothing else.
class Dot final : public Entity {
public:
    void create(ViewClass) override {
        body = Body::create(this);
        body->setSize(20);
    }
    bool dead = false;
    bool isDead() const override { return dead; }
};

class MiniMapAndMarkersTest : public HudFixture {
protected:
    void TearDown() override {
        TownManager::enemies.reset();
        HudFixture::TearDown();
    }
    std::shared_ptr<Dot> dot(double x, double y) {
        auto made = engine::make<Dot>();
        made->create(nullptr);
        made->body->x = x;
        made->body->y = y;
        return made;
    }
};

TEST_F(MiniMapAndMarkersTest, BeforeItStartsTheMapHasNoRangeAndStillPlacesItsMarkers) {
    auto map = engine::make<MiniMap>(400);
    auto enemy = dot(900, 300);
    TownManager::enemies = std::make_shared<EntityList>(EntityList{enemy});
    EXPECT_EQ(map->minX(), 0);
    EXPECT_EQ(map->maxX(), 0);
    map->update(nullptr);
    const engine::Image* marker = map->markerOf(*enemy);
    ASSERT_NE(marker, nullptr);
    EXPECT_DOUBLE_EQ(marker->x(), map->mapBounds().x) << "no division by an empty range";
    map->update(nullptr);
    EXPECT_EQ(map->markerCount(), 1u) << "one marker for each enemy";

    enemy->dead = true;
    map->update(nullptr);
    EXPECT_EQ(map->markerOf(*enemy), nullptr) << "the dead leave the map in the frame they are found dead";
    EXPECT_EQ(map->markerCount(), 0u);
    map->destroy();
}

TEST_F(MiniMapAndMarkersTest, TheTownsBarSplitsByItsUpgradeAndEmptiesFromTheTop) {
    auto bar = engine::make<MiniMapHealthBar>(20, 100);
    bar->setNumSegments(1);
    EXPECT_TRUE(bar->segments().empty());
    bar->setNumSegments(4);
    ASSERT_EQ(bar->segments().size(), 3u);
    EXPECT_EQ(bar->segments()[0]->y(), 25);
    EXPECT_EQ(bar->segments()[2]->y(), 75);
    bar->setPercent(1.5);
    EXPECT_DOUBLE_EQ(bar->percent(), 1);
    bar->setPercent(0.25);
    const double bottom = bar->background().y() + bar->background().quadHeight();
    EXPECT_DOUBLE_EQ(bar->fill().y() + bar->fill().quadHeight(), bottom);
    EXPECT_DOUBLE_EQ(bar->fill().quadHeight(), 0.25 * bar->background().quadHeight());
}

TEST_F(MiniMapAndMarkersTest, OnlyTheDevelopersBuildSkipsAWaveByATapOnTheFountain) {
    int skips = 0;
    for (const bool developer : {false, true}) {
        MiniMap::developerSkip = developer ? std::function<void()>([&skips] { ++skips; }) : nullptr;
        auto map = engine::make<MiniMap>(400);
        stage->mainRoot().addChild(map);
        const engine::Rect icon = map->fountainIcon().getBounds(nullptr);
        const engine::Point middle{icon.x + icon.width / 2, icon.y + icon.height / 2};
        touch(engine::TouchPhase::Began, middle.x, middle.y);
        touch(engine::TouchPhase::Ended, middle.x, middle.y);
        EXPECT_EQ(skips, developer ? 1 : 0) << developer;
        // A touch that leaves the icon before it ends skips nothing.
        touch(engine::TouchPhase::Began, middle.x, middle.y);
        touch(engine::TouchPhase::Moved, icon.right() + 50, middle.y);
        touch(engine::TouchPhase::Ended, icon.right() + 50, middle.y);
        EXPECT_EQ(skips, developer ? 1 : 0) << developer;
        map->destroy();
    }
    MiniMap::developerSkip = nullptr;
}

TEST_F(MiniMapAndMarkersTest, APointerIsMadeOncePerTargetAndGoesWithIt) {
    auto layer = engine::make<engine::Sprite>();
    auto markers = engine::make<CameraMarkers>(layer.get(), nullptr);
    auto bacon = dot(100, 100);
    markers->add(bacon);
    markers->add(bacon);
    EXPECT_EQ(markers->markers().size(), 1u);
    EXPECT_EQ(layer->numChildren(), 1);
    markers->remove(*bacon);
    EXPECT_TRUE(markers->markers().empty());
    EXPECT_EQ(layer->numChildren(), 0);
    markers->destroy();
}

TEST_F(MiniMapAndMarkersTest, TheLineFromTheHeroCrossesTheEdgeItReaches) {
    // The view's right edge, and a hero in the middle of it looking right, down and along the edge.
    const engine::Point top{1280, 0};
    const engine::Point bottom{1280, 720};
    const auto right = CameraMarkers::intersect(top, bottom, {640, 360}, {2000, 360});
    ASSERT_TRUE(right);
    EXPECT_DOUBLE_EQ(right->x, 1280);
    EXPECT_DOUBLE_EQ(right->y, 360);
    EXPECT_FALSE(CameraMarkers::intersect(top, bottom, {640, 360}, {640, 2000})) << "straight down misses it";
    EXPECT_FALSE(CameraMarkers::intersect(top, bottom, {1280, 100}, {1280, 200})) << "parallel";
    EXPECT_FALSE(CameraMarkers::intersect(top, bottom, {640, 360}, {1000, 360})) << "the target is short of it";
}

TEST_F(MiniMapAndMarkersTest, ThePointerTurnsTowardItsTargetATenthAFrame) {
    auto target = dot(0, 0);
    auto marker = engine::make<CameraMarker>(target);
    EXPECT_DOUBLE_EQ(marker->dial().rotation(), std::numbers::pi / 2);
    marker->targetRotation = 0;
    marker->targetX = 100;
    marker->update();
    EXPECT_NEAR(marker->dial().rotation(), 0.9 * std::numbers::pi / 2, 1e-9);
    EXPECT_DOUBLE_EQ(marker->x(), 10);
    for (int i = 0; i < 200; ++i) {
        marker->update();
    }
    EXPECT_DOUBLE_EQ(marker->dial().rotation(), 0);
    EXPECT_DOUBLE_EQ(marker->x(), 100) << "it snaps once within a pixel";
}

}  // namespace
}  // namespace game::test
