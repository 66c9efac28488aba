#include "game/hud/EndlessGameOver.h"

#include "engine/core/Numbers.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/controls/GameInputs.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/modes/EndlessManager.h"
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
constexpr double REST_Y = 0.4;  // of the view's height, the board's middle
// The board's share of the view's width.
constexpr double BOARD_WIDTH = 0.7;
constexpr double WIDE_BOARD_WIDTH = 0.6;
constexpr double BIG_PICTURE_BOARD_WIDTH = 0.4;
constexpr std::uint32_t TEXT_MUTED = 0xAB9C91;
// In shares of the board's width (w) and height (h).
constexpr double FLAG_WIDTH = 0.15;
constexpr double FLAG_RIGHT = 0.975;
constexpr double FLAG_Y = 0.119;
constexpr double TITLE_WIDTH = 0.31;
constexpr double TITLE_SIZE = 0.14;
constexpr double TITLE_SIZE_OTHER = 0.1;  // languages other than English run longer
constexpr double TITLE_X = 0.35;
constexpr double TITLE_Y = 0.09;
constexpr double TITLE_Y_OTHER = 0.11;
constexpr double SCORE_SIZE = 0.36;
constexpr double SCORE_Y = 0.32;
constexpr double CAPTION_WIDTH = 0.2;
constexpr double CAPTION_SIZE = 0.09;
constexpr double CAPTION_X = 0.05;
constexpr double CAPTION_Y = 0.48;
constexpr double BEST_SIZE = 0.2;
constexpr double BEST_Y = 0.65;
constexpr double BEST_CAPTION_WIDTH = 0.5;
constexpr double BEST_CAPTION_SIZE = 0.07;
constexpr double BEST_CAPTION_X = 0.23;
constexpr double BEST_CAPTION_Y = 0.73;
constexpr double BUTTON_HEIGHT = 0.3;
constexpr double BUTTON_CAPTION = 0.35;
constexpr double ROW_Y = 1.05;
constexpr double LEADERBOARD_GAP = 0.1;  // of Quit's width, either side of the leaderboard's slot

int whole(double value) {
    return static_cast<int>(engine::toInt(value));
}

int savedBest() {
    const auto save = GameModel::currentSave();
    return save ? save->endlessHiScore() : 0;
}
}  // namespace

void EndlessGameOver::init() {
    SizableGpuView::init();
    setName("endlessGameOver");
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
                                                      0x000000, BUTTON_CAPTION, 1);
    _quitButton->setName("quit");
    _restartButton = engine::make<hearth::StrokedButton>(hearth::getString("TRY_AGAIN", true), wood,
                                                         Colors::TEXT_LIME_GREEN, 0x000000, BUTTON_CAPTION, 1);
    _restartButton->setName("tryAgain");
    _leaderboardButton = engine::make<hearth::GpuButton>(hearth::Textures::getTexture(
        hearth::DeviceUtils::onAndroid() ? "hud/LeaderboardButton-Google" : "hud/LeaderboardButton-Generic"));
    _leaderboardButton->setName("leaderboard");
    _leaderboardButton->setVisible(!GameModel::disableLeaderboards);
    _buttonLayer->addChild(_quitButton);
    _buttonLayer->addChild(_leaderboardButton);
    _buttonLayer->addChild(_restartButton);
    _quitButton->triggered.add(this, &EndlessGameOver::onQuit);
    _restartButton->triggered.add(this, &EndlessGameOver::onTryAgain);
    _leaderboardButton->triggered.add(this, &EndlessGameOver::onLeaderboard);
    _rollOverHandler = engine::make<hearth::RollOverHandler>(
        hearth::RollOverTargets{std::static_pointer_cast<engine::DisplayObject>(_restartButton),
                                std::static_pointer_cast<engine::DisplayObject>(_quitButton),
                                std::static_pointer_cast<engine::DisplayObject>(_leaderboardButton)});
    setFocusOrder({_restartButton, _quitButton, _leaderboardButton});
}

void EndlessGameOver::destroy() {
    visitShopClicked.removeAll();
    tryAgainClicked.removeAll();
    if (_rollOverHandler) {
        _rollOverHandler->destroy();
    }
    SizableGpuView::destroy();
}

void EndlessGameOver::makeTexts(double w, double h) {
    const bool english = hearth::Strings::isEnglish;
    _titleLabel = hearth::GpuText::getSprite(hearth::getString("ENDLESS_TITLE", true), TITLE_WIDTH * w,
                                             whole((english ? TITLE_SIZE : TITLE_SIZE_OTHER) * h),
                                             Colors::TEXT_ALMOST_WHITE, engine::HAlign::Center);
    _endlessDistance =
        hearth::GpuText::getRegular(w, whole(SCORE_SIZE * h), Colors::TEXT_ALMOST_WHITE, engine::HAlign::Center);
    _distanceLabel =
        hearth::GpuText::getRegular(CAPTION_WIDTH * w, whole(CAPTION_SIZE * h), TEXT_MUTED, engine::HAlign::Right);
    _distanceLabel->setText(hearth::getString("BODYSPRAY_STATS_TITLE", true));
    _bestDistance = hearth::GpuText::getRegular(w, whole(BEST_SIZE * h), TEXT_MUTED, engine::HAlign::Center);
    _bestDistanceLabel = hearth::GpuText::getRegular(BEST_CAPTION_WIDTH * w, whole(BEST_CAPTION_SIZE * h), TEXT_MUTED);
    _bestDistanceLabel->setText(hearth::getString("BEST_SCORE", true));
    for (const auto& text : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{
             _titleLabel, _endlessDistance, _distanceLabel, _bestDistance, _bestDistanceLabel}) {
        text->setTouchable(false);
        _layer->addChild(text);
    }
}

void EndlessGameOver::updateLayout() {
    const double W = viewWidth();
    const double H = viewHeight();
    _bg->setWidth(W);
    _bg->setHeight(H);
    const double share = GameInputs::bigPictureMode            ? BIG_PICTURE_BOARD_WIDTH
                         : hearth::DeviceUtils::isWidescreen() ? WIDE_BOARD_WIDTH
                                                               : BOARD_WIDTH;
    _boardBg->setScale(1);
    _boardBg->setWidth(share * W);
    _boardBg->setScaleY(_boardBg->scaleX());
    const double w = _boardBg->width();
    const double h = _boardBg->height();
    _newBest->setScale(1);
    _newBest->setWidth(FLAG_WIDTH * w);
    _newBest->setScaleY(_newBest->scaleX());
    _newBest->setPosition(FLAG_RIGHT * w - _newBest->width(), FLAG_Y * h);
    if (!_endlessDistance) {
        makeTexts(w, h);
    }
    const bool english = hearth::Strings::isEnglish;
    _titleLabel->setPosition(TITLE_X * w, (english ? TITLE_Y : TITLE_Y_OTHER) * h);
    _endlessDistance->setPosition(0, SCORE_Y * h);
    _distanceLabel->setPosition(CAPTION_X * w, CAPTION_Y * h);
    _bestDistance->setPosition(0, BEST_Y * h);
    _bestDistanceLabel->setPosition(BEST_CAPTION_X * w, BEST_CAPTION_Y * h);
    for (hearth::StrokedButton* button : {_quitButton.get(), _restartButton.get()}) {
        button->setScale(1);
        button->setHeight(BUTTON_HEIGHT * h);
        button->setScaleX(button->scaleY());
    }
    _leaderboardButton->setScale(1);
    _leaderboardButton->setHeight(BUTTON_HEIGHT * h);
    _leaderboardButton->setScaleX(_leaderboardButton->scaleY());
    // A hidden leaderboard keeps its slot: Try Again stays right of the gap.
    const double quitWidth = _quitButton->width();
    _quitButton->setX(0);
    _leaderboardButton->setX((1 + LEADERBOARD_GAP) * quitWidth);
    _restartButton->setX(_leaderboardButton->x() + _leaderboardButton->width() + LEADERBOARD_GAP * quitWidth);
    const double rowWidth = _restartButton->x() + _restartButton->width();
    _buttonLayer->setPosition(whole((w - rowWidth) / 2), ROW_Y * h);
    _layer->setX(whole((W - w) / 2));
}

void EndlessGameOver::transitionIn() {
    restoreFocus(true);
    const double H = viewHeight();
    const double boardHeight = _boardBg->height();
    engine::TweenOptions drop;
    drop.ease = engine::Ease::BackOut;
    engine::tweens().fromTo(this, DROP_TIME,
                            {{engine::yOf(*_layer), -_layer->height(), REST_Y * H - 0.5 * boardHeight}}, drop);
    engine::tweens().fromTo(this, VEIL_TIME, {{engine::alphaOf(*_bg), 0, VEIL_ALPHA}});
    const int best = savedBest();
    _newBest->setVisible(best == engine::toInt(EndlessManager::distance));
    if (_endlessDistance) {
        _endlessDistance->setText(EndlessManager::formatDistance(EndlessManager::distance));
        _bestDistance->setText(EndlessManager::formatDistance(best));
    }
}

void EndlessGameOver::onQuit() {
    Sounds::click();
    visitShopClicked.dispatch();
}

void EndlessGameOver::onTryAgain() {
    Sounds::click();
    hearth::FocusManager::setFocusTargets({});
    Analytics::flurryEvent("GAME_ENDLESS_TRY_AGAIN");
    // Last: the match may be torn down in its handler.
    tryAgainClicked.dispatch();
}

void EndlessGameOver::onLeaderboard() {
    HighScores::getScores(HighScores::ENDLESS_SCORES);
}

}  // namespace game
