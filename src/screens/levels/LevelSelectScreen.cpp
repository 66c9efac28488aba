/*
 * Shows a board with the four times of day, the two challenges, their scores and the second-day
 * banner, and passes the player's choice of game on as a signal. init builds the controls,
 * updateLayout sizes them and makes the texts on its first run, and transitionIn fills in the
 * scores, so they must run in that order. Parallel lists of waves, times, ranges and unlock limits
 * are tied together by index alone. _inTransition marks a slide in progress: the tween then owns
 * the board's y, and the backdrop ignores presses. transitionOut ends by detaching the screen and
 * sending `closed`.
 */
#include "screens/levels/LevelSelectScreen.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Numbers.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "game/model/DayTimes.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/services/HighScores.h"
#include "hearth/StringUtils.h"
#include "hearth/TimeFormat.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"
#include "screens/shop/ShopArt.h"

namespace screens {

namespace {
using namespace std::chrono_literals;

// The last wave that must be done before each time of day opens: the boss of the one before.
constexpr int UNLOCKED_AFTER[] = {-1, 4, 9, 14};
constexpr int DISTANCE_DIGITS = 5;

// The board's height in parts of the view's.
constexpr double BOARD_PHONE = 0.9;
constexpr double BOARD_TABLET = 0.85;
constexpr double BOARD_SQUARE = 0.75;
/// The board's shape while its picture is missing.
constexpr double BOARD_ASPECT = 1.6;
constexpr double REST_GAP = 1.05;   // the board rests centred as if it were this much taller
constexpr double DROP_DEPTH = 1.1;  // of the view's height, where the board slides out to
constexpr double TOP_BAND = 0.15;   // of the board's height

// Within the board, in parts of its width (x) and height (y).
constexpr double TITLE_HEIGHT = 0.06;
constexpr double TITLE_HEIGHT_OTHER = 0.045;
constexpr double MODE_TITLE_Y = 0.05;
constexpr double LEVELS_Y = 0.24;
constexpr double LEVELS_LEFT = 0.2;
constexpr double LEVEL_WIDTH = 0.165;
// Measured from left edge to left edge, so with LEVEL_WIDTH at 0.165 the gap between neighbours is
// 0.025.
constexpr double LEVEL_PITCH = 0.19;
constexpr double INTRO_X = 0.035;
constexpr double INTRO_WIDTH = 0.13;
constexpr double CHALLENGES_Y = 0.57;
constexpr double CHALLENGE_Y = 0.67;
constexpr double CHALLENGE_WIDTH = 0.26;
constexpr double CHALLENGE_MARGIN = 0.06;
constexpr double SCORE_GAP = 0.01;
constexpr double SCORE_WIDTH = 0.16;
constexpr double SCORE_HEIGHT = 0.045;
constexpr double SCORE_LABEL_HEIGHT = 0.024;
constexpr double LEADERBOARD_SIZE = 0.07;
constexpr double ACHIEVEMENTS_SIZE = 0.09;
constexpr double ACHIEVEMENTS_Y = 0.8;
constexpr double DAY_TWO_MAX_WIDTH = 0.56;

const char* const LEVEL_RANGES[] = {"1-5", "6-10", "11-15", "16-20"};

/// A picture's height over its width, or the fallback while it is missing.
double aspectOf(const engine::Texture& texture, double fallback) {
    // A width of 2 or less counts as missing, which also keeps a zero width out of the division.
    return texture.width() > 2 ? texture.height() / texture.width() : fallback;
}
}  // namespace

// A start wave is open when the best completed wave has reached the limit at the same index. With
// a best of 9, the first three entries are open and the fourth, which needs 14, is shut; a start
// wave that is not in the list is never open.
bool LevelSelectScreen::isUnlocked(int startWave, int bestCompletedWave) {
    for (std::size_t i = 0; i < std::size(TIME_OF_DAY_WAVES); ++i) {
        if (TIME_OF_DAY_WAVES[i] == startWave) {
            return bestCompletedWave >= UNLOCKED_AFTER[i];
        }
    }
    return false;
}

std::string LevelSelectScreen::formatSurvivalTime(double seconds) {
    return hearth::TimeFormat::format(static_cast<double>(engine::toInt(seconds)), hearth::TimeFormat::HOURS);
}

std::string LevelSelectScreen::formatDistance(double metres) {
    return hearth::StringUtils::padZeros(engine::toInt(metres), DISTANCE_DIGITS) +
           hearth::Strings::getString("BODYSPRAY_STATS_UNIT");
}

// Adds the button to the board at once, so _board must exist, and the order of calls sets which
// control lies in front. An empty `pressed` gives the button no separate pressed picture.
std::shared_ptr<hearth::GpuButton> LevelSelectScreen::makeButton(const std::string& picture, const char* name,
                                                                 const std::string& pressed) {
    // While the art is missing, plain blocks keep every control visible and pressable.
    auto button = engine::make<hearth::GpuButton>(ShopArt::textureOr(picture, game::Colors::TEXT_DARK_BROWN, 100, 100),
                                                  "", pressed.empty() ? nullptr : ShopArt::texture(pressed));
    button->setName(name);
    _board->addChild(button);
    return button;
}

void LevelSelectScreen::init() {
    hearth::SizableGpuView::init();
    // Both are read once, so the title, the overlay and the focus order keep to the save as it was
    // when the screen was built.
    _insane = game::GameModel::isSaveInsane();
    _campaignComplete = game::GameModel::isCampaignComplete();

    _bg = engine::make<hearth::GpuButton>(hearth::Textures::getColor(0x000000));
    // A scale of 1 keeps the full-screen backdrop from shrinking under a press and baring its
    // edges.
    _bg->setScaleWhenDown(1);
    _bg->setName("levelSelectBackdrop");
    _bg->triggered.add(this, &LevelSelectScreen::onBackdrop);
    addChild(_bg);

    _board = engine::make<engine::Sprite>();
    addChild(_board);
    _boardArt = ShopArt::image("LevelSelectBg");
    if (!ShopArt::has("LevelSelectBg")) {
        // Until the board's picture is drawn, a panel stands in for it.
        _boardArt->setTexture(hearth::Textures::getColor(game::Colors::TEXT_LIGHT_TAN));
    }
    _board->addChild(_boardArt);
    if (_insane) {
        _insaneOverlay = ShopArt::image("LevelSelectInsaneOverlay");
        _insaneOverlay->setTouchable(false);
        _board->addChild(_insaneOverlay);
    }
    // An invisible strip over the top 15% of the board that closes the screen like the backdrop.
    // It goes in before the other controls, so they stay in front of it.
    _topCloseOverlay = engine::make<hearth::GpuButton>(hearth::Textures::getColor(0x000000));
    _topCloseOverlay->setScaleWhenDown(1);
    _topCloseOverlay->setAlpha(0);
    _topCloseOverlay->setName("levelSelectTopBand");
    _topCloseOverlay->triggered.add(this, &LevelSelectScreen::onBackdrop);
    _board->addChild(_topCloseOverlay);

    _introButton = makeButton("playintro", "introButton", "playintro_down");
    _introButton->triggered.add(this, &LevelSelectScreen::onIntro);

    const std::string times[] = {game::DayTimes::MORNING, game::DayTimes::NOON, game::DayTimes::EVENING,
                                 game::DayTimes::NIGHT};
    // The loop index ties each time to its wave, range and limit: updateData and onLevel look the
    // wave up by the button's place in _waveButtons. Reordering one list means reordering them
    // all.
    for (std::size_t i = 0; i < std::size(times); ++i) {
        auto button = engine::make<LevelButton>(times[i], hearth::Strings::getString(times[i]), LEVEL_RANGES[i]);
        button->clicked.add(this, &LevelSelectScreen::onLevel);
        _board->addChild(button);
        _waveButtons.push_back(button);
    }
    _survivalButton =
        engine::make<LevelButton>(game::GameMode::SURVIVAL, "", hearth::Strings::getString("SURVIVAL_TITLE"));
    _survivalButton->clicked.add(this, &LevelSelectScreen::onSurvival);
    _board->addChild(_survivalButton);
    _endlessButton =
        engine::make<LevelButton>(game::GameMode::ENDLESS, "", hearth::Strings::getString("ENDLESS_TITLE"));
    _endlessButton->clicked.add(this, &LevelSelectScreen::onEndless);
    _board->addChild(_endlessButton);

    _survivalScoreButton = makeButton("leaderboard", "survivalScoreButton");
    _survivalScoreButton->triggered.add(this, &LevelSelectScreen::onSurvivalScores);
    _endlessScoreButton = makeButton("leaderboard", "endlessScoreButton");
    _endlessScoreButton->triggered.add(this, &LevelSelectScreen::onEndlessScores);
    _achievementsButton = makeButton(
        hearth::DeviceUtils::onAndroid() ? "achievementsButtonGoogle" : "achievementsButton", "achievementsButton");
    _achievementsButton->triggered.add(this, &LevelSelectScreen::onAchievements);
    const bool scores = !game::GameModel::disableLeaderboards;
    _survivalScoreButton->setVisible(scores);
    _endlessScoreButton->setVisible(scores);
    _achievementsButton->setVisible(scores);

    _day2Button = engine::make<Day2Button>();
    // Stays hidden until transitionIn finds the campaign complete.
    _day2Button->setVisible(false);
    _day2Button->playClicked.add(this, &LevelSelectScreen::onDay2);
    _board->addChild(_day2Button);

    // The banner is left out because Day2Button runs a roll-over handler of its own.
    std::vector<std::shared_ptr<engine::DisplayObject>> order{
        _waveButtons[0],     _introButton,    _waveButtons[1],      _waveButtons[2], _waveButtons[3],
        _achievementsButton, _survivalButton, _survivalScoreButton, _endlessButton,  _endlessScoreButton};
    _rollOver = engine::make<hearth::RollOverHandler>(hearth::RollOverTargets(order.begin(), order.end()));
    _rollOver->enabled = true;
    // The banner's two buttons join the focus order only when the campaign was complete at init;
    // otherwise focus could land on a hidden control.
    if (_campaignComplete) {
        setFocusOrder({_waveButtons[0], _introButton, _waveButtons[1], _waveButtons[2], _waveButtons[3],
                       _achievementsButton, _survivalButton, _survivalScoreButton, _endlessButton, _endlessScoreButton,
                       _day2Button->scoresButton(), _day2Button->button()});
    } else {
        setFocusOrder({_waveButtons[0], _introButton, _waveButtons[1], _waveButtons[2], _waveButtons[3],
                       _achievementsButton, _survivalButton, _survivalScoreButton, _endlessButton,
                       _endlessScoreButton});
    }
}

void LevelSelectScreen::destroy() {
    // The timer's callback captures this, so it must not fire after the screen is torn down.
    engine::cancel(_slideTimer);
    if (_rollOver) {
        _rollOver->destroy();
    }
    levelClicked.removeAll();
    introClicked.removeAll();
    survivalClicked.removeAll();
    endlessClicked.removeAll();
    day2Clicked.removeAll();
    closed.removeAll();
    hearth::SizableGpuView::destroy();
}

void LevelSelectScreen::updateData(const std::shared_ptr<game::SaveGameData>& slot) {
    // Without a slot the best is -1, which meets just the first limit, so the first time of day is
    // open and the rest are locked.
    const int best = slot ? slot->bestCompletedWave() : -1;
    for (std::size_t i = 0; i < _waveButtons.size(); ++i) {
        _waveButtons[i]->setEnabled(isUnlocked(TIME_OF_DAY_WAVES[i], best));
    }
}

// The board counts as 1.05 times its height, which lifts it above the true centre. A 900-high
// board in a 1000-high view rests at 27.5, leaving 72.5 below.
double LevelSelectScreen::restingY() const {
    return (viewHeight() - REST_GAP * _boardArt->height()) / 2;
}

void LevelSelectScreen::updateLayout() {
    const double width = viewWidth();
    const double height = viewHeight();
    _bg->setImageSize(width, height);

    double share = BOARD_PHONE;
    if (hearth::DeviceUtils::isTablet()) {
        share = BOARD_TABLET;
    }
    // Tested last, so a square tablet gets the smaller share.
    if (hearth::DeviceUtils::isSquarescreen()) {
        share = BOARD_SQUARE;
    }
    const auto& art = *ShopArt::texture("LevelSelectBg");
    double boardHeight = height * share;
    double boardWidth = boardHeight / aspectOf(art, 1 / BOARD_ASPECT);
    // Height sets the size first, then the width caps it. With the fallback shape, a 1000 by 800
    // phone view asks for a board 720 high and 1152 wide; that exceeds 980, so it becomes 980 by
    // 612.5.
    if (boardWidth > width * 0.98) {
        boardWidth = width * 0.98;
        boardHeight = boardWidth * aspectOf(art, 1 / BOARD_ASPECT);
    }
    // Scale of the board against its art, with 1000 taken as the art's height while it is missing.
    // layOutBoard may lower it before the banner uses it.
    _boardScale = art.height() > 2 ? boardHeight / art.height() : boardHeight / 1000;
    _boardArt->setWidth(boardWidth);
    _boardArt->setHeight(boardHeight);
    if (_insaneOverlay) {
        _insaneOverlay->setWidth(boardWidth);
        _insaneOverlay->setHeight(boardHeight);
    }
    _topCloseOverlay->setImageSize(boardWidth, boardHeight * TOP_BAND);
    _board->setX((width - boardWidth) / 2);
    // While a slide runs, writing y here would fight the tween. Otherwise a closed board waits at
    // 1.1 view heights, out of sight.
    if (!_inTransition) {
        _board->setY(_isOpen ? restingY() : height * DROP_DEPTH);
    }
    // Made after the board art has its size, because the text sizes come from it. _modeTitle
    // stands for the whole set, so the texts are built once.
    if (!_modeTitle) {
        makeTexts();
    }
    layOutBoard(boardWidth, boardHeight);
}

void LevelSelectScreen::makeTexts() {
    const double boardHeight = _boardArt->height();
    const double titleSize = boardHeight * (hearth::Strings::isEnglish ? TITLE_HEIGHT : TITLE_HEIGHT_OTHER);
    _modeTitle =
        hearth::GpuText::getStrokedText(hearth::getString(_insane ? "INSANE_MODE_TITLE" : "STORY_MODE_TITLE", true),
                                        titleSize, game::Colors::TEXT_GOLD, 0x000000);
    _modeTitle->setTouchable(false);
    _board->addChild(_modeTitle);
    _challengesTitle = hearth::GpuText::getStrokedText(hearth::getString("CHALLENGES_TITLE", true), titleSize,
                                                       game::Colors::TEXT_GOLD, 0x000000);
    _challengesTitle->setTouchable(false);
    _board->addChild(_challengesTitle);

    auto field = [&](double size, engine::HAlign align) {
        auto text =
            hearth::GpuText::getRegular(_boardArt->width() * SCORE_WIDTH, size, game::Colors::TEXT_ALMOST_BLACK, align);
        _board->addChild(text);
        return text;
    };
    _survivalTime = field(boardHeight * SCORE_HEIGHT, engine::HAlign::Left);
    _survivalLabel = field(boardHeight * SCORE_LABEL_HEIGHT, engine::HAlign::Left);
    _survivalLabel->setText(hearth::getString("SURVIVAL_SCORE", true));
    _endlessDistance = field(boardHeight * SCORE_HEIGHT, engine::HAlign::Right);
    _endlessLabel = field(boardHeight * SCORE_LABEL_HEIGHT, engine::HAlign::Right);
    _endlessLabel->setText(hearth::getString("BODYSPRAY_STATS_TITLE", true));
    // The banner lies over the challenges title, in front of it.
    _board->setChildIndex(_day2Button.get(), _board->numChildren() - 1);
}

// Works in the board's own coordinates, so sliding the board carries along what is placed here.
// The challenge buttons are sized and placed before the score parts that are set out from them.
void LevelSelectScreen::layOutBoard(double bw, double bh) {
    _modeTitle->setPosition((bw - _modeTitle->width()) / 2, bh * MODE_TITLE_Y);

    const double introWidth = bw * INTRO_WIDTH;
    const auto& intro = _introButton->upState();
    _introButton->setImageSize(introWidth, introWidth * aspectOf(*intro, 1));
    _introButton->setPosition(bw * INTRO_X, bh * LEVELS_Y);

    for (std::size_t i = 0; i < _waveButtons.size(); ++i) {
        auto& button = *_waveButtons[i];
        // Height 0 is enough because LevelButton works its height out from its frame.
        button.setSize(static_cast<int>(engine::toInt(bw * LEVEL_WIDTH)), 0);
        button.setPosition(bw * (LEVELS_LEFT + LEVEL_PITCH * static_cast<double>(i)), bh * LEVELS_Y);
    }

    _challengesTitle->setPosition((bw - _challengesTitle->width()) / 2, bh * CHALLENGES_Y);
    const int challengeWidth = static_cast<int>(engine::toInt(bw * CHALLENGE_WIDTH));
    _survivalButton->setSize(challengeWidth, 0);
    _survivalButton->setPosition(bw * CHALLENGE_MARGIN, bh * CHALLENGE_Y);
    _endlessButton->setSize(challengeWidth, 0);
    // Set from the right edge: on a 1000-wide board the challenges are 260 wide, at 60 and 680.
    _endlessButton->setPosition(bw * (1 - CHALLENGE_MARGIN) - challengeWidth, bh * CHALLENGE_Y);

    const double boardSize = bh * LEADERBOARD_SIZE;
    for (const auto& button : {_survivalScoreButton, _endlessScoreButton}) {
        button->setImageSize(boardSize, boardSize * aspectOf(*button->upState(), 1));
    }
    // At the outer top corner of each challenge.
    _survivalScoreButton->setPosition(_survivalButton->x() - boardSize / 2, _survivalButton->y() - boardSize / 2);
    _endlessScoreButton->setPosition(_endlessButton->x() + challengeWidth - boardSize / 2,
                                     _endlessButton->y() - boardSize / 2);
    const double achievements = bh * ACHIEVEMENTS_SIZE;
    _achievementsButton->setImageSize(achievements, achievements * aspectOf(*_achievementsButton->upState(), 1));
    _achievementsButton->setPosition((bw - achievements) / 2, bh * ACHIEVEMENTS_Y);

    const double scoreY = _survivalButton->y() + _survivalButton->height() * 0.3;
    const double scoreWidth = bw * SCORE_WIDTH;
    _survivalTime->setBoxSize(scoreWidth, bh * SCORE_HEIGHT);
    // The score fields face each other between the challenges: on a 1000-wide board the time spans
    // 330 to 490 and the distance 510 to 670.
    _survivalTime->setPosition(_survivalButton->x() + challengeWidth + bw * SCORE_GAP, scoreY);
    _survivalLabel->setBoxSize(scoreWidth, bh * SCORE_LABEL_HEIGHT);
    _survivalLabel->setPosition(_survivalTime->x(), scoreY + bh * SCORE_HEIGHT);
    _endlessDistance->setBoxSize(scoreWidth, bh * SCORE_HEIGHT);
    _endlessDistance->setPosition(_endlessButton->x() - bw * SCORE_GAP - scoreWidth, scoreY);
    _endlessLabel->setBoxSize(scoreWidth, bh * SCORE_LABEL_HEIGHT);
    _endlessLabel->setPosition(_endlessDistance->x(), scoreY + bh * SCORE_HEIGHT);

    // The banner keeps the board's scale, centred on the challenges title.
    auto& banner = *_day2Button;
    // The current scale is kept aside because the banner is reset to 1 before it is measured and
    // given its pivot.
    const double scale = banner.scaleX() == 0 ? 1 : banner.scaleX();
    banner.setScale(1);
    const double bannerWidth = banner.button()->width();
    const double bannerHeight = banner.button()->height();
    // With the pivot in the middle, the banner grows from the centre of the title instead of from
    // its own top left corner.
    banner.setPivot(bannerWidth / 2, bannerHeight / 2);
    banner.setPosition(bw / 2, _challengesTitle->y() + _challengesTitle->height() / 2);
    // The banner's art is drawn at the board's scale; on a narrow board it keeps clear of the challenges.
    _boardScale = std::min(_boardScale, bw * DAY_TWO_MAX_WIDTH / std::max(bannerWidth, 1.0));
    const bool introducing = engine::tweens().isTweening(&banner);
    // A running introduction keeps the scale its tween has reached; setting the final one here
    // would make it jump.
    banner.setScale(introducing ? scale : _boardScale);
}

void LevelSelectScreen::writeScores() {
    // No slot shows as zero. The fields exist only after the first full updateLayout, so that must
    // come before transitionIn.
    const auto& slot = game::GameModel::currentSave();
    _survivalTime->setText(formatSurvivalTime(slot ? slot->survivalHiScore() : 0));
    _endlessDistance->setText(formatDistance(slot ? slot->endlessHiScore() : 0));
}

void LevelSelectScreen::transitionIn() {
    _isOpen = true;
    _inTransition = true;
    // Stops a fade still running on the backdrop, such as the one from transitionOut, so that two
    // tweens do not drive its alpha.
    engine::tweens().cancelTarget(_bg.get());
    engine::tweens().fromTo(this, BACKDROP_IN, {{engine::alphaOf(*_bg), 0, BACKDROP_ALPHA}});
    writeScores();
    engine::tweens().cancelTarget(_board.get());
    _board->setY(viewHeight());
    engine::cancel(_slideTimer);
    _slideTimer = engine::after(this, SLIDE_DELAY, [this] {
        _slideTimer = 0;
        // restingY is worked out when the slide starts, so a layout during the delay is taken into
        // account. _inTransition clears only once the board has arrived.
        engine::tweens().to(this, SLIDE, {{engine::yOf(*_board), restingY()}},
                            {.ease = engine::Ease::BackOut, .onComplete = [this] { _inTransition = false; }});
    });
    if (game::GameModel::isCampaignComplete()) {
        _day2Button->setVisible(true);
        _day2Button->setAlpha(1);
        _day2Button->setScale(_boardScale);
        const auto& slot = game::GameModel::currentSave();
        // The introduction plays once per slot. The flag is saved as soon as it starts, so closing
        // the screen midway does not bring it back next time.
        if (slot && !slot->isDay2AnimationComplete) {
            introduceDayTwo();
            slot->isDay2AnimationComplete = true;
            game::GameModel::saveGame();
        }
    }
}

void LevelSelectScreen::introduceDayTwo() {
    auto& banner = *_day2Button;
    engine::tweens().fromTo(
        this, DAY_TWO_SHOW,
        {{engine::alphaOf(banner), 0, 1}, {engine::scaleOf(banner), DAY_TWO_START_SCALE, _boardScale}},
        {.delay = DAY_TWO_DELAY, .ease = engine::Ease::QuadOut});
    // Set at once so that the banner stays unseen through the delay. While its alpha is below 1,
    // its dispatchButtonEvent does nothing either.
    banner.setAlpha(0);
    banner.setScale(DAY_TWO_START_SCALE);
}

void LevelSelectScreen::transitionOut() {
    _isOpen = false;
    _inTransition = true;
    // A slide-in that has not begun yet would carry the board back up.
    engine::cancel(_slideTimer);
    _slideTimer = 0;
    engine::tweens().to(this, SLIDE, {{engine::alphaOf(*_bg), 0}});
    engine::tweens().to(this, SLIDE, {{engine::yOf(*_board), viewHeight() * DROP_DEPTH}},
                        {.ease = engine::Ease::BackIn, .onComplete = [this] {
                             _inTransition = false;
                             // Detached first, so listeners of `closed` find the screen already
                             // off its parent.
                             removeFromParent();
                             closed.dispatch();
                         }});
}

void LevelSelectScreen::onLevel(const std::string& type) {
    // Turns the button's type back into the start wave at the same index.
    for (std::size_t i = 0; i < _waveButtons.size(); ++i) {
        if (_waveButtons[i]->type() == type) {
            levelClicked.dispatch(TIME_OF_DAY_WAVES[i]);
        }
    }
}

void LevelSelectScreen::onSurvivalScores() {
    game::HighScores::getScores(game::HighScores::SURVIVAL_SCORES);
}

void LevelSelectScreen::onEndlessScores() {
    game::HighScores::getScores(game::HighScores::ENDLESS_SCORES);
}

void LevelSelectScreen::onAchievements() {
    game::HighScores::showAchievements();
}

void LevelSelectScreen::onBackdrop() {
    // Serves both the backdrop and the top band; ignoring presses during a slide stops a second
    // one from starting the exit again.
    if (!_inTransition) {
        transitionOut();
    }
}

}  // namespace screens
