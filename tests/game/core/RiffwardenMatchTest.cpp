// A whole campaign match: its layers of the screen and of the world, the depth order of the units layer, and
// where the match's explosions lie.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/Body.h"
#include "game/core/RiffwardenMatchFixture.h"
#include "game/core/View.h"
#include "game/effects/GroundMissileEffect.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/town/Ground.h"

namespace game::test {

namespace {

/// A standing thing with a body and a sprite of its own, for the depth order.
class Post final : public Entity {
public:
    Post(double x, double y) : _x(x), _y(y) {}
    void create(ViewClass) override {
        view = engine::make<View>(this);
        view->sprite = view->makeSprite();
        body = Body::create(this);
        body->setSize(50, 50);
        body->x = _x;
        body->y = _y;
    }

private:
    double _x, _y;
};

}  // namespace

class RiffwardenMatchTest : public RiffwardenMatchFixture {};

TEST_F(RiffwardenMatchTest, TheLayersLieInTheirOrder) {
    // The screen: background, world, HUD, effects.
    ASSERT_EQ(match->numChildren(), 4);
    EXPECT_EQ(match->getChildAt(0).get(), match->bgLayer.get());
    EXPECT_EQ(match->getChildAt(1).get(), Game::worldSprite.get());
    EXPECT_EQ(match->getChildAt(2).get(), match->hudLayer.get());
    EXPECT_EQ(match->getChildAt(3).get(), match->effectsLayer.get());

    // The world, bottom to top, with the ground between the townsfolk and the explosions and the particles on top.
    const engine::Sprite& world = *Game::worldSprite;
    const engine::DisplayObject* ground = Ground::entity->view->sprite.get();
    const engine::DisplayObject* order[] = {match->townLayerBottom.get(),     match->forestLayer.get(),
                                            match->friendsLayer.get(),        ground,
                                            match->explodeLayer.get(),        match->groundTopLayer.get(),
                                            match->itemsLayer.get(),          match->unitsSpawnLayer.get(),
                                            match->bottomParticleLayer.get(), match->unitsLayer.get(),
                                            match->townLayerTop.get(),        match->floatsLayer.get(),
                                            match->particleLayer.get()};
    int below = -1;
    for (const engine::DisplayObject* layer : order) {
        const int at = world.childIndex(layer);
        EXPECT_GT(at, below) << (layer != nullptr ? layer->name() : "none");
        below = at;
    }
    EXPECT_EQ(below, world.numChildren() - 1);

    struct Look {
        const engine::Sprite* layer;
        const char* name;
        double alpha;
    };
    for (const Look& look :
         {Look{match->townLayerBottom.get(), "TownLayerBottom", 0.999},
          Look{match->explodeLayer.get(), "deathLayer", 1}, Look{match->itemsLayer.get(), "ItemsLayer", 1},
          Look{match->unitsLayer.get(), "UnitsLayer", 0.999}, Look{match->townLayerTop.get(), "TownLayerTop", 1},
          Look{match->floatsLayer.get(), "", 0.999}, Look{match->particleLayer.get(), "", 0.999}}) {
        EXPECT_EQ(look.layer->name(), look.name);
        EXPECT_DOUBLE_EQ(look.layer->alpha(), look.alpha) << look.name;
    }
}

TEST_F(RiffwardenMatchTest, UnitsLowerOnTheGroundStandInFront) {
    // Depth keys: y + 0.1 x + height, so 260 for the first and 255 for the second.
    auto front = engine::make<Post>(100, 200);
    auto back = engine::make<Post>(0, 205);
    match->addEntity(front, match->unitsLayer.get());
    match->addEntity(back, match->unitsLayer.get());
    frame();
    const engine::Sprite& units = *match->unitsLayer;
    EXPECT_LT(units.childIndex(back->view->sprite.get()), units.childIndex(front->view->sprite.get()));
    front->destroy();
    back->destroy();
}

TEST_F(RiffwardenMatchTest, AMissilesSmashLiesWithTheExplosions) {
    const Body& at = *hero->body;
    auto missile =
        engine::make<GroundMissileEffect>(engine::Point{at.x, at.y}, engine::Point{at.x + Game::unitSize(), at.y}, 40);
    // Drawn elsewhere than the caller should have put it: its smash still goes to the explosions.
    match->addEntity(missile, match->groundTopLayer.get());
    for (int i = 0; i < 300 && !missile->isDestroyed(); ++i) {
        frame();
    }
    ASSERT_TRUE(missile->isDestroyed());
    std::shared_ptr<GroundSmashEffect> smash;
    for (const auto& entity : match->entities()) {
        if (auto found = std::dynamic_pointer_cast<GroundSmashEffect>(entity)) {
            smash = found;
        }
    }
    ASSERT_TRUE(smash);
    EXPECT_EQ(smash->view->sprite->parent(), match->explodeLayer.get());
}

TEST_F(RiffwardenMatchTest, TheModelReadsTheModeOfTheMatchThatRuns) {
    // A match built in the campaign after the model last heard of a survival game, as a developer's forced mode
    // does: an insane campaign still runs at its insane speed.
    match->stop();
    match->destroy();
    GameModel::currentSave()->insaneMode = true;
    GameModel::match.mode = GameMode::SURVIVAL;
    match = engine::make<RiffwardenGame>(stage.get(), GameMode::NORMAL);
    stage->addChild(match);
    match->start();
    hero = match->player;
    EXPECT_EQ(GameModel::match.mode, GameMode::NORMAL);
    EXPECT_TRUE(GameModel::isGameInsane());
    EXPECT_DOUBLE_EQ(Game::fastFactor, RiffwardenGame::INSANE_SPEED_FACTOR);
}

}  // namespace game::test
