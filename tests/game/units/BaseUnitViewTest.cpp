// The unit view on the goblin's baked clip: playing by name, the timed shot of an attack, facing, the red flash of
// a hit, the health bar and the guest's cage.

#include "game/units/BaseUnitView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/core/Body.h"
#include "game/core/Health.h"
#include "game/effects/HitFlasher.h"
#include "game/hud/HealthBar.h"
#include "game/units/ArtFixture.h"
#include "game/units/BaseUnit.h"
#include "hearth/Delay.h"

namespace game {
namespace {

// Drives a real goblin clip through the unit view and reads back what the view did to it, mostly
// on an entity with just a body and health. The fixture puts that entity in the match, and each
// test calls the view and then advances frames, because facing, colour and clip position are read
// after the match has moved on. Clip times differ from game times by the view's base playback
// speed, so timing checks convert through it instead of assuming equal clocks. The slow-down and
// teardown checks need a real unit, so they build their own.
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t WHITE = 0xFFFFFF;

/// A kind's view as kinds build theirs: its clip started on "idle" inside the layer, its size and its delay.
class GoblinTestView : public BaseUnitView {
public:
    static constexpr int SHOT_AT = 637;  // clip ms: the goblin's blow key
    using BaseUnitView::BaseUnitView;
    void init() override {
        // The base call comes first because `layer` is used below; the bar already lies in it, so
        // the clip added afterwards is drawn above the bar.
        BaseUnitView::init();
        spriter = hearth::Textures::getSpriterClip("goblin");
        // Played on the clip itself, not through `playAnimation`, so the view has no current
        // animation name until a test asks for one.
        spriter->play("idle");
        layer->addChild(spriter);
        characterWidth = 180;
        characterHeight = 230;
        attackAnimDelay = SHOT_AT;
    }
};

/// Something drawn by a unit view: a body sized from the view, and health the view listens to.
class Figure : public Entity {
public:
    // Ignores the view class it is given and builds the goblin view, which is what makes the cast
    // in `unitView` valid. The order matters: the body takes its size from the view, and the bar
    // is then placed from the body's width.
    void create(ViewClass) override {
        body = Body::create(this);
        health = std::make_shared<Health>(this, 10);
        view = viewOf<GoblinTestView>(this);
        body->setSize(view->width() * view->scale(), view->height() * view->scale());
        unitView().positionHealthBar();
        unitView().positionEffectsLayer();
    }
    BaseUnitView& unitView() const { return static_cast<BaseUnitView&>(*view); }
    void shot() { ++shots; }
    int shots = 0;
};

/// A unit of a kind that primes no states of its own, drawn as a goblin.
class Critter : public BaseUnit {
public:
    Critter() : BaseUnit("pet") {}
    void init() override { create(viewOf<GoblinTestView>); }
};

class BaseUnitViewTest : public test::ArtFixture {
protected:
    void SetUp() override {
        ArtFixture::SetUp();
        figure = engine::make<Figure>();
        game->addEntity(figure);
    }
    void TearDown() override {
        // The figure leaves while the match still exists; the base teardown follows.
        figure->destroy();
        figure.reset();
        ArtFixture::TearDown();
    }
    BaseUnitView& view() const { return figure->unitView(); }
    spriter::SpriterClip& clip() const { return *view().spriter; }
    // Reads the first piece only, so the clip must already have pieces.
    std::uint32_t pieceColor() const { return clip().childImages().front()->color(); }

    std::shared_ptr<Figure> figure;
};

TEST_F(BaseUnitViewTest, BuildsItsLayersAndSizesFromTheCharacter) {
    EXPECT_EQ(view().width(), static_cast<int>(180 * Game::textureScale));
    EXPECT_EQ(view().layer->getChildAt(0).get(), view().healthBar.get()) << "the bar at the bottom";
    EXPECT_EQ(view().effectLayer->parent(), view().sprite.get());
    EXPECT_GE(view().basePlaybackSpeed, 0.9);
    EXPECT_LT(view().basePlaybackSpeed, 1.1);
    EXPECT_TRUE(clip().playback().constantTimeline);
    EXPECT_DOUBLE_EQ(view().healthBar->scaleX(), BaseUnitView::SMALL_HEALTH_SCALE);
    // The body's width is in the parent's pixels; dividing by the view's scale turns it into the
    // view's own units, where the bar's x is set.
    EXPECT_NEAR(view().healthBar->x(), figure->body->width / view().scale() * 0.6, 1e-9);
    EXPECT_TRUE(view().currentAnimation().empty()) << "the kind started its clip itself";
    // Pieces are listed topmost first, the reverse of the container's child order.
    EXPECT_EQ(view().getPieces().front(), clip().container().getChildAt(clip().container().numChildren() - 1));
}

TEST_F(BaseUnitViewTest, SameAnimationTakesTheNewSpeedWithoutRestartingUnlessForced) {
    view().playAnimation("run");
    run(200);
    const double position = clip().playback().position;
    ASSERT_GT(position, 100);
    view().playAnimation("run", 2);
    EXPECT_DOUBLE_EQ(clip().playback().position, position);
    EXPECT_DOUBLE_EQ(clip().playback().playbackSpeed, 2 * view().basePlaybackSpeed);

    // A forced replay of the running name does move the clip, to the start position given: 40 ms,
    // wherever it had got to.
    view().playAnimation("run", 1, true, 40, true);
    EXPECT_DOUBLE_EQ(clip().playback().position, 40);

    // A name the clip lacks leaves the running animation, and names it.
    view().playAnimation("moonwalk");
    EXPECT_EQ(clip().playback().animation()->name, "run");
    EXPECT_EQ(view().currentAnimation(), "run");
    EXPECT_TRUE(view().hasAnimation("attackUp"));
    EXPECT_FALSE(view().hasAnimation("moonwalk"));
}

TEST_F(BaseUnitViewTest, SlowedUnitPlaysEveryNewAnimationSlower) {
    auto critter = engine::make<Critter>();
    BaseUnitView& slowed = *critter->unitView;
    EXPECT_EQ(slowed.unit(), critter.get());
    critter->setSlowFactor(0.5);
    slowed.playAnimation("run");
    EXPECT_NEAR(slowed.spriter->playback().playbackSpeed, 0.5 * slowed.basePlaybackSpeed, 1e-12);
    // The unit's factor multiplies the speed asked for: 2 * 0.5 leaves exactly the base speed.
    slowed.playAnimation("attack", 2);
    EXPECT_NEAR(slowed.spriter->playback().playbackSpeed, slowed.basePlaybackSpeed, 1e-12);
    critter->destroy();
    EXPECT_EQ(slowed.unit(), nullptr);
    EXPECT_EQ(slowed.healthBar->parent(), nullptr) << "the unit's end takes its bar";
}

TEST_F(BaseUnitViewTest, StoppedAnimationStartsAgainUnderItsOwnName) {
    view().playAnimation("hit");
    // Even at a base speed of 0.9, 600 game ms carry the clip 540 ms, past the end of the flinch.
    run(600);
    ASSERT_FALSE(clip().isPlaying()) << "the flinch plays once";
    view().playAnimation("hit");
    EXPECT_TRUE(clip().isPlaying());
    EXPECT_LT(clip().playback().position, 20);
}

TEST_F(BaseUnitViewTest, AttackFiresAtItsDelayOnTheClipAndOnlyOnce) {
    view().playAnimation("attack");
    clip().addCallback(figure.get(), &Figure::shot, engine::Ms{view().attackAnimDelay});
    // The clip runs on game time at the unit's own pace.
    const double due = GoblinTestView::SHOT_AT / view().basePlaybackSpeed;
    run(due - 40);
    EXPECT_EQ(figure->shots, 0);
    run(80);
    EXPECT_EQ(figure->shots, 1);
    run(2000);
    EXPECT_EQ(figure->shots, 1);
}

TEST_F(BaseUnitViewTest, AttackWaitsThroughSlowMotion) {
    view().playAnimation("attack");
    clip().addCallback(figure.get(), &Figure::shot, engine::Ms{view().attackAnimDelay});
    Game::slowFactor = 0.1;
    // A second of the wall clock: 100 game ms, which the clip takes in whole ms a frame.
    for (int i = 0; i < 60; ++i) {
        frame();
    }
    // The factor is static and would outlast this test's objects, so it is put back before the
    // checks.
    Game::slowFactor = 1;
    EXPECT_EQ(figure->shots, 0);
    // Each frame brings about 1.67 game ms, of which the clip takes 1, so 60 frames move it about
    // 60 ms rather than 100, far short of the shot at 637.
    EXPECT_NEAR(clip().playback().position, 60 * view().basePlaybackSpeed, 1);
}

TEST_F(BaseUnitViewTest, FacingRightMirrorsTheClip) {
    frame();
    EXPECT_GT(clip().scaleX(), 0) << "clip art faces left";
    view().setFaceRight(true);
    // The mirroring is read from the clip after a frame has applied the new facing.
    frame();
    EXPECT_LT(clip().scaleX(), 0);
    EXPECT_DOUBLE_EQ(std::abs(clip().scaleX()), 1);
    view().setFaceRight(false);
    frame();
    EXPECT_GT(clip().scaleX(), 0);
}

TEST_F(BaseUnitViewTest, TwoHitsFiftyMsApartGiveOneFlashOfThreeHundredMs) {
    frame();
    view().blinkRed();
    frame();
    EXPECT_EQ(pieceColor(), RED);
    const auto start = static_cast<double>(hearth::Delay::time());
    while (static_cast<double>(hearth::Delay::time()) < start + 50) {
        frame();
    }
    view().blinkRed();
    struct Step {
        double atMs;
        std::uint32_t color;
    };
    // On the game-time scheduler's clock.
    for (const Step& step :
         {Step{start + 110, WHITE}, Step{start + 210, RED}, Step{start + 310, WHITE}, Step{start + 450, WHITE}}) {
        while (static_cast<double>(hearth::Delay::time()) < step.atMs) {
            frame();
        }
        EXPECT_EQ(pieceColor(), step.color) << step.atMs;
    }
    EXPECT_FALSE(view().hitFlasher->isFlashing());
}

TEST_F(BaseUnitViewTest, HurtAndHealMoveTheBar) {
    // Out of 10 hits, losing 4 leaves 6, a bar value of 0.6; healing 2 makes it 0.8.
    figure->health->hit(4);
    EXPECT_DOUBLE_EQ(view().healthBar->value(), 0.6);
    EXPECT_GT(view().healthBar->currentScale(), view().healthBar->layerScale()) << "it jumps";
    figure->health->heal(2);
    EXPECT_DOUBLE_EQ(view().healthBar->value(), 0.8);
}

TEST_F(BaseUnitViewTest, CustomScaleGrowsTheViewAndKeepsTheBarsOwnScale) {
    view().setCustomScale(1.5);
    // The custom scale multiplies the world's scale and does not replace it.
    EXPECT_DOUBLE_EQ(view().scale(), 1.5 * Game::scale);
    EXPECT_DOUBLE_EQ(view().healthBar->scaleX(), 0.75);
    EXPECT_TRUE(view().healthBar->showChrome());
}

TEST_F(BaseUnitViewTest, CageShowsOverTheGuestAndOpensWithAFade) {
    view().lockCage(true);
    ASSERT_TRUE(view().cageImage);
    // A second owner keeps the image readable after the view lets go of its own pointer at the end
    // of the fade.
    auto cage = view().cageImage;
    EXPECT_TRUE(view().isCageLocked);
    EXPECT_EQ(cage->parent(), view().sprite.get());
    EXPECT_EQ(view().sprite->getChildAt(view().sprite->numChildren() - 1), cage) << "on top";
    EXPECT_NEAR(cage->height(), clip().y() + 1.2 * clip().height(), 1e-6);
    EXPECT_NEAR(cage->width() / cage->height(), cage->quadWidth() / cage->quadHeight(), 1e-6);

    view().lockCage(false);
    // The lock flag drops at once, while the image is still fading: about half gone at 150 ms, and
    // detached by 350.
    EXPECT_FALSE(view().isCageLocked);
    run(150);
    EXPECT_NEAR(cage->alpha(), 0.5, 0.1);
    run(200);
    EXPECT_EQ(cage->parent(), nullptr);
    EXPECT_FALSE(view().cageImage);
}

}  // namespace
}  // namespace game
