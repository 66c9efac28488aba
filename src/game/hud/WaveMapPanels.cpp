/*
 * Drives the two panels that slide out from under the wave map; both take their height from their
 * width and their texts and places from that height. The stats panel creates its texts in its
 * first finished layout, so it must be laid out before show(), which slides it in, sends the
 * buttons out after it, updates the best wave and starts the counting. countGold() also serves
 * gold changes, and _currentGold carries the balance from one count to the next. The bonus panel
 * builds its texts and unit picture anew in show() and then lays itself out.
 */
#include "game/hud/WaveMapPanels.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Tween.h"
#include "game/core/Sounds.h"
#include "game/hud/HudTweens.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "game/model/WaveStats.h"
#include "game/modes/WaveManager.h"
#include "game/services/Analytics.h"
#include "game/services/HighScores.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

constexpr engine::Ms PANEL_SLIDE{700};
constexpr engine::Ms BONUS_SLIDE{500};
constexpr double SLIDE_FROM = 0.5;  // background heights above its place
constexpr engine::Ms BUTTONS_DELAY{300};
constexpr engine::Ms BUTTON_SLIDE{500};
// The index in the left-to-right order times this is a button's delay: 0, 100 and 200 ms.
constexpr double BUTTON_STAGGER = 100;  // ms between the buttons
constexpr double BUTTONS_OUT = 1.1;     // panel heights: below its bottom edge
constexpr double CAPTION = 0.35;        // of the button's height
constexpr engine::Ms GOLD_FADE{700};
constexpr engine::Ms LONG_COUNT{2000};
constexpr engine::Ms SHORT_COUNT{500};
constexpr double SMALL_GOLD = 50;
constexpr engine::Ms LONG_KILLS{1000};
constexpr double FEW_KILLS = 25;

// Text sizes and places, in panel heights (h) and widths (w).
constexpr double COUNT_SIZE = 0.22;
constexpr double LABEL_SIZE = 0.1;
constexpr double WAVE_SIZE = 0.12;
constexpr double TEXT_SIDE = 0.1;  // w from each side
constexpr double COUNT_Y = 0.55;
constexpr double LABEL_Y = 0.8;

// The bonus panel.
constexpr double UNIT_BAND_TOP = 0.22;
constexpr double UNIT_BAND_BOTTOM = 0.9;
constexpr double UNIT_BAND_WIDTH = 0.95;
constexpr double UNIT_HEIGHT = 0.8;
constexpr double UNIT_RIGHT = 0.98;
constexpr double UNIT_TOP = 0.2;
constexpr double TITLE_SIZE = 0.2;
constexpr double SUBTITLE_SIZE = 0.12;
constexpr double SUBTITLE_BELOW = 0.2;
constexpr double TEXT_LEFT = 0.08;
constexpr double TITLE_Y = 0.3;

// Rounds to the nearest whole number and pads it to four digits: 42 gives 0042, 41.5 gives 0042
// too, and 12345 keeps its five digits.
std::string padded(double value) {
    const std::string digits = std::to_string(engine::toInt(std::floor(value + 0.5)));
    const char* prefix = value < 10 ? "000" : value < 100 ? "00" : value < 1000 ? "0" : "";
    return prefix + digits;
}

std::string lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

void WaveMapStatsPanel::init() {
    SizableGpuView::init();
    setName("waveMapStats");
    _bg = hearth::Textures::getImage("hud/WaveMap-DropdownBg");
    _stats = hearth::Textures::getImage("hud/WaveMap-DropdownStats");
    _banner = hearth::Textures::getImage("hud/WavesCompleted-Bg");
    _newBest = hearth::Textures::getImage("hud/newBestScoreFlag");
    const bool day2 = WaveManager::day2Mode;
    const auto wood = hearth::Textures::getTexture("hud/woodButtonBg");
    // One button with two roles: on the second day it quits, otherwise it opens the shop. Both
    // send visitShopClicked, so whoever listens must tell the modes apart.
    _shopButton = engine::make<hearth::StrokedButton>(hearth::getString(day2 ? "BTN_QUIT" : "VISIT_SHOP", true), wood,
                                                      day2 ? Colors::TEXT_RED_LIGHT : Colors::TEXT_GOLD,
                                                      Colors::TEXT_DARK_BROWN, CAPTION, 1);
    _shopButton->setName("shop");
    _tryAgainButton = engine::make<hearth::StrokedButton>(hearth::getString("TRY_AGAIN", true), wood,
                                                          Colors::TEXT_LIME_GREEN, Colors::TEXT_DARK_BROWN, CAPTION, 1);
    _tryAgainButton->setName("tryAgain");
    _leaderboardButton = engine::make<hearth::GpuButton>(hearth::Textures::getTexture(
        hearth::DeviceUtils::onAndroid() ? "hud/LeaderboardButton-Google" : "hud/LeaderboardButton-Generic"));
    _leaderboardButton->setName("leaderboard");
    // The buttons lie behind the panel and come out from under its bottom edge.
    addChild(_shopButton);
    addChild(_leaderboardButton);
    addChild(_tryAgainButton);
    for (const auto& image : {_bg, _stats, _banner, _newBest}) {
        // The pictures lie over the buttons, so they are kept from taking touches themselves.
        image->setTouchable(false);
        addChild(image);
    }
    _shopButton->triggered.add(this, &WaveMapStatsPanel::onShop);
    _tryAgainButton->triggered.add(this, &WaveMapStatsPanel::onTryAgain);
    _leaderboardButton->triggered.add(this, &WaveMapStatsPanel::onLeaderboard);
    setFocusOrder({_tryAgainButton, _shopButton, _leaderboardButton});
    _rollOverHandler = engine::make<hearth::RollOverHandler>(
        hearth::RollOverTargets{std::static_pointer_cast<engine::DisplayObject>(_tryAgainButton),
                                std::static_pointer_cast<engine::DisplayObject>(_shopButton),
                                std::static_pointer_cast<engine::DisplayObject>(_leaderboardButton)});
    // The signal belongs to GameModel and outlives the panel, so destroy() has to take this
    // handler off again.
    GameModel::goldChanged.add(this, &WaveMapStatsPanel::onGoldChanged);
}

void WaveMapStatsPanel::destroy() {
    tryAgainClicked.removeAll();
    visitShopClicked.removeAll();
    GameModel::goldChanged.removeOwner(this);
    _rollOverHandler->destroy();
    SizableGpuView::destroy();
}

// Text sizes and box widths are fixed here from the background's size at this moment; later
// layouts only move the texts. The strings set here are placeholders until show() and countGold()
// fill in the numbers.
void WaveMapStatsPanel::makeTexts() {
    const double h = _bg->height();
    const double w = _bg->width();
    _waveText =
        hearth::GpuText::getRegular(_banner->width(), WAVE_SIZE * h, Colors::TEXT_ALMOST_WHITE, engine::HAlign::Center);
    _waveText->setText("Wave 1");
    _killText = hearth::GpuText::getRegular(0.45 * w, COUNT_SIZE * h, Colors::TEXT_ALMOST_WHITE);
    _killText->setText("0000");
    _killLabel = hearth::GpuText::getRegular(0.45 * w, LABEL_SIZE * h, Colors::TEXT_LIGHT_TAN);
    _killLabel->setText(hearth::getString("ENEMIES_KILLED", true));
    _goldText = hearth::GpuText::getRegular(0.45 * w, COUNT_SIZE * h, Colors::TEXT_GOLD, engine::HAlign::Right);
    _goldText->setText("00000");
    _goldLabel = hearth::GpuText::getRegular(0.45 * w, LABEL_SIZE * h, Colors::TEXT_LIGHT_TAN, engine::HAlign::Right);
    _goldLabel->setText(hearth::getString("GOLD_LOOTED", true));
    for (const auto& text : {_waveText, _killText, _killLabel, _goldText, _goldLabel}) {
        addChild(text);
    }
}

void WaveMapStatsPanel::updateLayout() {
    _bg->setWidth(viewWidth());
    _bg->setScaleY(_bg->scaleX());
    const double w = _bg->width();
    const double h = _bg->height();
    // The height follows from the width; taking it lays the view out once more, with nothing left to change.
    if (viewHeight() != engine::toInt(h)) {
        setSize(viewWidth(), engine::toInt(h));
        return;
    }
    for (const auto& image : {_stats, _banner, _newBest}) {
        image->setScale(_bg->scaleX());
    }
    _stats->setPosition((w - _stats->width()) / 2, h - _stats->height());
    _banner->setPosition((w - _banner->width()) / 2, 0.04 * h);
    // The flag covers the banner's right end with 60 percent of its width: of a flag 100 wide, 60
    // lie on the banner and 40 stick out beyond it.
    _newBest->setPosition(_banner->x() + _banner->width() - 0.6 * _newBest->width(),
                          _banner->y() + 0.6 * _banner->height());
    // Only past the return above is the height settled, and the text sizes are shares of it.
    if (!_waveText) {
        makeTexts();
    }
    _waveText->setPosition(_banner->x(), _banner->y() + (_banner->height() - WAVE_SIZE * h) / 2);
    _killText->setPosition(TEXT_SIDE * w, COUNT_Y * h);
    _killLabel->setPosition(TEXT_SIDE * w, LABEL_Y * h);
    // The box's right edge keeps its distance from the side: on a panel 600 wide a box of 270
    // starts at 270 and ends at 540.
    _goldText->setPosition(w - TEXT_SIDE * w - _goldText->boxWidth(), COUNT_Y * h);
    _goldLabel->setPosition(w - TEXT_SIDE * w - _goldLabel->boxWidth(), LABEL_Y * h);
    for (hearth::StrokedButton* button : {_shopButton.get(), _tryAgainButton.get()}) {
        button->setHeight(0.3 * h);
        // Setting the height changes the vertical scale; copying it to the horizontal one keeps
        // the button's proportions.
        button->setScaleX(button->scaleY());
    }
    _leaderboardButton->setHeight(_shopButton->height());
    _leaderboardButton->setScaleX(_leaderboardButton->scaleY());
}

// The given y is the resting place in the parent's coordinates. The panel starts half its height
// above it, so one 100 high that rests at 180 starts from 130.
void WaveMapStatsPanel::show(int y) {
    const double h = _bg->height();
    const double w = _bg->width();
    engine::TweenOptions slide;
    slide.ease = engine::Ease::BackOut;
    engine::tweens().fromTo(this, PANEL_SLIDE, {{engine::yOf(*this), y - SLIDE_FROM * h, static_cast<double>(y)}},
                            slide);
    restoreFocus(true);

    const bool day2 = WaveManager::day2Mode;
    _leaderboardButton->setVisible(day2);
    // Three buttons are centred as a group on the second day. With widths 100, 60 and 100 the gap
    // is 10 and the total 280, so on a panel 400 wide they start at 60, 170 and 240 and leave 60
    // on the right.
    if (day2) {
        const double gap = 0.1 * _shopButton->width();
        const double total = _shopButton->width() + _leaderboardButton->width() + _tryAgainButton->width() + 2 * gap;
        double x = (w - total) / 2;
        _shopButton->setX(x);
        x += _shopButton->width() + gap;
        _leaderboardButton->setX(x);
        x += _leaderboardButton->width() + gap;
        _tryAgainButton->setX(x);
    } else {
        // With two buttons, each sticks out over its side of the panel by 5 percent of the panel's
        // width.
        _shopButton->setX(-0.05 * w);
        _tryAgainButton->setX(1.05 * w - _tryAgainButton->width());
    }
    engine::DisplayObject* buttons[] = {_shopButton.get(), _leaderboardButton.get(), _tryAgainButton.get()};
    for (engine::DisplayObject* button : buttons) {
        // The buttons wait unseen at the panel's middle, so that a second show() also brings them
        // out from there.
        button->setY(h / 2);
        button->setAlpha(0);
    }
    // A repeated show() replaces the waiting timer, so the buttons are not sent out twice.
    engine::cancel(_buttonsTimer);
    _buttonsTimer = engine::after(this, BUTTONS_DELAY, [this, buttons, h] {
        for (int i = 0; i < 3; ++i) {
            engine::TweenOptions out;
            out.ease = engine::Ease::BackOut;
            // The hidden leaderboard button keeps its turn in the campaign, so the last button
            // still waits 200 ms there.
            out.delay = engine::Ms{BUTTON_STAGGER * i};
            engine::tweens().to(this, BUTTON_SLIDE,
                                {{engine::yOf(*buttons[i]), BUTTONS_OUT * h}, {engine::alphaOf(*buttons[i]), 1}}, out);
        }
    });

    const int wave = WaveManager::currentWaveIndex();
    // Before the first wave the map stands on the first, and so does the banner.
    _waveText->setText("Wave " + std::to_string(std::max(wave, 0) + 1));
    _newBest->setVisible(false);
    // Only going further counts: with a record of 3, falling on wave 4 raises the record and shows
    // the flag, but falling there again does not.
    if (GameModel::deathWave() < wave) {
        GameModel::setDeathWave(wave);
        _newBest->setVisible(true);
    }
    const auto& stats = GameModel::waveStats;
    // Without stats both the loot and the starting balance count as zero.
    const int looted = stats ? stats->goldCollected : 0;
    _goldText->setText("+" + std::to_string(looted));
    engine::tweens().fromTo(this, GOLD_FADE, {{engine::alphaOf(*_goldText), 0, 1}});
    const double start = stats ? stats->startGold : 0;
    engine::cancel(_countTimer);
    // First the loot stands there as a plus amount; after the delay the text changes to the
    // balance, counting up from the match's starting gold. Both amounts are fixed now, when the
    // panel is shown.
    _countTimer = engine::after(this, engine::Ms{COUNT_DELAY}, [this, start, looted] { countGold(start, looted); });
}

void WaveMapStatsPanel::hide() {
    // Only its own buttons leave the navigation; whatever else holds the focus keeps it.
    const auto current = hearth::FocusManager::currentFocus();
    const bool ours = current == _tryAgainButton || current == _shopButton || current == _leaderboardButton;
    const auto& targets = hearth::FocusManager::focusTargets();
    // Targets are held weakly. One that is gone locks to null, which matches none of the buttons,
    // as they exist from init() on.
    const bool ownTargets = std::any_of(targets.begin(), targets.end(), [this](const auto& target) {
        const auto held = target.lock();
        return held == _tryAgainButton || held == _shopButton || held == _leaderboardButton;
    });
    // Either sign is enough: the buttons may be registered as targets while the focus is
    // elsewhere, and the other way round.
    if (ours || ownTargets) {
        hearth::FocusManager::setFocusTargets({});
    }
}

std::string WaveMapStatsPanel::formatGold(double value) {
    return padded(value);
}

// The amount may be negative. A gain plays the coins and counts up, while a loss is written at
// once: from 200 with -80 the text goes straight to 0120.
void WaveMapStatsPanel::countGold(double start, double amount) {
    // Set to the end of the count at once, not to the number on display. If 30 are being added to
    // 100 and the balance then becomes 150, the next count runs from 130 to 150.
    _currentGold = engine::toInt(start + amount);
    if (amount > 0) {
        Sounds::play(Sounds::STORE_UPGRADE_COINS);
        _goldShown = start;
        engine::TweenOptions step;
        // The tween writes _goldShown, and this step turns the value into text. Gains below 50
        // take 500 ms, larger ones 2000.
        step.onStep = [this] { _goldText->setText(formatGold(_goldShown)); };
        engine::tweens().fromTo(this, amount < SMALL_GOLD ? SHORT_COUNT : LONG_COUNT,
                                {{engine::Property::of(_goldShown, "gold"), start, start + amount}}, std::move(step));
    } else {
        // A balance that fell shows where it stands.
        _goldText->setText(formatGold(amount < 0 ? start + amount : 0));
    }
    // Kills are read when the count starts, unlike the gold handed in, and missing stats count as
    // none. Fewer than 25 count up in 500 ms, more in 1000.
    const double kills = GameModel::waveStats ? GameModel::waveStats->enemiesKilled : 0;
    engine::TweenOptions step;
    step.onStep = [this] { _killText->setText(padded(_killsShown)); };
    engine::tweens().fromTo(this, kills < FEW_KILLS ? SHORT_COUNT : LONG_KILLS,
                            {{engine::Property::of(_killsShown, "kills"), 0, kills}}, std::move(step));
}

// The signal's handler works out the change itself: if the last known balance is 130 and the new
// one 90, it passes on -40.
void WaveMapStatsPanel::onGoldChanged() {
    countGold(_currentGold, GameModel::gold() - _currentGold);
}

void WaveMapStatsPanel::onShop() {
    Analytics::flurryEvent("BUTTON_BUYUPGRADES");
    visitShopClicked.dispatch();
    Sounds::click();
}

void WaveMapStatsPanel::onTryAgain() {
    Analytics::flurryEvent("BUTTON_TRYAGAIN");
    tryAgainClicked.dispatch();
    Sounds::click();
}

void WaveMapStatsPanel::onLeaderboard() {
    // show() makes this button visible on the second day alone, so the choice is just between that
    // day's two score lists.
    HighScores::getScores(GameModel::isSaveInsane() ? HighScores::DAY2_INSANE_SCORES : HighScores::DAY2_SCORES, true);
}

void WaveMapBonusPanel::init() {
    SizableGpuView::init();
    setTouchable(false);
    _bg = hearth::Textures::getImage("hud/WaveMap-DropdownBg");
    // The unit has a layer of its own because it is clipped, while the texts above it are not.
    _unitLayer = engine::make<engine::Sprite>();
    _textLayer = engine::make<engine::Sprite>();
    addChild(_bg);
    addChild(_unitLayer);
    addChild(_textLayer);
}

void WaveMapBonusPanel::updateLayout() {
    _bg->setWidth(viewWidth());
    _bg->setScaleY(_bg->scaleX());
    // The height follows from the width; taking it lays the view out once more, with nothing left to change.
    if (viewHeight() != engine::toInt(_bg->height())) {
        setSize(viewWidth(), engine::toInt(_bg->height()));
        return;
    }
    const double w = viewWidth();
    const double h = _bg->height();
    // On a panel 600 wide and 100 high the band runs from y 22 to 90 and ends at x 570. The unit
    // reaches from 20 to 100 and out to 588, so its edges are cut on three sides.
    _unitLayer->setClipRect(
        engine::Rect{0, UNIT_BAND_TOP * h, UNIT_BAND_WIDTH * w, (UNIT_BAND_BOTTOM - UNIT_BAND_TOP) * h});
    // There is no unit until the first show().
    if (_unit) {
        _unit->setHeight(UNIT_HEIGHT * h);
        _unit->setScaleX(_unit->scaleY());
        _unit->setPosition(UNIT_RIGHT * w - _unit->width(), UNIT_TOP * h);
    }
}

void WaveMapBonusPanel::show(const std::string& type, int y) {
    const double h = _bg->height();
    // Both layers are emptied first, since the same panel serves one unlock after another.
    _textLayer->removeChildren();
    auto title =
        hearth::GpuText::getSprite(hearth::getString("NEW_UNIT"), 0.6 * viewWidth(), TITLE_SIZE * h, Colors::TEXT_GOLD);
    title->setPosition(TEXT_LEFT * viewWidth(), TITLE_Y * h);
    auto subtitle = hearth::GpuText::getSprite(hearth::getString("UNLOCKED", true), 0.6 * viewWidth(),
                                               SUBTITLE_SIZE * h, Colors::TEXT_ALMOST_WHITE);
    // On a panel 100 high the title is at 30; its size of 20 and half of the 20 below it put the
    // subtitle at 60.
    subtitle->setPosition(title->x(), title->y() + TITLE_SIZE * h + SUBTITLE_BELOW * h * 0.5);
    _textLayer->addChild(title);
    _textLayer->addChild(subtitle);
    _unitLayer->removeChildren();
    // The texture names are in lower case, so the unit's type is lowered to match.
    _unit = hearth::Textures::getImage("unitGraphics/" + lower(type));
    _unitLayer->addChild(_unit);
    // The panel's own size has not changed, so the layout is called directly to scale and place
    // the new picture.
    updateLayout();
    engine::TweenOptions slide;
    slide.ease = engine::Ease::BackOut;
    engine::tweens().fromTo(this, BONUS_SLIDE, {{engine::yOf(*this), y - SLIDE_FROM * h, static_cast<double>(y)}},
                            slide);
}

}  // namespace game
