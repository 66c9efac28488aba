/*
 * Builds the title's buttons once for both layouts, then lets the big picture flag choose which of
 * them are sized, placed, added and tweened in. Most presses leave as signals for the owner to
 * answer, while Quit and the achievements button act on their own. Calls have an order: create
 * must come before layOut, transitionIn and refreshText, which use the buttons without checking
 * them. In turn layOut must come before transitionIn, because the tweens take the buttons' current
 * places as their ends and start some of them from the stored view height.
 */
#include "screens/title/TitleButtons.h"

#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "game/services/Analytics.h"
#include "game/services/HighScores.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/RuntimeUtils.h"
#include "hearth/locale/Strings.h"
#include "hearth/textures/Textures.h"

namespace screens {

namespace {
using namespace std::chrono_literals;
using game::Colors;

// Heights and widths in touch hit sizes.
constexpr double PLAY_HEIGHT_STEAM = 1.25;
// Serves the touch layout and also big picture outside Steam, so a change here moves both.
constexpr double PLAY_HEIGHT = 0.7;
constexpr double SIDE_HEIGHT_BIG = 0.8;
constexpr double CREDITS_HEIGHT_MOBILE = 0.6;
constexpr double QUIT_HEIGHT = 0.5;
constexpr double SOCIAL_WIDTH = 0.8;
constexpr double SCORES_WIDTH = 0.8;
constexpr double SCORES_WIDTH_TABLET = 1.0;
constexpr double MARGIN = 0.2;
// In Play heights.
constexpr double PLAY_TOP = 2;
constexpr double QUIT_TOP = 1.2;
constexpr double SOCIAL_STEP = 1.1;  // in the button's own heights
constexpr double ENTRY_OFFSET = 2;   // in the button's own sizes

// The caption is looked up by its key once, here; after a change of language it stays as it was
// until refreshText sets it again.
std::shared_ptr<hearth::StrokedButton> captioned(const char* key, std::uint32_t color, const char* name) {
    auto button = engine::make<hearth::StrokedButton>(hearth::getString(key, true),
                                                      hearth::Textures::getTexture(TitleButtons::BUTTON), color);
    button->setName(name);
    return button;
}

std::shared_ptr<hearth::GpuButton> picture(const std::string& texture, const char* name) {
    auto button = engine::make<hearth::GpuButton>(hearth::Textures::getTexture(texture));
    button->setName(name);
    return button;
}

/// Scales a captioned button to that height.
void toHeight(hearth::StrokedButton& button, double height) {
    // The height is measured at scale 1, so that a second layout does not build on the first one's
    // scale. A button 80 high with a target of 40 gets scale 0.5; without the reset the next call
    // would measure 40 and go back to scale 1.
    button.setScale(1);
    button.setScale(height / button.height());
}

// The height follows from the picture's own proportions: art of 200 by 100 at width 60 becomes 30
// high.
void toWidth(hearth::GpuButton& button, double width) {
    const auto& art = button.upState();
    button.setImageSize(width, width * art->height() / art->width());
}

void tweenIn(const hearth::SizableGpuView* owner, engine::DisplayObject& button, bool horizontal, double from,
             engine::Ms duration, engine::Ms delay) {
    engine::TweenOptions options;
    options.ease = engine::Ease::BackOut;
    options.delay = delay;
    // The tween ends where the button stands at this moment, so the button must already be at its
    // resting place.
    const double rest = horizontal ? button.x() : button.y();
    engine::tweens().fromTo(owner, duration, {{horizontal ? engine::xOf(button) : engine::yOf(button), from, rest}},
                            std::move(options));
}
}  // namespace

// The listeners capture this object, so it has to stay alive until destroy has cleared them.
void TitleButtons::create(hearth::SizableGpuView& view, bool bigPicture) {
    _view = &view;
    _bigPicture = bigPicture;
    playButton = captioned("BTN_PLAY", Colors::TEXT_ORANGE, "playButton");
    playButton->triggered.add(&view, [this] {
        playClicked.dispatch();
        game::Sounds::click();
    });
    settingsButton = captioned("BTN_SETTINGS", Colors::TEXT_ALMOST_WHITE, "settingsButton");
    settingsButton->triggered.add(&view, [this] {
        settingsClicked.dispatch();
        game::Sounds::click();
    });
    creditsButton = captioned("BTN_CREDITS", Colors::TEXT_LIGHTER_TAN, "creditsButton");
    creditsButton->triggered.add(&view, [this] {
        creditsClicked.dispatch();
        game::Sounds::click();
    });
    quitButton = captioned("BTN_QUIT_APP", Colors::TEXT_RED_LIGHT, "quitButton");
    // Quit has no signal and plays no click: it closes the app straight from here.
    quitButton->triggered.add(&view, [] { hearth::RuntimeUtils::closeApp(); });
    fbButton = picture(FACEBOOK, "fbButton");
    fbButton->triggered.add(&view, [this] {
        // Each press is logged, even when no page is set, because the link is looked at later, by
        // whoever answers the signal.
        game::Analytics::event(game::Analytics::SOCIAL_SHARE, {{"type", "Facebook"}});
        game::Analytics::flurryEvent("BUTTON_FACEBOOK");
        fbClicked.dispatch();
        game::Sounds::click();
    });
    twitterButton = picture(TWITTER, "twitterButton");
    twitterButton->triggered.add(&view, [this] {
        game::Analytics::event(game::Analytics::SOCIAL_SHARE, {{"type", "Twitter"}});
        game::Analytics::flurryEvent("BUTTON_TWITTER");
        twitterClicked.dispatch();
        game::Sounds::click();
    });
    // Android gets its own picture; the other platforms, desktop included, get the GAME_CENTER
    // one.
    highScoreButton = picture(hearth::DeviceUtils::onAndroid() ? GOOGLE_GAMES : GAME_CENTER, "highScoreButton");
    highScoreButton->triggered.add(&view, [] {
        game::Sounds::click();
        game::HighScores::showAchievements();
    });
    // With leaderboards disabled the button is hidden but stays in shown and focusOrder. Both
    // lists so keep five entries, which the scene relies on when it reads the focus order by
    // index.
    highScoreButton->setVisible(!game::GameModel::disableLeaderboards);
}

// This is also the order in which the buttons become children, so a later one is drawn above an
// earlier one where they overlap.
std::vector<std::shared_ptr<engine::DisplayObject>> TitleButtons::shown() const {
    if (_bigPicture) {
        return {playButton, settingsButton, creditsButton, quitButton, highScoreButton};
    }
    return {creditsButton, fbButton, twitterButton, playButton, highScoreButton};
}

// The touch list differs from shown in putting Play first. Keep five entries in both branches,
// since the scene reads indexes 0 to 4.
std::vector<std::shared_ptr<engine::DisplayObject>> TitleButtons::focusOrder() const {
    if (_bigPicture) {
        return {playButton, settingsButton, creditsButton, quitButton, highScoreButton};
    }
    return {playButton, creditsButton, fbButton, twitterButton, highScoreButton};
}

void TitleButtons::layOut(double width, double height) {
    _width = width;
    _height = height;
    const double hit = hearth::DeviceUtils::hitSize();
    const double margin = hit * MARGIN;
    toWidth(*highScoreButton, hit * (hearth::DeviceUtils::isTablet() ? SCORES_WIDTH_TABLET : SCORES_WIDTH));
    highScoreButton->setPosition(width - margin - highScoreButton->width(), margin);
    if (_bigPicture) {
        // Sizes are set before positions, because the positions are worked out from the resulting
        // widths and heights.
        toHeight(*playButton, hit * (hearth::DeviceUtils::onSteam() ? PLAY_HEIGHT_STEAM : PLAY_HEIGHT));
        toHeight(*settingsButton, hit * SIDE_HEIGHT_BIG);
        toHeight(*creditsButton, hit * SIDE_HEIGHT_BIG);
        toHeight(*quitButton, hit * QUIT_HEIGHT);
        const double playHeight = playButton->height();
        // With a hit size of 100 outside Steam, Play is 70 high. In a view 600 high its top is 600
        // - 140 = 460, and Quit, 50 high, starts at 460 + 84 = 544 and ends at 594.
        const double playTop = height - PLAY_TOP * playHeight;
        playButton->setPosition((width - playButton->width()) / 2, playTop);
        // The side buttons are centred on Play's middle line, so they stay level with it whatever
        // the three heights are.
        const double middle = playTop + playHeight / 2;
        settingsButton->setPosition(playButton->x() - margin - settingsButton->width(),
                                    middle - settingsButton->height() / 2);
        creditsButton->setPosition(playButton->x() + playButton->width() + margin,
                                   middle - creditsButton->height() / 2);
        quitButton->setPosition((width - quitButton->width()) / 2, playTop + QUIT_TOP * playHeight);
    } else {
        toHeight(*playButton, hit * PLAY_HEIGHT);
        toHeight(*creditsButton, hit * CREDITS_HEIGHT_MOBILE);
        toWidth(*fbButton, hit * SOCIAL_WIDTH);
        toWidth(*twitterButton, hit * SOCIAL_WIDTH);
        playButton->setPosition(width - margin - playButton->width(), height - margin - playButton->height());
        creditsButton->setPosition(margin, height - margin - creditsButton->height());
        // The social buttons stack upwards from Credits, each leaving a tenth of its own height as
        // a gap. With Credits at 500 and both pictures 50 high, Facebook lands at 445 and Twitter
        // at 390.
        fbButton->setPosition(margin, creditsButton->y() - SOCIAL_STEP * fbButton->height());
        twitterButton->setPosition(margin, fbButton->y() - SOCIAL_STEP * twitterButton->height());
    }
}

void TitleButtons::transitionIn(engine::DisplayObjectContainer& parent) {
    for (const auto& button : shown()) {
        parent.addChild(button);
    }
    // Set as the entrance begins, not when the tweens have finished.
    _entered = true;
    const auto* owner = _view;
    if (_bigPicture) {
        // The rising buttons start with their tops at the view's lower edge, out of sight. Quit
        // starts one Play height further down, as it also rests below Play.
        tweenIn(owner, *playButton, false, _height, 700ms, 0ms);
        tweenIn(owner, *settingsButton, false, _height, 700ms, 350ms);
        tweenIn(owner, *creditsButton, false, _height, 700ms, 350ms);
        tweenIn(owner, *quitButton, false, _height + playButton->height(), 700ms, 350ms);
    } else {
        // Here the start is measured from each button's own place and size: a social button
        // resting at x 10 and 40 wide starts at 10 - 80 = -70, beyond the left edge.
        tweenIn(owner, *creditsButton, false, creditsButton->y() + ENTRY_OFFSET * creditsButton->height(), 650ms, 0ms);
        tweenIn(owner, *fbButton, true, fbButton->x() - ENTRY_OFFSET * fbButton->width(), 650ms, 150ms);
        tweenIn(owner, *twitterButton, true, twitterButton->x() - ENTRY_OFFSET * twitterButton->width(), 650ms, 300ms);
        tweenIn(owner, *playButton, false, playButton->y() + ENTRY_OFFSET * playButton->height(), 650ms, 450ms);
    }
    tweenIn(owner, *highScoreButton, true, highScoreButton->x() + ENTRY_OFFSET * highScoreButton->width(), 650ms,
            450ms);
}

// Settings and Quit get their text in the touch layout too; they exist there, though they are not
// shown.
void TitleButtons::refreshText() {
    playButton->setText(hearth::getString("BTN_PLAY", true));
    settingsButton->setText(hearth::getString("BTN_SETTINGS", true));
    creditsButton->setText(hearth::getString("BTN_CREDITS", true));
    quitButton->setText(hearth::getString("BTN_QUIT_APP", true));
}

// The buttons are checked for null, so this also works when create has not run. There are two
// loops because the captioned and the picture buttons are different types, and one initializer
// list can't hold both.
void TitleButtons::destroy() {
    playClicked.removeAll();
    settingsClicked.removeAll();
    creditsClicked.removeAll();
    fbClicked.removeAll();
    twitterClicked.removeAll();
    for (const auto& button : {playButton, settingsButton, creditsButton, quitButton}) {
        if (button) {
            button->triggered.removeAll();
        }
    }
    for (const auto& button : {fbButton, twitterButton, highScoreButton}) {
        if (button) {
            button->triggered.removeAll();
        }
    }
}

}  // namespace screens
