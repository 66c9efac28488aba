// The hero's view on its baked clip: facing the other way from other units, bruises by health, solo colours,
// keeping its pace through a solo's slow motion, blinking only while running, and the jam look.

#include "game/units/hero/PlayerView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/display/particles/ParticleSystem.h"
#include "game/core/Body.h"
#include "game/core/Health.h"
#include "game/core/Sounds.h"
#include "game/core/StateMachine.h"
#include "game/hud/HealthBar.h"
#include "game/units/ArtFixture.h"
#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerVictoryState.h"

namespace game {
namespace {

// Holds one hero for each test; the accessors below reach through him, so they can be used only
// between SetUp and TearDown.
class PlayerViewTest : public test::ArtFixture {
protected:
    void SetUp() override {
        ArtFixture::SetUp();
        hero = engine::make<Player>(false);
        hero->body->x = 300;
        hero->body->y = 300;
        // In play: its hands move only then.
        hero->isSpawning = false;
        hero->health->assignHits(10);
    }
    void TearDown() override {
        // The hero goes before the base fixture is torn down, the reverse of the order in which
        // SetUp made them.
        hero->destroy();
        hero.reset();
        ArtFixture::TearDown();
    }
    /// A frame of the match in which only the hero's view is drawn: its logic stays where the test puts it.
    void heroFrame() {
        frame();
        hero->render();
    }
    void heroFrames(int count) {
        for (int i = 0; i < count; ++i) {
            heroFrame();
        }
    }
    PlayerView& view() const { return *hero->playerView; }
    spriter::SpriterClip& clip() const { return *view().spriter; }
    // Textures are compared by address, here and in art(): a piece matches when it shows the very
    // object the texture store returns for that name, not merely a picture that looks the same.
    const engine::Texture* shown(const std::string& piece) const { return clip().getImage(piece)->texture().get(); }
    static const engine::Texture* art(const std::string& name) {
        return hearth::Textures::getTexture("riffwarden/" + name).get();
    }

    std::shared_ptr<Player> hero;
};

TEST_F(PlayerViewTest, HeroFacingRightDrawsItsClipUnmirrored) {
    view().setFaceRight(true);
    // The turn is read off the clip only after a drawn frame. Facing left gives a negative
    // horizontal scale, and the clip's x is then still half the view's width.
    heroFrame();
    EXPECT_GT(clip().scaleX(), 0);
    view().setFaceRight(false);
    heroFrame();
    EXPECT_LT(clip().scaleX(), 0);
    EXPECT_DOUBLE_EQ(clip().x(), 0.5 * view().width());
}

TEST_F(PlayerViewTest, BruisesFollowTheHealthAndSitUnderTheLute) {
    EXPECT_FALSE(view().bodyDamageImage->visible());
    struct Case {
        double health;
        const char* body;
    };
    // The rows are not sorted by health: the last climbs from 0.34 back to 0.9 and expects
    // body_dmg_1 again, so the picture has to follow recovery as well as loss.
    for (const Case& row :
         {Case{0.6, "body_dmg_2"}, Case{0.49, "body_dmg_3"}, Case{0.34, "body_dmg_4"}, Case{0.9, "body_dmg_1"}}) {
        view().setHealthLevel(row.health);
        EXPECT_TRUE(view().bodyDamageImage->visible()) << row.health;
        EXPECT_EQ(view().bodyDamageImage->texture().get(), art(row.body)) << row.health;
    }
    heroFrames(3);
    const engine::Sprite& pieces = clip().container();
    // Both indices start at -1, so if neither piece is found the check below compares 0 with -1
    // and fails instead of passing by chance.
    int body = -1;
    int lute = -1;
    for (int i = 0; i < pieces.numChildren(); ++i) {
        if (pieces.getChildAt(i) == view().bodyDamageImage) {
            body = i;
        } else if (pieces.getChildAt(i).get() == clip().getImage("lute")) {
            lute = i;
        }
    }
    EXPECT_EQ(body + 1, lute);
    // The last child is drawn over its siblings, so the head's bruise belongs at the end of the
    // list while the body's sits directly before the lute.
    EXPECT_EQ(pieces.getChildAt(pieces.numChildren() - 1), view().headDamageImage) << "on top";
    EXPECT_DOUBLE_EQ(view().bodyDamageImage->x(), clip().getImage("body")->x());
    EXPECT_DOUBLE_EQ(view().headDamageImage->rotation(), clip().getImageByTimeline(2)->rotation());

    view().setHealthLevel(1);
    EXPECT_FALSE(view().bodyDamageImage->visible());
    EXPECT_FALSE(view().headDamageImage->visible());
}

TEST_F(PlayerViewTest, SoloColoursChangeOnlyWhenTheyDiffer) {
    // This is a reference to the emitter's live settings, not a copy, so the test can both read
    // what setSoloColor wrote and plant a value of its own.
    engine::ParticleConfig& config = view().soloEmitter->config();
    view().setSoloColor(PlayerView::SOLO_RED);
    EXPECT_NEAR(config.startColour.red, 0.78, 1e-9);
    EXPECT_NEAR(config.finishColour.green, 0.188, 1e-9) << "they keep it to their end";
    // 0.5 is a marker: a second call with the same colour would overwrite it with about 0.78 if it
    // wrote the settings again.
    config.startColour.red = 0.5;
    view().setSoloColor(PlayerView::SOLO_RED);
    EXPECT_DOUBLE_EQ(config.startColour.red, 0.5) << "the same colour again changes nothing";

    view().setSoloColor("");
    EXPECT_NEAR(config.startColour.red, 0.13, 1e-9);
    EXPECT_NEAR(config.startColour.green, 0.56, 1e-9);
    EXPECT_NEAR(config.finishColour.blue, 0.63, 1e-9);
    view().setSoloColor(PlayerView::SOLO_RAINBOW);
    // The rainbow comes from variance: a spread of 1 in red and blue scatters the colours, while a
    // spread of 0 in alpha keeps the opacity uniform.
    EXPECT_DOUBLE_EQ(config.startColourVariance.red, 1);
    EXPECT_DOUBLE_EQ(config.finishColourVariance.blue, 1);
    EXPECT_DOUBLE_EQ(config.startColourVariance.alpha, 0);
    // Going from the rainbow to a plain colour must also bring the variance back to 0, or the
    // purple notes would still come out in scattered colours.
    view().setSoloColor(PlayerView::SOLO_PURPLE);
    EXPECT_NEAR(config.finishColour.red, 0.647, 1e-9);
    EXPECT_DOUBLE_EQ(config.finishColourVariance.red, 0);
}

TEST_F(PlayerViewTest, SoloKeepsTheHerosPaceWhileTheWorldCrawls) {
    view().setIsSoloing(true);
    view().playSolo(Sounds::SOLO1);
    EXPECT_EQ(view().currentAnimation(), "solo");
    EXPECT_EQ(shown("head"), art("head_solo"));
    EXPECT_FALSE(view().emitter->isEmitting()) << "the note stream stops";
    EXPECT_TRUE(view().soloEmitter->isEmitting());

    // A tenth of normal speed. The factor is a static shared with other tests, so it is set back
    // to 1 after the loop.
    Game::slowFactor = 0.1;
    int chords = 0;
    int strokes = 0;
    // The hands' state is sampled before the loop, and each frame is compared with the one before.
    // A frame lasts about 17 ms, shorter than either interval, so two changes cannot fall into one
    // frame and be counted as one.
    double chordTime = view().chordHandTime;
    std::string strum = view().currentstrumHand;
    const int frames = 60;  // a second of the wall clock
    for (int i = 0; i < frames; ++i) {
        heroFrame();
        chords += view().chordHandTime != chordTime ? 1 : 0;
        strokes += view().currentstrumHand != strum ? 1 : 0;
        chordTime = view().chordHandTime;
        strum = view().currentstrumHand;
    }
    Game::slowFactor = 1;
    // The clip takes the frame's game time back out of the slow motion.
    EXPECT_NEAR(clip().playback().position, 1000 * view().basePlaybackSpeed, 20);
    // Integer division gives 16 chords and 11 strokes, so 13 to 19 and 8 to 14 pass. Hands slowed
    // with the world would manage only one or two of each in this second.
    EXPECT_NEAR(chords, 1000 / 60, 3) << "a chord every 60 ms on screen";
    EXPECT_NEAR(strokes, 1000 / 90, 3) << "a stroke every 90 ms on screen";
}

TEST_F(PlayerViewTest, SoloTunesPickTheirAnimationsAndTheEndIsSignalledOnce) {
    struct Case {
        // A reference member: the string it is bound to must outlive the row, which holds for the
        // constants in Sounds.
        const std::string& tune;
        const char* animation;
        double speed;
    };
    for (const Case& row : {Case{Sounds::SOLO2, "solo2", 1}, Case{Sounds::SOLO3, "solo", 0.65},
                            Case{Sounds::SOLO4, "solo3", 0.8}, Case{Sounds::SOLO_LONG_2, "solo4", 1}}) {
        view().playSolo(row.tune);
        EXPECT_EQ(view().currentAnimation(), row.animation) << row.tune;
        // The tune's own speed multiplies the view's base speed. SOLO3 shares the "solo" clip with
        // SOLO1 and differs by its factor of 0.65.
        EXPECT_NEAR(clip().playback().playbackSpeed, row.speed * view().basePlaybackSpeed, 1e-9) << row.tune;
        // Empties the signal's listener list before the next tune starts, so nothing attached
        // during one row is still there in the following one.
        view().soloCompleted.removeAll();
    }
    int ends = 0;
    // This object serves only as the owner under which the callback is registered; the local
    // pointer keeps it alive to the end of the test.
    auto listener = engine::make<engine::Object>();
    view().soloCompleted.add(listener.get(), [&ends] { ++ends; });
    view().playSolo(Sounds::SOLO1, false, 2000);
    // One second of frames brings the signal; the 200 frames after it must not bring a second one.
    heroFrames(60);
    EXPECT_EQ(ends, 1);
    heroFrames(200);
    EXPECT_EQ(ends, 1);
}

TEST_F(PlayerViewTest, EndingASoloBringsTheStreamBackAndKeepsTheJamsSparkles) {
    view().playSolo(Sounds::SOLO1);
    view().endSolo();
    EXPECT_EQ(view().chordHandSpeed, PlayerView::CHORD_HAND_SPEED);
    EXPECT_EQ(view().strumHandSpeed, PlayerView::STRUM_HAND_SPEED);
    EXPECT_FALSE(view().soloEmitter->isEmitting());
    EXPECT_TRUE(view().emitter->isEmitting());
    // No frame is drawn between playSolo and endSolo, so the particles counted here are present as
    // soon as endSolo returns, without waiting for the emitter to fill up.
    EXPECT_GT(view().emitter->numParticles(), 0) << "back as a full stream at once";
    EXPECT_EQ(shown("head"), art("head"));

    view().setIsJamming(true);
    EXPECT_DOUBLE_EQ(view().notesBonus(), 2);
    // The same solo again, now during a jam: endSolo leaves the sparkles on, and it is
    // setIsJamming(false) that finally stops them.
    view().playSolo(Sounds::SOLO1);
    view().endSolo();
    EXPECT_TRUE(view().soloEmitter->isEmitting()) << "jamming keeps them";
    view().setIsJamming(false);
    EXPECT_FALSE(view().soloEmitter->isEmitting());
}

TEST_F(PlayerViewTest, EyesBlinkOnlyWhileRunning) {
    view().playAnimation("idle");
    // blink() is called directly, so the test doesn't depend on when the view would blink by
    // itself.
    view().blink();
    EXPECT_EQ(shown("head"), art("head"));

    view().setIsJamming(true);
    view().playAnimation("run");
    view().blink();
    EXPECT_EQ(shown("head"), art("head")) << "not while jamming";
    view().setIsJamming(false);

    view().blink();
    EXPECT_EQ(shown("head"), art("head_blink"));
    // Opening the eyes must return to the head of the running clip, head_left; going back to the
    // plain head would show the idle face on a running hero.
    view().unblink();
    EXPECT_EQ(shown("head"), art("head_left")) << "the running head";
}

TEST_F(PlayerViewTest, SoloHidesTheBarAndVeilsTheWorld) {
    auto world = engine::make<engine::Sprite>();
    // A bare sprite serves as the world, since the soloing view is moved into it. The static
    // pointer is reset at the end so that the sprite doesn't outlive the test.
    Game::worldSprite = world;
    view().setIsSoloing(true);
    EXPECT_EQ(view().sprite->parent(), world.get()) << "above the units";
    ASSERT_TRUE(view().soloUnderlay);
    EXPECT_EQ(view().sprite->getChildAt(0), view().soloUnderlay) << "under everything of the hero";
    // Sixty frames are enough for both fades to end: the veil stops at 0.75, not at full opacity,
    // and the health bar reaches 0.
    heroFrames(60);
    EXPECT_NEAR(view().soloUnderlay->alpha(), 0.75, 1e-9);
    EXPECT_NEAR(view().healthBar->alpha(), 0, 1e-9);

    view().setIsSoloing(false);
    heroFrames(30);
    // On the way out the veil is not just faded but taken off its parent.
    EXPECT_EQ(view().soloUnderlay->parent(), nullptr);
    EXPECT_NEAR(view().healthBar->alpha(), 1, 1e-9);
    Game::worldSprite.reset();
}

TEST_F(PlayerViewTest, HandsPlayOnOnceTheBossFallsAndWaitInTheVictoryForTheHeadBang) {
    // Draws 40 frames and counts the different textures shown by the strumming hand: 2 means it
    // alternates between two pictures, 1 means it rests.
    const auto strokes = [this] {
        std::set<const engine::Texture*> seen;
        for (int i = 0; i < 40; ++i) {
            heroFrame();
            seen.insert(shown("hand_strum_up"));
        }
        return seen.size();
    };
    hero->isVictorious = true;  // the final boss has fallen; the victory state comes a little later
    EXPECT_EQ(strokes(), 2u) << "the hero still strums";

    hero->state->changeState<PlayerVictoryState>();
    EXPECT_EQ(strokes(), 1u) << "walking to the boss, the hands rest";
    // The state is the same as in the check before; starting the victory clip is all that sets the
    // hands going again.
    view().playAnimation("victory", 1, true, 0, true);
    EXPECT_EQ(strokes(), 2u) << "once the victory clip plays, the hands play again";
}

TEST_F(PlayerViewTest, GoldenLuteReplacesBothLutePieces) {
    view().swapGoldenAxe();
    heroFrame();
    // The piece keeps its name "lute" within the clip and only its texture is exchanged, so code
    // that looks it up by name still finds it.
    EXPECT_EQ(shown("lute"), art("lute_golden"));
}

}  // namespace
}  // namespace game
