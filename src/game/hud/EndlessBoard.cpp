/*
 * Places three texts on the panel that `buildPanel` makes: the distance of the run on the left,
 * and a caption with the best distance right-aligned beside it. `init` measures the panel's
 * background once and derives positions and font sizes from it, so it must come before the first
 * `update`. From then on `update` takes the running distance from `EndlessManager` and compares it
 * with the best in the current save.
 */
#include "game/hud/EndlessBoard.h"

#include "engine/core/Numbers.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/modes/EndlessManager.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
// In shares of the panel's width (w) or height (h): the figures stand inside its pale middle, dark on light.
constexpr double DISTANCE_WIDTH = 0.55;
constexpr double DISTANCE_SIZE = 0.5;
constexpr double DISTANCE_X = 0.15;
constexpr double DISTANCE_Y = 0.22;
constexpr double BEST_WIDTH = 0.3;
constexpr double BEST_RIGHT = 0.86;
constexpr double LABEL_SIZE = 0.18;
constexpr double LABEL_Y = 0.2;
constexpr double BEST_SIZE = 0.3;
constexpr double BEST_BELOW = 0.9;  // of the label's font size

std::string plainDistance(double metres) {
    return std::to_string(engine::toInt(metres)) + hearth::Strings::getString("BODYSPRAY_STATS_UNIT");
}

// Without a current save the best is 0, so the best figure follows the run from its first metre.
int bestDistance() {
    const auto save = GameModel::currentSave();
    return save ? save->endlessHiScore() : 0;
}
}  // namespace

EndlessBoard::EndlessBoard(int width) : AbstractScoreboard(width) {}

void EndlessBoard::init() {
    AbstractScoreboard::init();
    setName("endlessBoard");
    buildPanel();
    // Readable only after `buildPanel`, since the shares below are taken of the background's size.
    const double w = _bg->width();
    const double h = _bg->height();
    _timeText =
        hearth::GpuText::getRegular(DISTANCE_WIDTH * w, engine::toInt(DISTANCE_SIZE * h), Colors::TEXT_DARK_BROWN);
    _timeText->setPosition(DISTANCE_X * w, DISTANCE_Y * h);
    _timeText->setText(EndlessManager::formatDistance(0));
    _highScoreLabel = hearth::GpuText::getRegular(BEST_WIDTH * w, engine::toInt(LABEL_SIZE * h), Colors::TEXT_BROWN,
                                                  engine::HAlign::Right);
    _highScoreLabel->setText(hearth::getString("HIGHSCORE", true));
    // The x is the left edge, so the box width comes off to end the text at 0.86 of the panel:
    // with w = 400 and a box of 120, x is 344 - 120 = 224.
    _highScoreLabel->setPosition(BEST_RIGHT * w - _highScoreLabel->boxWidth(), LABEL_Y * h);
    _highScoreText = hearth::GpuText::getRegular(BEST_WIDTH * w, engine::toInt(BEST_SIZE * h), Colors::TEXT_RED,
                                                 engine::HAlign::Right);
    _highScoreText->setText(plainDistance(bestDistance()));
    _highScoreText->setPosition(BEST_RIGHT * w - _highScoreText->boxWidth(),
                                _highScoreLabel->y() + engine::toInt(LABEL_SIZE * h) * BEST_BELOW);
    for (const auto& part :
         std::initializer_list<std::shared_ptr<engine::DisplayObject>>{_timeText, _highScoreLabel, _highScoreText}) {
        part->setTouchable(false);
        _layer->addChild(part);
    }
    setTouchable(false);
}

void EndlessBoard::update(Game*) {
    const double d = EndlessManager::distance;
    _timeText->setText(EndlessManager::formatDistance(d));
    // Strictly greater, so a tie leaves the text alone. This changes the display and not the save.
    if (d > bestDistance()) {
        _highScoreText->setText(plainDistance(d));
    }
}

}  // namespace game
