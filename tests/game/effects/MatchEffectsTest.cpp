// The small effects of a match on the game's own pictures: splats, pop-up words, shadows, the ground smash and the
// ground missile, each living and ending as the match runs.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/display/Sprite.h"
#include "game/core/Body.h"
#include "game/core/Health.h"
#include "game/core/View.h"
#include "game/core/Weapon.h"
#include "game/effects/BatFloaty.h"
#include "game/effects/GroundMissileEffect.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/effects/Shadow.h"
#include "game/effects/Splat.h"
#include "game/units/ArtFixture.h"

namespace game {
namespace {

/// Something to stand on the ground and be hit: a box with health.
class Dummy : public Entity {
public:
    Dummy(double x, double y, double width, double height) : _x(x), _y(y), _width(width), _height(height) {}
    // Only a body and health are made, with no view. The 10 hits are what the damage sums below
    // start from.
    void create(ViewClass) override {
        body = Body::create(this);
        body->setSize(_width, _height);
        body->x = _x;
        body->y = _y;
        health = std::make_shared<Health>(this, 10);
    }

private:
    double _x, _y, _width, _height;
};

class MatchEffectsTest : public test::ArtFixture {
protected:
    // Puts the entity into the match under the test's own layer and returns it with its own type,
    // so that making and adding fit in one line. Counting the layer's children later shows whether
    // its view has gone.
    template <class E>
    std::shared_ptr<E> add(std::shared_ptr<E> entity) {
        game->addEntity(entity, layer.get());
        return entity;
    }
    /// Frames until the entity has left the match; the game ms that took.
    double lifetime(const Entity& entity, double limit = 10000) {
        const double start = Game::time;
        // The limit ends the wait for an entity that never leaves; the result is then about the
        // limit, so callers check it or isDestroyed as well.
        while (!entity.isDestroyed() && Game::time - start < limit) {
            frame();
        }
        return Game::time - start;
    }

    std::shared_ptr<engine::Sprite> layer = engine::make<engine::Sprite>();
};

TEST_F(MatchEffectsTest, BloodSplatShowsEachFrameCentredForFiftyMsThenLeaves) {
    auto splat = add(engine::make<Bloodsplat>(300, 200));
    // The number of frames is read from the atlas, so the time limits below follow the art.
    const auto frames = static_cast<int>(hearth::Textures::gameAtlas()->getTextures(Bloodsplat::FRAMES).size());
    ASSERT_GE(frames, 3);
    EXPECT_DOUBLE_EQ(splat->view->scale(), Game::scale * Bloodsplat::SCALE);
    EXPECT_EQ(splat->image()->pivotX(), static_cast<int>(splat->image()->quadWidth() / 2));
    // The view takes its place from the body during a frame, so the sprite's x is right only after
    // one has run.
    frame();
    EXPECT_DOUBLE_EQ(splat->view->sprite->x(), 300);

    std::vector<int> shown;
    const double life = lifetime(*splat);
    // One frame of the match has already passed when the measuring starts, so the lower bound
    // leaves out one picture.
    EXPECT_GT(life, (frames - 1) * Splat::FRAME_LENGTH);
    // Each frame shows until more than 50 ms have passed: the next frame of the match after that.
    EXPECT_LT(life, frames * (Splat::FRAME_LENGTH + Game::frameTarget));
    EXPECT_EQ(splat->currentFrame(), frames - 1);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(MatchEffectsTest, CrystalChipsAreTintedByTheFountainsDamage) {
    struct Case {
        int level;
        std::uint32_t tint;
    };
    // Levels beyond the last colour keep it: 7 gives the same tint as 3.
    for (const Case& row : {Case{0, 0x99EF3A}, Case{2, 0xFFB328}, Case{3, 0xCC2216}, Case{7, 0xCC2216}}) {
        auto chips = add(engine::make<Gemsplat>(10, 10, row.level));
        EXPECT_EQ(chips->image()->color(), row.tint) << row.level;
        EXPECT_DOUBLE_EQ(chips->view->scale(), Game::scale * Gemsplat::SCALE);
        lifetime(*chips);
    }
}

TEST_F(MatchEffectsTest, PopUpWordSpringsInStaysHalfASecondAndFades) {
    // The last two arguments are the scale and whether the word may tilt; here it stays upright so
    // that the rotation can be checked.
    auto word = add(engine::make<BatFloaty>(hearth::Textures::getTexture("inGame/BOOM"), 400, 300, 0.65, false));
    engine::Image& image = *word->image();
    EXPECT_DOUBLE_EQ(image.scaleX(), 0);
    EXPECT_DOUBLE_EQ(image.rotation(), 0);
    // Centred on the point, at its full size.
    const double width = image.quadWidth() * Game::scale * 0.65;
    // The body's x is the left edge, half the full width left of the given point, though the image
    // starts at scale 0.
    EXPECT_NEAR(word->body->x, 400 - width / 2, 1);

    double largest = 0;
    // The spring is watched frame by frame because only its peak shows the overshoot; by 400 ms
    // the scale has settled at exactly 1.
    while (Game::time < 400) {
        frame();
        largest = std::max(largest, image.scaleX());
    }
    EXPECT_GT(largest, 1.02) << "it overshoots";
    EXPECT_DOUBLE_EQ(image.scaleX(), 1);
    EXPECT_DOUBLE_EQ(word->view->alpha, 1);

    // Runs on to the half second, so that the frames counted next belong to the fade alone.
    run(500 - Game::time);
    int fading = 0;
    while (!word->isDestroyed() && fading < 100) {
        frame();
        ++fading;
    }
    EXPECT_NEAR(fading, 19, 2);
}

TEST_F(MatchEffectsTest, PopUpWordTiltsWhenAsked) {
    auto word = add(engine::make<BatFloaty>(hearth::Textures::getTexture("inGame/BOOM"), 0, 0));
    EXPECT_NE(word->image()->rotation(), 0);
    // The tilt goes either way, at most 0.15 of a half turn: about 0.47 radians or 27 degrees.
    EXPECT_LE(std::abs(word->image()->rotation()), 0.15 * 3.1416);
    word->destroy();
}

TEST_F(MatchEffectsTest, ShadowIsCentredOnItsBody) {
    auto shadow = add(engine::make<Shadow>());
    const engine::Image& image = *shadow->image();
    // Rounded down to whole pixels: a picture 25 wide lies at -13, since -12.5 goes to the lower
    // number.
    EXPECT_EQ(image.x(), std::floor(-image.quadWidth() / 2));
    EXPECT_EQ(image.y(), std::floor(-image.quadHeight() / 2));
    EXPECT_DOUBLE_EQ(shadow->view->scale(), Game::scale);
    shadow->destroy();
}

// Hits are recorded through the weapon's unitHit in the order they fall, which lets the tests
// check who was hit and also in what order.
class GroundSmashTest : public MatchEffectsTest {
protected:
    void SetUp() override {
        MatchEffectsTest::SetUp();
        shooter = add(engine::make<Dummy>(0, 0, 10, 10));
        weapon = engine::make<Weapon>(shooter.get());
        weapon->physicalDamage = 3;
        weapon->unitHit.add(shooter.get(), [this](Entity* target, Bullet*) { hits.push_back(target); });
        targets = std::make_shared<EntityList>();
    }
    // The weapon belongs to the shooter and its listener writes into this fixture, so it goes
    // first, before the base ends the match.
    void TearDown() override {
        weapon->destroy();
        weapon.reset();
        targets.reset();
        shooter.reset();
        MatchEffectsTest::TearDown();
    }
    std::shared_ptr<Dummy> target(double x, double y) {
        // Targets are 40 wide and 100 high, placed by their top left corner, so the feet are at y
        // + 100.
        auto dummy = add(engine::make<Dummy>(x, y, 40, 100));
        targets->push_back(dummy);
        return dummy;
    }

    std::shared_ptr<Dummy> shooter;
    std::shared_ptr<Weapon> weapon;
    std::shared_ptr<EntityList> targets;
    std::vector<Entity*> hits;
};

TEST_F(GroundSmashTest, HitsOnceWhoeverStandsOnTheCraterWhenItLands) {
    // A crater 200 px wide centred on (500, 500); its box is a little less than half as high.
    auto onIt = target(480, 420);    // feet at 520, inside
    auto farOff = target(900, 420);  // beside it
    // The blow falls while the smash is being set up, before any frame runs. The third target is
    // made after it and so cannot be among the first hits.
    const auto smash = add(engine::make<GroundSmashEffect>(engine::Point{500, 500}, 200, weapon, targets));
    const Body& crater = *smash->body;
    ASSERT_NEAR(crater.width, 200, 1);
    // Just above the crater's box as the hit test shrinks it: the target's own box stays clear of it, but the foot
    // strip reaches a tenth of its height lower.
    auto justAbove = target(560, crater.y + 0.1 * crater.height - 6 - 100);
    EXPECT_FALSE(Body::testBoxCollisionByBody(*justAbove->body, crater, 0.8));
    EXPECT_TRUE(weapon->isExplosive);
    EXPECT_EQ(hits, (std::vector<Entity*>{onIt.get()}));

    hits.clear();
    auto second = add(engine::make<GroundSmashEffect>(engine::Point{500, 500}, 200, weapon, targets));
    // The list holds onIt, farOff and justAbove in that order and is walked from its end, so
    // justAbove comes first.
    EXPECT_EQ(hits, (std::vector<Entity*>{justAbove.get(), onIt.get()})) << "last in the list first";
    // Two blows of 3 from 10 leave 4.
    EXPECT_EQ(onIt->health->hits(), 4);

    // Walking onto it afterwards changes nothing.
    hits.clear();
    // The target now stands where onIt does, but the smash struck when it landed and does not look
    // again in later frames.
    farOff->body->x = 480;
    run(300);
    EXPECT_TRUE(hits.empty());
    second->destroy();
    smash->destroy();
    // Destroying the smash makes it let go of the weapon, which the shooter goes on using.
    EXPECT_FALSE(smash->smashWeapon());
}

TEST_F(GroundSmashTest, SmashWithoutWeaponOrTargetsHitsNothing) {
    target(480, 420);
    // One smash lacks the weapon and the other the targets, with a target standing in the crater
    // for both. The weapon is not marked explosive either, as no blow is struck with it.
    auto bare = add(engine::make<GroundSmashEffect>(engine::Point{500, 500}, 200, nullptr, targets));
    auto unaimed = add(engine::make<GroundSmashEffect>(engine::Point{500, 500}, 200, weapon, nullptr));
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(weapon->isExplosive);
    bare->destroy();
    unaimed->destroy();
}

TEST_F(GroundSmashTest, CraterBouncesInAndLeavesAfterItsSmokeAndTheDelay) {
    auto smash = add(engine::make<GroundSmashEffect>(engine::Point{500, 500}, 200));
    smash->removeDelay = 750;
    ASSERT_EQ(smash->emitters().size(), 4U);
    engine::Image& crater = *smash->groundSmash();
    EXPECT_DOUBLE_EQ(crater.alpha(), 0);
    run(300);
    EXPECT_DOUBLE_EQ(crater.alpha(), 1);
    // The crater may be mirrored, which makes its x scale negative, so the width is compared
    // without the sign.
    EXPECT_NEAR(std::abs(crater.scaleX()) * crater.quadWidth(), 200, 1e-6);
    EXPECT_NEAR(crater.scaleY() * crater.quadHeight(), smash->groundHeight(), 1e-6);

    // The smoke lasts about 40 updates, then the crater fades and goes.
    double smokeEnd = -1;
    const double start = Game::time;
    while (!smash->isDestroyed() && Game::time - start < 5000) {
        frame();
        if (smokeEnd < 0 && smash->emittersComplete() == 4) {
            // Noted on the first frame with the four emitters done; the test for a negative value
            // keeps later frames from moving it.
            smokeEnd = Game::time;
        }
    }
    ASSERT_GT(smokeEnd, 0);
    // The measuring began after run(300), so those 300 ms are added back: 40 updates of about 17
    // ms are some 680 ms from the landing.
    EXPECT_NEAR(smokeEnd - start + 300, 40 * 17, 100);
    // removeDelay counts from the end of the smoke, not from the landing.
    EXPECT_NEAR(Game::time - smokeEnd, 750, 40);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(GroundSmashTest, EverySetOfArtInUseIsInTheGamesAtlas) {
    for (const char* prefix : {GroundSmashEffect::DUST, GroundSmashEffect::SMOKE, GroundSmashEffect::MAGE,
                               GroundSmashEffect::DWARF, GroundSmashEffect::IMP, GroundSmashEffect::PLAYER}) {
        std::shared_ptr<GroundSmashEffect> smash;
        // Making the smash looks up the pictures of its prefix, so a set missing from the atlas
        // shows here as an exception. The pointer then stays empty, and the loop goes on to the
        // next set.
        EXPECT_NO_THROW(smash = engine::make<GroundSmashEffect>(engine::Point{0, 0}, 100, nullptr, nullptr, prefix))
            << prefix;
        if (smash) {
            smash->destroy();
        }
    }
}

// Takes over the shooter, weapon and targets, since a missile passes its weapon and targets on to
// the smash it ends in.
class GroundMissileTest : public GroundSmashTest {
protected:
    // Returns the first smash among the match's entities, or null when there is none, so a test
    // can ask whether the missile has burst.
    std::shared_ptr<GroundSmashEffect> smashInLayer() const {
        for (const auto& entity : game->entities()) {
            if (auto smash = std::dynamic_pointer_cast<GroundSmashEffect>(entity)) {
                return smash;
            }
        }
        return nullptr;
    }
};

TEST_F(GroundMissileTest, DustRunsToItsEndAndBurstsIntoALargeSmash) {
    auto atEnd = target(580, 420);
    auto missile =
        add(engine::make<GroundMissileEffect>(engine::Point{100, 500}, engine::Point{600, 500}, 40, weapon, targets));
    // The end is moved by half the missile's size, 40 / 2 = 20, in both directions: 600 becomes
    // 620 and 500 becomes 520.
    EXPECT_DOUBLE_EQ(missile->end.x, 620);
    EXPECT_DOUBLE_EQ(missile->end.y, 520);
    frame();
    EXPECT_GT(missile->origin().x, 80) << "the head travels";
    EXPECT_DOUBLE_EQ(missile->body->x, 0) << "the body stays at the world's origin";

    const double life = lifetime(*missile);
    EXPECT_LT(life, 5000);
    auto smash = smashInLayer();
    ASSERT_TRUE(smash);
    // Five times the missile's size of 40.
    EXPECT_EQ(smash->size(), 200);
    // The missile bursts once its head is within half a unit of the end, so the smash may lie that
    // far off. The 20 added to y makes up for the smash being centred half the missile's size
    // higher.
    EXPECT_LT(std::hypot(smash->center().x - 620, smash->center().y + 20 - 520), 0.5 * Game::unitSize() + 1);
    EXPECT_EQ(smash->view->sprite->parent(), layer.get()) << "in the missile's own layer";
    // The missile's weapon strikes through the smash, and the one target stands at the end with
    // its feet at 520.
    EXPECT_EQ(hits, (std::vector<Entity*>{atEnd.get()}));
    smash->destroy();
}

TEST_F(GroundMissileTest, MissileThatStepsPastItsEndStillBursts) {
    // Units so small that no frame lands the head within half a unit of the end.
    Game::setUnitSize(2);
    auto missile =
        add(engine::make<GroundMissileEffect>(engine::Point{100, 300}, engine::Point{353, 300}, 40, weapon, targets));
    const double life = lifetime(*missile, 3000);
    // Checked apart from the time, because lifetime also returns when its limit is reached.
    EXPECT_TRUE(missile->isDestroyed());
    EXPECT_LT(life, 3000);
    auto smash = smashInLayer();
    ASSERT_TRUE(smash);
    EXPECT_NEAR(smash->center().x, missile->end.x, 30) << "at most a step beyond";
    smash->destroy();
}

TEST_F(GroundMissileTest, SnuffedMissileMakesNoSmash) {
    auto missile = add(engine::make<GroundMissileEffect>(engine::Point{100, 300}, engine::Point{900, 300}, 40));
    frame();
    missile->destroy();
    // A frame after the destroy gives a late burst the chance to show itself before the match is
    // searched for one.
    frame();
    EXPECT_FALSE(smashInLayer());
    EXPECT_EQ(missile->view->sprite->numChildren(), 0) << "its dust taken off the screen";
}

}  // namespace
}  // namespace game
