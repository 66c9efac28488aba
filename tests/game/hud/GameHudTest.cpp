// The HUD of a match, laid out on the three desktop screens: nothing runs off the screen or over another piece,
// the settings button gives up the focus when the pointer leaves it, and the overlay's parts come and go as the
// match asks. With RIFFWARDEN_HUD_SHOTS naming a folder, each screen's HUD is also saved there as a picture.

#include "game/hud/GameHud.h"
#include "game/hud/GemCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "HudFixture.h"
#include "engine/display/Quad.h"
#include "engine/display/RenderTexture.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "engine/render/Painter.h"
#include "game/controls/GameInputs.h"
#include "game/controls/KeyBindings.h"
#include "game/hud/AbstractScoreboard.h"
#include "game/hud/SoloButton.h"
#include "game/hud/SoloButtons.h"
#include "game/hud/StunSoloButton.h"
#include "game/hud/SunOverlay.h"
#include "game/hud/WaveMap.h"
#include "game/model/DayTimes.h"
#include "game/model/GameModel.h"
#include "hearth/focus/FocusManager.h"

namespace game::test {
namespace {

// A match that stands still: it answers with fixed values and ignores what the HUD asks of it.
// build() overwrites the size so that it agrees with the stage, and the hero stands in the middle,
// at 640,360 on a 1280x720 screen.
class StillMatch final : public ControlsHost {
public:
    int width = 1280;
    int height = 720;
    std::string mode() const override { return "normal"; }
    bool matchShown() const override { return true; }
    bool isPaused() const override { return false; }
    int stageWidth() const override { return width; }
    int stageHeight() const override { return height; }
    double unitSize() const override { return 100; }
    engine::Point pointer() const override { return {}; }
    engine::Point heroCentre() const override { return {width / 2.0, height / 2.0}; }
    void openPauseDialog() override {}
    void resumeFromPause() override {}
    void zoomCamera(double) override {}
    void removeCoopPlayer(int) override {}
};

// The HUD is not made in SetUp: each test calls build() with the screen it wants, and one test
// does so several times. So hud may be null at any point where a test ends.
class GameHudTest : public HudFixture {
protected:
    // A share of the smaller of the two sizes compared, not a number of pixels.
    static constexpr double SLIVER = 0.1;
    /// The touch layout's stun button reaches a little past the right edge, into the corner.
    static constexpr double EDGE_OVERHANG = 0.03;
    /// The buttons lie under their frames, whose rims may hide a few pixels of them below the screen's edge.
    static constexpr double UNDER_FRAME = 0.015;  // of the screen's height
    // Undoes build() from the top: the HUD, then the focus manager, then the key binder the focus
    // manager was started with. The base fixture comes last, as the HUD hangs on its stage.
    void TearDown() override {
        if (hud) {
            hud->destroy();
            hud.reset();
        }
        if (GameInputs::keyBinder()) {
            hearth::FocusManager::shutdown();
            GameInputs::keyBinder()->destroy();
        }
        HudFixture::TearDown();
    }

    // The order matters. The screen and the input mode are set before the HUD lays itself out, the
    // key actions exist before the focus manager is given their binder, and the HUD comes last
    // because it takes the stage's root and the match. Passing false for bigPicture selects the
    // touch layout.
    void build(int width, int height, bool bigPicture = true) {
        screen(width, height);
        stage = engine::make<engine::Stage>(width, height);
        router = std::make_unique<engine::TouchRouter>(stage);
        match->width = width;
        match->height = height;
        GameInputs::bigPictureMode = bigPicture;
        GameInputs::initKeyActions(host.keyboard(), &host.pads(), {"", "Linux 6.1", "SDL 2.26.5"});
        KeyBindings::init();
        hearth::FocusManager::init(GameInputs::keyBinder());
        hud = engine::make<GameHud>(nullptr, &stage->mainRoot(), match);
    }

    // The results are compared with Game::width and Game::height and used as touch positions, so
    // they have to be in screen coordinates, whatever container the object lies in.
    static engine::Rect bounds(const engine::DisplayObject& object) { return object.getBounds(nullptr); }
    /// A button's own face: a card's portrait stands out of it above and below by design.
    static engine::Rect face(const SoloButton& button) {
        // x() and y() are relative to the parent, so this matches the screen as long as the panel
        // around the buttons is neither moved nor scaled.
        return {button.x(), button.y(), button.buttonWidth(), button.buttonHeight()};
    }
    /// The letters of a counter, not the box they are laid out in.
    static engine::Rect letters(const engine::TextField& text) {
        auto& field = const_cast<engine::TextField&>(text);
        // textBounds() is measured in the field's own space; the matrix carries it over to the
        // space that bounds() uses, so the two can be compared.
        return field.getTransformationMatrix(nullptr).bounds(field.textBounds());
    }
    // The slack is in pixels. The default of 1 lets rounding pass: on a 1280 wide screen a piece
    // may reach from -1 to 1281.
    void expectOnScreen(const engine::Rect& r, const char* what, double slack = 1) {
        EXPECT_GE(r.x, -slack) << what;
        EXPECT_GE(r.y, -slack) << what;
        EXPECT_LE(r.right(), Game::width + slack) << what;
        EXPECT_LE(r.bottom(), Game::height + slack) << what;
    }
    /// More than a sliver of one covers the other: neighbours in a frame may touch at their rims.
    static bool overlap(const engine::Rect& a, const engine::Rect& b) {
        // Negative when the two are apart, which makes the test below fail without a case of its
        // own. Two buttons 100 wide and 95 apart share 5, not more than 10, and pass as
        // neighbours; 80 apart they share 20 and count as overlapping if they also do so
        // downwards.
        const double across = std::min(a.right(), b.right()) - std::max(a.x, b.x);
        const double down = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
        // Measured against the smaller piece, so a small counter under a large board is noticed.
        // Both directions must exceed the sliver.
        return across > SLIVER * std::min(a.width, b.width) && down > SLIVER * std::min(a.height, b.height);
    }
    void expectOnScreen(const engine::DisplayObject& object, const char* what, double slack = 1) {
        expectOnScreen(bounds(object), what, slack);
    }

    // Does nothing unless the environment names a folder, so an ordinary run leaves no files.
    // Called from the middle of a test, it catches the HUD as it stands at that moment.
    void shot(const std::string& name) {
        const char* folder = std::getenv("RIFFWARDEN_HUD_SHOTS");
        if (folder == nullptr) {
            return;
        }
        engine::Painter painter;
        engine::RenderTexture target(Game::width, Game::height);
        // An opaque ground, so that the see-through parts of the HUD are visible in the picture.
        target.clear(painter, 0x97C16C, 1);
        target.draw(painter, stage->mainRoot());
        engine::writeFile(std::filesystem::path(folder) / (name + ".png"), engine::encodePng(target.toBitmap(painter)));
    }

    std::shared_ptr<StillMatch> match = std::make_shared<StillMatch>();
    std::shared_ptr<GameHud> hud;
};

// Each pass builds a HUD, fills its counters with wide values, measures it, then takes it down
// again for the next screen. The last entry repeats 1280x720 in the touch layout, where the button
// size is not checked.
TEST_F(GameHudTest, OnEachDesktopScreenNothingIsCutOrOverlapping) {
    const struct {
        int width, height;
        bool bigPicture;
    } screens[] = {{1280, 720, true}, {1920, 1080, true}, {1024, 768, true}, {1280, 720, false}};
    for (const auto& s : screens) {
        const std::string name =
            std::to_string(s.width) + "x" + std::to_string(s.height) + (s.bigPicture ? "" : "-touch");
        // Adds the screen's name to any failure in this pass; the messages below do not carry it.
        SCOPED_TRACE(name);
        build(s.width, s.height, s.bigPicture);
        if (s.bigPicture) {
            // The fraction is cut, not rounded: 720 * 0.17 = 122.4 gives 122, and 1080 gives 183.
            EXPECT_EQ(hud->buttonSize(), static_cast<int>(s.height * 0.17));
        }
        SoloButtons& panel = *hud->soloButtons;
        hud->setNoteCount(20);  // "020": zeros are the widest digits
        // Five digits fill the gold counter, so its letters are measured at full width.
        hud->setGoldCount(45678);
        GameModel::setKillCombo(5);
        hud->addScoreboard();
        // Lets the opening movements finish, so that resting places are measured.
        wait(1200);
        hud->update();

        for (const auto& button : panel.buttons()) {
            // On a 720 high screen this allows 10.8 pixels below the edge; the gem gets the usual
            // 1.
            expectOnScreen(face(*button), "a solo button", UNDER_FRAME * Game::height);
            expectOnScreen(*button->gem(), "a gem");
        }
        expectOnScreen({panel.stunButton->x(), panel.stunButton->y(), panel.stunButton->buttonWidth(),
                        panel.stunButton->buttonHeight()},
                       "the stun button", EDGE_OVERHANG * panel.stunButton->buttonWidth());
        expectOnScreen(*panel.buffFrame, "the power frame");
        expectOnScreen(*panel.summonFrame, "the summon frame");
        for (const auto& a : panel.buttons()) {
            for (const auto& b : panel.buttons()) {
                // Compares pointers, to keep a button from being checked against itself. Each pair
                // is met twice, which is harmless because overlap() is symmetric.
                if (a != b) {
                    const engine::Rect ra = face(*a);
                    const engine::Rect rb = face(*b);
                    EXPECT_FALSE(overlap(ra, rb)) << "two solo buttons at " << ra.x << "," << ra.y << " " << ra.width
                                                  << "x" << ra.height << " and " << rb.x << "," << rb.y;
                }
            }
            const StunSoloButton& stun = *panel.stunButton;
            EXPECT_FALSE(overlap(face(*a), {stun.x(), stun.y(), stun.buttonWidth(), stun.buttonHeight()}))
                << "a solo button and the stun button";
        }
        // Taken after the counts were set and the HUD updated, since the letters' extent depends
        // on the text shown.
        const engine::Rect note = letters(panel.noteText());
        const engine::Rect gold = letters(panel.coinText());
        const engine::Rect wave = letters(panel.waveText());
        const engine::Rect settings = bounds(*hud->settingsButton);
        const engine::Rect board = bounds(*hud->scoreboard);
        for (const engine::Rect& r : {note, gold, wave}) {
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.right(), Game::width);
            EXPECT_FALSE(overlap(r, board)) << "a counter under the mini map";
        }
        EXPECT_FALSE(overlap(note, gold));
        EXPECT_FALSE(overlap(gold, wave));
        EXPECT_FALSE(overlap(settings, wave));
        // Zero or less: the button may begin past the left edge, while the board below must lie
        // strictly inside.
        EXPECT_LE(settings.x, 0) << "the settings button fills the corner";
        EXPECT_GT(board.x, 0);
        EXPECT_LT(board.right(), Game::width);
        // Saved before the buttons are hidden, so the picture holds the complete HUD.
        shot("hud-" + name);

        hud->hideButtons(true);
        hud->showWaveMap();
        wait(1200);
        const WaveMap& map = *hud->waveMap;
        EXPECT_GE(map.x(), 0);
        EXPECT_LE(map.x() + map.viewWidth(), Game::width);
        EXPECT_GE(map.y(), 0);
        shot("wavemap-" + name);
        // The defeat panels are only pictured here; no check follows them.
        hud->showGameOverPanels();
        wait(3000);
        shot("defeat-" + name);

        // The same order as TearDown, plus the stage, because build() is about to make all of it
        // anew. Resetting hud tells TearDown that there is nothing left to destroy after the last
        // pass.
        hud->destroy();
        hud.reset();
        hearth::FocusManager::shutdown();
        GameInputs::keyBinder()->destroy();
        stage->destroy();
        engine::releaseRetired();
    }
}

// build() is used for its stage, keys and focus; its HUD is thrown away and made again once the
// device has become a phone, as the layout depends on the device at construction.
TEST_F(GameHudTest, OnAShortPhoneTheSummonColumnClearsTheNotesPlaque) {
    build(1280, 720, false);
    hud->destroy();
    // A phone of many dots to the inch: its touch size would stack the column up under the plaque.
    engine::SystemInfo phone;
    phone.os = "iPhone OS 16.1 iPhone14,2";
    phone.manufacturer = "Apple iOS";
    phone.dpi = 460;
    hearth::DeviceUtils::init(phone, 1280, 720);
    // Without this the checks below could pass on a desktop layout and prove nothing.
    ASSERT_FALSE(hearth::DeviceUtils::onDesktop());
    hud = engine::make<GameHud>(nullptr, &stage->mainRoot(), match);
    const SoloButtons& panel = *hud->soloButtons;
    const engine::Rect plaque = bounds(*panel.notesBg);
    // One pixel is allowed for rounding between the plaque's lower edge and the top of the column.
    EXPECT_GE(panel.summonFrame->y(), plaque.bottom() - 1) << "the party count stands under the plaque";
    EXPECT_GE(panel.summonFrame->y(), 0);
}

TEST_F(GameHudTest, TheSettingsButtonLosesTheFocusWhenThePointerLeaves) {
    build(1280, 720);
    const engine::Rect settings = bounds(*hud->settingsButton);
    // A little past the middle, away from the corner, where part of the bounds may lie off the
    // screen.
    touch(engine::TouchPhase::Hover, settings.x + settings.width * 0.6, settings.y + settings.height * 0.6);
    ASSERT_EQ(hearth::FocusManager::currentFocus(), hud->settingsButton) << "the pointer brings the focus";
    // The middle of the screen, far from the button in the corner.
    touch(engine::TouchPhase::Hover, 640, 360);
    EXPECT_EQ(hearth::FocusManager::currentFocus(), nullptr) << "else the stun key would open the pause dialog";
}

// The sun overlay is tried first, on its own and without a HUD; the HUD's counters, hiding and
// signals follow on one built afterwards.
TEST_F(GameHudTest, ThePartsComeAndGoAsTheMatchAsks) {
    GameModel::setTimeOfDay(DayTimes::NIGHT);
    auto sun = engine::make<SunOverlay>();
    sun->setSize(1280, 720);
    ASSERT_NE(sun->image(), nullptr) << "the first layout shows the night at once";
    EXPECT_DOUBLE_EQ(sun->image()->alpha(), 0.13);
    GameModel::setTimeOfDay(DayTimes::EVENING);
    wait(500);
    ASSERT_NE(sun->image(), nullptr);
    // Read while the change is under way, hence the tolerance: 0.03 to 0.05 will do.
    EXPECT_NEAR(sun->image()->alpha(), 0.04, 0.01) << "the dusk fades in as the night fades out";
    GameModel::setTimeOfDay(DayTimes::NOON);
    wait(1100);
    EXPECT_EQ(sun->image(), nullptr) << "noon has no light of its own";
    // The faded image must also have left the display list, not just be forgotten by image().
    EXPECT_EQ(sun->numChildren(), 0);
    Game::mode = "survival";
    // Night would show an image in the normal mode, so a null one here comes from the mode alone.
    sun->setTime(DayTimes::NIGHT, 0);
    EXPECT_EQ(sun->image(), nullptr) << "only the campaign has one";
    // Game::mode is shared by everything, so it is put back before the HUD is built below.
    Game::mode = "normal";
    sun->destroy();

    build(1280, 720);

    // 12.5 and 12.4 land on either side of the half: the counter rounds to the nearest whole
    // number and pads it to five digits.
    hud->setGoldCount(12.5);
    EXPECT_EQ(hud->soloButtons->coinText().text(), "00013");
    hud->setGoldCount(12.4);
    EXPECT_EQ(hud->soloButtons->coinText().text(), "00012");

    const double y = hud->settingsButton->y();
    hud->hideButtons(true);
    wait(1100);
    EXPECT_LT(hud->settingsButton->y(), y);
    hud->hideButtons(false);
    wait(1100);
    // Compared exactly: hiding and showing must not let the button drift from its place.
    EXPECT_DOUBLE_EQ(hud->settingsButton->y(), y);

    int restarts = 0;
    auto owner = engine::make<engine::Object>();
    hud->restartGameClicked.add(owner.get(), [&restarts] { ++restarts; });
    // The wave map's own signal is fired, and the HUD is expected to pass it on as
    // restartGameClicked.
    hud->waveMap->tryAgainClicked.dispatch();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(GameHud::instance(), hud.get());
    // hud is not reset here, so TearDown destroys the same HUD again; destroy() has to bear a
    // second call.
    hud->destroy();
    EXPECT_EQ(GameHud::instance(), nullptr);
}

}  // namespace
}  // namespace game::test
