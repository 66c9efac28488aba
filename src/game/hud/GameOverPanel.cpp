/*
 * Runs the end-of-match panel that the modes share: a veil over the view, and a group with the
 * board, its texts and a row of buttons. `init` creates everything but the texts, which the first
 * `updateLayout` makes because their font sizes depend on the board's. `transitionIn` then drops
 * the group into place and asks the subclass for the score, the best and the flag. The buttons
 * report through `visitShopClicked` and `tryAgainClicked`, or open the leaderboard named in
 * `_kind`. The order is therefore `init`, a size, then `transitionIn`.
 */
#include "game/hud/GameOverPanel.h"

#include <utility>

#include "engine/core/Numbers.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/controls/GameInputs.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "game/services/Analytics.h"
#include "game/services/HighScores.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

constexpr engine::Ms DROP_TIME{1000};
constexpr engine::Ms VEIL_TIME{350};
constexpr double VEIL_ALPHA = 0.5;
constexpr double DROP_TO = 0.4;  // of the view's height, where the group's middle settles
// The captions' muted tan.
constexpr std::uint32_t CAPTION_COLOR = 0xAB9C91;
constexpr double CAPTION = 0.35;  // of a button's height

// The board's share of the view's width: ordinary, wide and big-picture screens.
constexpr double BOARD_WIDTH = 0.7;
constexpr double WIDE_BOARD_WIDTH = 0.6;
constexpr double BIG_PICTURE_BOARD_WIDTH = 0.4;

// In the board's width (w) and height (h).
constexpr double FLAG_WIDTH = 0.15;
constexpr double FLAG_RIGHT = 0.975;
constexpr double FLAG_Y = 0.119;
constexpr double TITLE_WIDTH = 0.31;
constexpr double TITLE_SIZE = 0.14;
constexpr double TITLE_SIZE_OTHER = 0.1;  // languages with longer words
constexpr double TITLE_X = 0.35;
constexpr double TITLE_Y = 0.09;
constexpr double TITLE_Y_OTHER = 0.11;
constexpr double SCORE_SIZE = 0.36;
constexpr double SCORE_Y = 0.32;
constexpr double SCORE_CAPTION_WIDTH = 0.2;
constexpr double SCORE_CAPTION_SIZE = 0.09;
constexpr double SCORE_CAPTION_X = 0.05;
constexpr double SCORE_CAPTION_Y = 0.48;
constexpr double BEST_SIZE = 0.2;
constexpr double BEST_Y = 0.65;
constexpr double BEST_CAPTION_WIDTH = 0.5;
constexpr double BEST_CAPTION_SIZE = 0.07;
constexpr double BEST_CAPTION_X = 0.23;
constexpr double BEST_CAPTION_Y = 0.73;
constexpr double BUTTON_HEIGHT = 0.3;
constexpr double BUTTON_ROW_Y = 1.05;
// Between the buttons, in Quit's widths.
constexpr double LEADERBOARD_AT = 1.1;
constexpr double BUTTON_GAP = 0.1;

}  // namespace

GameOverPanel::GameOverPanel(Kind kind) : _kind(std::move(kind)) {}

void GameOverPanel::init() {
    SizableGpuView::init();
    setName(_kind.name);
    _bg = engine::make<engine::Image>(hearth::Textures::getColor(0));
    addChild(_bg);
    _layer = engine::make<engine::Sprite>();
    addChild(_layer);
    _boardBg = hearth::Textures::getImage("hud/WaveMap-Bg");
    _boardBg->setTouchable(false);
    _layer->addChild(_boardBg);
    _newBest = hearth::Textures::getImage("hud/newBestScoreFlag");
    _newBest->setTouchable(false);
    _layer->addChild(_newBest);

    _buttonLayer = engine::make<engine::Sprite>();
    _layer->addChild(_buttonLayer);
    const auto wood = hearth::Textures::getTexture("hud/woodButtonBg");
    _quitButton = engine::make<hearth::StrokedButton>(hearth::getString("BTN_QUIT", true), wood, Colors::TEXT_RED_LIGHT,
                                                      0x000000, CAPTION, 1);
    _quitButton->setName("gameOverQuit");
    _restartButton = engine::make<hearth::StrokedButton>(hearth::getString("TRY_AGAIN", true), wood,
                                                         Colors::TEXT_LIME_GREEN, 0x000000, CAPTION, 1);
    _restartButton->setName("gameOverTryAgain");
    _leaderboardButton = engine::make<hearth::GpuButton>(hearth::Textures::getTexture(
        hearth::DeviceUtils::onAndroid() ? "hud/LeaderboardButton-Google" : "hud/LeaderboardButton-Generic"));
    _leaderboardButton->setName("gameOverLeaderboard");
    // Hidden and not left out, so the layout can still measure it and keep its place in the row.
    _leaderboardButton->setVisible(!GameModel::disableLeaderboards);
    _buttonLayer->addChild(_quitButton);
    _buttonLayer->addChild(_leaderboardButton);
    _buttonLayer->addChild(_restartButton);
    _quitButton->triggered.add(this, &GameOverPanel::onQuit);
    _restartButton->triggered.add(this, &GameOverPanel::onTryAgain);
    _leaderboardButton->triggered.add(this, &GameOverPanel::onLeaderboard);

    // The focus order differs from the order on screen: Try Again comes first here although it
    // stands last in the row.
    setFocusOrder({_restartButton, _quitButton, _leaderboardButton});
    _rollOverHandler = engine::make<hearth::RollOverHandler>(
        hearth::RollOverTargets{std::static_pointer_cast<engine::DisplayObject>(_restartButton),
                                std::static_pointer_cast<engine::DisplayObject>(_quitButton),
                                std::static_pointer_cast<engine::DisplayObject>(_leaderboardButton)});
}

// Listeners go first, so nothing can start a restart or an exit while the panel is being taken
// down.
void GameOverPanel::destroy() {
    visitShopClicked.removeAll();
    tryAgainClicked.removeAll();
    if (_rollOverHandler) {
        _rollOverHandler->destroy();
    }
    SizableGpuView::destroy();
}

// Makes the five texts once, from the size of the board at the first layout; later layouts move
// them and keep their fonts. The score and best stay empty here and are filled by `transitionIn`.
// Title and captions are fixed for the panel's life.
void GameOverPanel::makeTexts(double w, double h) {
    const bool english = hearth::Strings::isEnglish;
    _titleLabel = hearth::GpuText::getSprite(hearth::getString(_kind.titleKey, true), TITLE_WIDTH * w,
                                             engine::toInt((english ? TITLE_SIZE : TITLE_SIZE_OTHER) * h),
                                             Colors::TEXT_ALMOST_WHITE, engine::HAlign::Center);
    // The box is as wide as the whole board and stands at x = 0, so centring the text in it
    // centres it on the board.
    _score = hearth::GpuText::getRegular(w, engine::toInt(SCORE_SIZE * h), Colors::TEXT_ALMOST_WHITE,
                                         engine::HAlign::Center);
    _scoreLabel = hearth::GpuText::getRegular(SCORE_CAPTION_WIDTH * w, engine::toInt(SCORE_CAPTION_SIZE * h),
                                              CAPTION_COLOR, engine::HAlign::Right);
    _scoreLabel->setText(hearth::getString(_kind.scoreCaptionKey, true));
    _best = hearth::GpuText::getRegular(w, engine::toInt(BEST_SIZE * h), CAPTION_COLOR, engine::HAlign::Center);
    _bestLabel = hearth::GpuText::getRegular(BEST_CAPTION_WIDTH * w, engine::toInt(BEST_CAPTION_SIZE * h),
                                             CAPTION_COLOR, engine::HAlign::Left);
    _bestLabel->setText(hearth::getString("BEST_SCORE", true));
    for (const auto& text : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{
             _titleLabel, _score, _scoreLabel, _best, _bestLabel}) {
        text->setTouchable(false);
        _layer->addChild(text);
    }
}

// Works from the outside in: the view gives the board's width, the board gives the places of flag,
// texts and buttons, and the finished group is centred in the view. Everything inside the group is
// measured from the board's left top corner. The group's y is left to `transitionIn`.
void GameOverPanel::updateLayout() {
    const double W = viewWidth();
    const double H = viewHeight();
    _bg->setWidth(W);
    _bg->setHeight(H);

    const double share = GameInputs::bigPictureMode            ? BIG_PICTURE_BOARD_WIDTH
                         : hearth::DeviceUtils::isWidescreen() ? WIDE_BOARD_WIDTH
                                                               : BOARD_WIDTH;
    // The height follows from the picture's proportions: a wide view of 1000 gives a board of 600
    // wide, and its height comes from the same scale.
    _boardBg->setWidth(share * W);
    _boardBg->setScaleY(_boardBg->scaleX());
    const double w = _boardBg->width();
    const double h = _boardBg->height();

    _newBest->setWidth(FLAG_WIDTH * w);
    _newBest->setScaleY(_newBest->scaleX());
    // The share marks the flag's right edge, so its width comes off: on a board of 600 the flag is
    // 90 wide and stands at 585 - 90 = 495.
    _newBest->setPosition(FLAG_RIGHT * w - _newBest->width(), FLAG_Y * h);

    // The score stands for all five texts, as they are made together; this keeps a second layout
    // from adding them again.
    if (!_score) {
        makeTexts(w, h);
    }
    const bool english = hearth::Strings::isEnglish;
    _titleLabel->setPosition(TITLE_X * w, (english ? TITLE_Y : TITLE_Y_OTHER) * h);
    _score->setPosition(0, SCORE_Y * h);
    _scoreLabel->setPosition(SCORE_CAPTION_X * w, SCORE_CAPTION_Y * h);
    _best->setPosition(0, BEST_Y * h);
    _bestLabel->setPosition(BEST_CAPTION_X * w, BEST_CAPTION_Y * h);

    _buttonHeight = BUTTON_HEIGHT * h;
    for (hearth::StrokedButton* button : {_quitButton.get(), _restartButton.get()}) {
        button->setHeight(_buttonHeight);
        button->setScaleX(button->scaleY());
    }
    _leaderboardButton->setHeight(_buttonHeight);
    _leaderboardButton->setScaleX(_leaderboardButton->scaleY());
    // A hidden leaderboard leaves its place empty, so Try Again stays where it always is.
    const double quitWidth = _quitButton->width();
    _quitButton->setX(0);
    _leaderboardButton->setX(LEADERBOARD_AT * quitWidth);
    // Both gaps are a tenth of Quit's width. With Quit 100 wide and the leaderboard button 60, the
    // leaderboard stands at 110 and Try Again at 110 + 60 + 10 = 180.
    _restartButton->setX(_leaderboardButton->x() + _leaderboardButton->width() + BUTTON_GAP * quitWidth);
    const double rowWidth = _restartButton->x() + _restartButton->width();
    // Continuing those numbers, the row is 180 + 100 = 280 wide, and on a board of 600 it starts
    // at (600 - 280) / 2 = 160. At 1.05 of the board's height it hangs just below the board.
    _buttonLayer->setPosition(engine::toInt((w - rowWidth) / 2), BUTTON_ROW_Y * h);

    _layer->setX(engine::toInt((W - w) / 2));
}

// Brings the panel in. It needs a size beforehand, since both ends of the drop are taken from the
// laid-out group and the view.
void GameOverPanel::transitionIn() {
    restoreFocus(true);
    const double height = _layer->height();
    engine::TweenOptions drop;
    drop.ease = engine::Ease::BackOut;
    // From one group height above the top to where the group's middle lies at 0.4 of the view: a
    // group of 300 in a view of 600 goes from -300 to 240 - 150 = 90. `BackOut` carries it a
    // little past that point before it settles.
    engine::tweens().fromTo(this, DROP_TIME, {{engine::yOf(*_layer), -height, DROP_TO * viewHeight() - 0.5 * height}},
                            drop);
    engine::tweens().fromTo(this, VEIL_TIME, {{engine::alphaOf(*_bg), 0, VEIL_ALPHA}});

    // Asked now and not in `init`, because the panel is built with the HUD, before the run has a
    // result.
    _newBest->setVisible(isNewBest());
    // The texts are missing if the panel was never laid out; it then comes in without figures.
    if (_score) {
        _score->setText(scoreText());
        _best->setText(bestText());
    }
}

void GameOverPanel::onQuit() {
    Sounds::click();
    // Quit shares the signal of the shop, so the listener leaves the match in either case.
    visitShopClicked.dispatch();
}

void GameOverPanel::onTryAgain() {
    Sounds::click();
    // The next match begins inside the dispatch; nothing of this panel may keep the focus into it.
    hearth::FocusManager::setFocusTargets({});
    // Sent before the dispatch for the same reason as the focus: once the listeners run, this
    // match is over.
    Analytics::flurryEvent(_kind.tryAgainEvent);
    tryAgainClicked.dispatch();
}

void GameOverPanel::onLeaderboard() {
    // The pointer is followed unchecked, so each `Kind` has to name a leaderboard that lives as
    // long as the panel.
    HighScores::getScores(*_kind.leaderboard);
}

}  // namespace game
