/*
 * Shows a survival run's clock, the best time and a meter of the progress towards the boss. init
 * builds the panel first, because the sizes and positions of the parts are fractions of it, and
 * leaves the meter empty. update then reads time and progress from SurvivalManager and the best
 * from the current save, rewrites the texts and rescales the meter. The board keeps no clock of
 * its own.
 */
#include "game/hud/SurvivalBoard.h"

#include "engine/core/Numbers.h"
#include "engine/display/filters/GlowFilter.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/modes/SurvivalManager.h"
#include "hearth/TimeFormat.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

// In the panel's width (w) and height (h).
constexpr double TIME_WIDTH = 0.7;
constexpr double TIME_SIZE = 0.65;
constexpr double TIME_X = 0.125;
constexpr double TIME_Y = 0.02;
constexpr double BEST_WIDTH = 0.5;
constexpr double BEST_RIGHT = 0.9;
constexpr double LABEL_SIZE = 0.2;
constexpr double LABEL_Y = 0.1;
constexpr double BEST_SIZE = 0.32;
constexpr double BEST_BELOW_LABEL = 0.7;  // of the label's font size
constexpr double BOSS_SIZE = 0.25;
constexpr double BOSS_RIGHT = 0.91;
constexpr double BOSS_BOTTOM = 0.87;
constexpr double BOSS_OUTLINE = 2;
constexpr double METER_HEIGHT = 0.12;
constexpr double METER_X = 0.12;
constexpr double METER_Y = 0.65;
// The fill inside the black bar, in the bar's height and width.
constexpr double FILL_HEIGHT = 0.6;
constexpr double FILL_WIDTH = 0.98;
// The light figures wear a dark rim, so that they read on the pale parchment.
constexpr std::uint32_t RIM_COLOR = 0x2a1a35;
constexpr double RIM_BLUR = 0.035;  // h
constexpr double RIM_STRENGTH = 5;

// Without a save the best is 0, so a run passes it at its first full second.
double savedBest() {
    const auto& save = GameModel::currentSave();
    return save ? save->survivalHiScore() : 0;
}

}  // namespace

SurvivalBoard::SurvivalBoard(int width) : AbstractScoreboard(width) {}

void SurvivalBoard::init() {
    AbstractScoreboard::init();
    setName("survivalBoard");
    setTouchable(false);
    buildPanel();
    // Read only after buildPanel, since the background gives the scale for everything below.
    const double w = _bg->width();
    const double h = _bg->height();

    _timeText = hearth::GpuText::getRegular(TIME_WIDTH * w, TIME_SIZE * h, Colors::TEXT_ALMOST_WHITE);
    _timeText->setPosition(TIME_X * w, TIME_Y * h);
    _timeText->setText(hearth::TimeFormat::format(0));

    _highScoreLabel =
        hearth::GpuText::getRegular(BEST_WIDTH * w, LABEL_SIZE * h, Colors::TEXT_GOLD, engine::HAlign::Right);
    _highScoreLabel->setText(hearth::getString("HIGHSCORE", true));
    // Right-aligned text ends at its box's right edge, so the box is placed by that edge: a box
    // half the panel wide starts at 0.4 w.
    _highScoreLabel->setPosition(BEST_RIGHT * w - _highScoreLabel->boxWidth(), LABEL_Y * h);

    _highScoreText =
        hearth::GpuText::getRegular(BEST_WIDTH * w, BEST_SIZE * h, Colors::TEXT_GOLD, engine::HAlign::Right);
    // The best so far; update replaces it only once the run is longer.
    _highScoreText->setText(hearth::TimeFormat::format(savedBest()));
    // Hangs from the label, so it moves with it: under a label with font size 20 it starts 14
    // pixels below the label's top.
    _highScoreText->setPosition(BEST_RIGHT * w - _highScoreText->boxWidth(),
                                _highScoreLabel->y() + _highScoreLabel->fontSize() * BEST_BELOW_LABEL);

    _bossText = hearth::GpuText::getStrokedText(hearth::getString("BOSS", true), BOSS_SIZE * h, Colors::TEXT_RED_LIGHT,
                                                0x000000, BOSS_OUTLINE);
    // Placed by its measured size from the right and bottom, and before the meter, whose width
    // depends on where this word starts.
    _bossText->setPosition(BOSS_RIGHT * w - _bossText->width(), BOSS_BOTTOM * h - _bossText->height());

    // The meter runs from under the clock up to the word.
    _bossMeterBg = hearth::Textures::getImage("hud/swatch-black");
    _bossMeterBg->setSmoothing(engine::Smoothing::None);
    _bossMeterBg->setPosition(METER_X * w, METER_Y * h);
    _bossMeterBg->setHeight(METER_HEIGHT * h);
    _bossMeterBg->setWidth(_bossText->x() - _bossMeterBg->x());

    // It fills in the colour of a boss's health.
    auto fill = hearth::Textures::getImage("inGame/health-bar-boss-fill");
    fill->setSmoothing(engine::Smoothing::None);
    // Sized from the bar, so the bar's height and width must be set first.
    fill->setHeight(FILL_HEIGHT * _bossMeterBg->height());
    fill->setWidth(FILL_WIDTH * _bossMeterBg->width());
    // The wrapper carries the progress as its scale, so 1 means the fitted width whatever scale
    // the image itself has. The fill starts at the wrapper's left edge and so grows to the right.
    _bossMeterFill = engine::make<engine::Sprite>();
    _bossMeterFill->addChild(fill);
    // Centres the fill in the bar on whole pixels: a bar 20 high holds a fill 12 high, 4 pixels
    // down.
    _bossMeterFill->setPosition(_bossMeterBg->x() + engine::toInt((_bossMeterBg->width() - fill->width()) / 2),
                                _bossMeterBg->y() + engine::toInt((_bossMeterBg->height() - fill->height()) / 2));

    _texts = engine::make<engine::Sprite>();
    _texts->setTouchable(false);
    // One filter on the shared parent rims the clock, the label and the best together. The blur
    // grows with the panel, 7 pixels at a height of 200. The boss word stays outside, having an
    // outline of its own.
    _texts->setFilter(std::make_shared<engine::GlowFilter>(RIM_COLOR, 1, RIM_BLUR * h, RIM_STRENGTH));
    for (const auto& text : {_timeText, _highScoreLabel, _highScoreText}) {
        _texts->addChild(text);
    }
    // The parts are of different classes, so the list names their common base. Its order is the
    // drawing order, with the fill after the bar it lies on.
    for (const auto& part : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{_bossMeterBg, _bossMeterFill,
                                                                                          _texts, _bossText}) {
        part->setTouchable(false);
        _layer->addChild(part);
    }
    // The wrapper would otherwise show a full meter until the first update.
    setBossProgress(0);
}

void SurvivalBoard::update(Game*) {
    // Whole seconds drive both the text and the comparison: against a best of 90.5, a run at 90.9
    // counts as 90 and leaves the best alone, and at 91 it takes over.
    const double seconds = engine::toInt(SurvivalManager::time());
    const std::string clock = hearth::TimeFormat::format(seconds);
    _timeText->setText(clock);
    // Once the run beats the best, the best is the run.
    if (seconds > savedBest()) {
        _highScoreText->setText(clock);
    }
    setBossProgress(SurvivalManager::bossProgress());
}

void SurvivalBoard::setBossProgress(double value) {
    _bossProgress = value;
    // Exactly 1 draws a full meter, but anything above it draws an empty one: 0.5 fills half, 1.2
    // nothing. `_bossProgress` keeps the value as given.
    _bossMeterFill->setScaleX(value > 1 ? 0 : value);
}

}  // namespace game
