/*
 * Keeps the wave icons in one strip and moves the strip, not the figure, so that the current wave
 * comes to a fixed spot; _currentIndex decides that place and the time of day in the title. show()
 * drops the map in and sets the timer that leads to hide() and onHidden(), which runs the caller's
 * callback. A win travels from show() or advanceTo() through an icon's signal to the bonus panel.
 * A defeat runs from killDavu() through a falling tombstone to bump() and the stats panel, and
 * from then on hide() does nothing.
 */
#include "game/hud/WaveMap.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "game/core/Sounds.h"
#include "game/hud/HudTweens.h"
#include "game/hud/WaveIcon.h"
#include "game/hud/WaveMapPanels.h"
#include "game/model/Colors.h"
#include "game/model/DayTimes.h"
#include "game/model/GameModel.h"
#include "game/modes/WaveManager.h"
#include "game/town/TownManager.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

constexpr double STRIP_LEFT = 0.04;  // of the background's width: the band the strip shows through
constexpr double STRIP_RIGHT = 0.97;
constexpr double START_X = 0.46;  // the current icon's left edge, in background widths
constexpr double PARKED = -1.1;   // background heights: above the screen before the first show
constexpr double HIDDEN = -3;
constexpr double DAVU_Y = 0.2;            // of the background's height
constexpr double STRIP_BELOW_DAVU = 0.7;  // of the figure's height
constexpr double LINE_BELOW = 0.3;        // icon widths below the strip's top
constexpr engine::Ms DROP_IN{700};
constexpr engine::Ms HIDE_TIME{600};
constexpr engine::Ms SHOW_AGAIN{1000};
constexpr engine::Ms SCROLL_TIME{2000};
constexpr engine::Ms TITLE_OUT{350};
constexpr engine::Ms TITLE_IN{1000};
constexpr engine::Ms TITLE_IN_DELAY{500};
constexpr double TITLE_WIDTH = 0.3;  // of the map's width, in its middle
constexpr double TITLE_SIZE = 0.13;  // of the map's height
constexpr double TITLE_Y = 0.105;    // of the map's height: on the board, below its wooden rim
constexpr engine::Ms DAVU_FADE{350};
constexpr engine::Ms TOMBSTONE_DELAY{500};
constexpr double BUMP = 0.1;  // map heights
constexpr engine::Ms BUMP_DOWN{200};
constexpr engine::Ms BUMP_BACK{400};
constexpr engine::Ms BUMP_BACK_DELAY{200};
constexpr engine::Ms STATS_DELAY{100};
constexpr double PANEL_Y = 0.9;  // background heights
constexpr const char* DAY2_TITLE = "DAY 2";

}  // namespace

void WaveMap::init() {
    SizableGpuView::init();
    setName("waveMap");
    _bg = hearth::Textures::getImage("hud/WaveMap-Bg");
    _stripLayer = engine::make<engine::Sprite>();
    _strip = engine::make<engine::Sprite>();
    _line = hearth::Textures::getImage("hud/WaveMap-Line");
    _davu = hearth::Textures::getImage("hud/WaveMap-Davu");
    addChild(_bg);
    addChild(_stripLayer);
    _stripLayer->addChild(_strip);
    _strip->addChild(_line);
    addChild(_davu);
    for (const auto& image : {_bg, _line, _davu}) {
        image->setTouchable(false);
    }
    _stripLayer->setTouchable(false);

    // This match's waves decide the bosses and the second day's length; the director reads them again at its start.
    WaveManager::init();
    const int count = WaveManager::day2Mode ? DAY2_WAVES : CAMPAIGN_WAVES;
    for (int i = 0; i < count; ++i) {
        // A unit already unlocked gives its wave no badge, and without a badge the icon never
        // reports an unlock, so winning such a wave skips the bonus panel.
        const auto unlock = WaveManager::getWaveBonus(i);
        const bool bonus = unlock && GameModel::isUnitLocked(*unlock);
        auto icon = engine::make<WaveIcon>(i, WaveManager::isBossWave(i), bonus, unlock);
        icon->tombstoneTweenComplete.add(this, &WaveMap::bump);
        icon->unlockComplete.add(this, &WaveMap::onUnlockComplete);
        _waveIcons.push_back(icon);
    }
    // The panels join the map only when they are shown, and then at child index 0, behind the
    // background, so that they slide out from under it.
    _bonusDropdown = engine::make<WaveMapBonusPanel>();
    _statsDropdown = engine::make<WaveMapStatsPanel>();
    _statsDropdown->tryAgainClicked.add(this, [this] { tryAgainClicked.dispatch(); });
    _statsDropdown->visitShopClicked.add(this, [this] { visitShopClicked.dispatch(); });
}

void WaveMap::destroy() {
    tryAgainClicked.removeAll();
    visitShopClicked.removeAll();
    // The last icon never joins the strip, and the panels are on the map only while shown, so they
    // are destroyed by name instead of relying on the display tree.
    for (const auto& icon : _waveIcons) {
        icon->destroy();
    }
    _waveIcons.clear();
    // Dropped without being run: a map destroyed before it has hidden does not call back.
    _callback = nullptr;
    _statsDropdown->destroy();
    _bonusDropdown->destroy();
    SizableGpuView::destroy();
}

void WaveMap::updateLayout() {
    _bg->setWidth(viewWidth());
    _bg->setScaleY(_bg->scaleX());
    const double scale = _bg->scaleX();
    const double w = _bg->width();
    const double h = _bg->height();
    // The height follows from the width; taking it lays the view out once more, with nothing left to change.
    if (viewHeight() != engine::toInt(h)) {
        setSize(viewWidth(), engine::toInt(h));
        return;
    }
    // A finished layout parks the map above the screen, at y -220 for a background 200 high;
    // show() drops it in from there.
    setY(PARKED * h);
    _bonusDropdown->setWidth(viewWidth());
    _statsDropdown->setWidth(viewWidth());

    _davu->setScale(scale);
    _davu->setX((w - _davu->width()) / 2);
    // Below the title, so that the strip runs across the board's middle.
    _davu->setY(DAVU_Y * h);
    // On a background 1000 wide the strip shows from 40 to 970; icons scrolled beyond that are cut
    // off at the board's rim.
    _stripLayer->setClipRect(engine::Rect{STRIP_LEFT * w, 0, (STRIP_RIGHT - STRIP_LEFT) * w, h});
    _strip->setScale(scale);
    _strip->setY(_davu->y() + STRIP_BELOW_DAVU * _davu->height());
    _startX = START_X * w;
    if (!_waveIcons.empty()) {
        _iconWidth = engine::toInt(_waveIcons[0]->iconWidth());
    }
    // Measured in the strip's own units, before its scale: an icon 40 wide is followed by a gap of
    // 40.
    _iconSpacing = 2 * _iconWidth;
    // The list's last wave is never placed: the day shows its waves from the first to the one before the last.
    for (std::size_t i = 0; i + 1 < _waveIcons.size(); ++i) {
        _waveIcons[i]->setX(static_cast<double>(i) * _iconSpacing);
        _strip->addChild(_waveIcons[i]);
    }
    // The distance from the first placed icon to the last. With 21 waves 20 are placed, 19
    // spacings apart; the line starts at the first icon's middle and so ends at the last one's.
    // The minimum of 1 below keeps its width above zero.
    const double placed = _waveIcons.size() > 1 ? static_cast<double>(_waveIcons.size() - 2) * _iconSpacing : 0;
    _line->setPosition(_iconWidth / 2.0, LINE_BELOW * _iconWidth);
    _line->setWidth(std::max(1.0, placed));
    _strip->setX(stripX(_currentIndex));
    refreshTitle();
}

// Icons sit in the scaled strip, so the spacing is scaled before it is taken off. With a start of
// 460, a spacing of 80 and a scale of 0.5, wave 3 lies 120 into the strip, and a strip at 340
// brings it to 460.
double WaveMap::stripX(int index) const {
    return _startX - static_cast<double>(_iconSpacing) * index * _strip->scaleX();
}

void WaveMap::setCurrentIndex(int value) {
    _currentIndex = value;
    _strip->setX(stripX(value));
}

void WaveMap::show(int index, double duration, std::function<void()> callback, double yOffset) {
    setVisible(true);
    _callback = std::move(callback);
    // The resting place in whole pixels, kept because bump() has to bring the map back to it.
    _topY = engine::toInt(viewHeight() * yOffset);
    for (const auto& icon : _waveIcons) {
        // For index 5, waves 0 to 4 become complete but only wave 4 may report its unlock; the
        // earlier ones just lose their badges. An index of -1 leaves the icons as they are.
        if (icon->waveIndex() < index) {
            icon->setState(WaveIcon::COMPLETE, icon->waveIndex() != index - 1);
        }
    }
    if (_hideTween != 0) {
        engine::tweens().finish(_hideTween);
        _hideTween = 0;
    }
    engine::TweenOptions drop;
    drop.ease = engine::Ease::QuadOut;
    engine::tweens().to(this, DROP_IN, {{engine::yOf(*this), static_cast<double>(_topY)}}, drop);
    // A timer left from an earlier show would otherwise hide this one too soon.
    engine::cancel(_hideTimer);
    _hideTimer = 0;
    if (duration > 0) {
        _hideTimer = engine::after(this, engine::Ms{SHOW_TIME}, [this] {
            _hideTimer = 0;
            hide();
        });
    } else {
        // Without a duration nothing hides the map; after a second it is only made visible once
        // more. The timer shares the hide timer's slot, so a later show() cancels it as well.
        _hideTimer = engine::after(this, SHOW_AGAIN, [this] {
            _hideTimer = 0;
            setVisible(true);
        });
    }
    if (index != -1) {
        setCurrentIndex(index);
    }
    refreshTitle();
}

void WaveMap::advanceTo(int index) {
    // Read before setCurrentIndex(), which moves the strip to its new place at once; the tween
    // then starts from the old place and ends at the new one.
    const double from = engine::toInt(_strip->x());
    if (_currentIndex >= 0 && _currentIndex < static_cast<int>(_waveIcons.size())) {
        // ignoreUnlocks stays false here, so a badge on the wave just won leads to
        // onUnlockComplete() when it has zoomed away.
        _waveIcons[static_cast<std::size_t>(_currentIndex)]->setState(WaveIcon::COMPLETE);
    }
    setCurrentIndex(index);
    engine::TweenOptions scroll;
    scroll.ease = engine::Ease::QuadOut;
    _stripTween = engine::tweens().fromTo(this, SCROLL_TIME, {{engine::xOf(*_strip), from, _strip->x()}}, scroll);
    // An index outside the list still moves the strip, but there is no icon to mark.
    if (index >= 0 && index < static_cast<int>(_waveIcons.size())) {
        _waveIcons[static_cast<std::size_t>(index)]->setState(WaveIcon::IN_PROGRESS);
    }
    refreshTitle();
}

void WaveMap::hide() {
    // A hide timer set before the defeat may still fire, and the panel with the ways out must stay
    // on the screen.
    if (_isDavuDead) {
        return;
    }
    engine::TweenOptions away;
    away.ease = engine::Ease::BackIn;
    away.onComplete = [this] { onHidden(); };
    _hideTween = engine::tweens().to(this, HIDE_TIME, {{engine::yOf(*this), HIDDEN * _bg->height()}}, std::move(away));
}

void WaveMap::onHidden() {
    _hideTween = 0;
    setVisible(false);
    _bonusDropdown->removeFromParent();
    _statsDropdown->removeFromParent();
    _statsDropdown->hide();
    // The callback is moved out and the member cleared before it runs, so that it may call show()
    // with a callback of its own without losing it.
    if (auto callback = std::move(_callback)) {
        _callback = nullptr;
        callback();
    }
}

void WaveMap::refreshTitle() {
    std::string text;
    // The second day comes first, so its title stays even at a defeat.
    if (WaveManager::day2Mode) {
        text = DAY2_TITLE;
    } else if (_isDavuDead) {
        text = hearth::getString("DEFEAT", true);
    } else {
        // Waves 0 to 4 are morning, 5 to 9 noon, 10 to 14 evening and the rest night; an index
        // below zero counts as morning.
        const std::string& key = _currentIndex < 5    ? DayTimes::MORNING
                                 : _currentIndex < 10 ? DayTimes::NOON
                                 : _currentIndex < 15 ? DayTimes::EVENING
                                                      : DayTimes::NIGHT;
        text = hearth::getString(key, true);
    }
    // Layout and show() come through here too; the same text keeps its sprite, so they do not
    // restart the fade.
    if (text == _titleText && _title) {
        return;
    }
    const bool first = !_title;
    if (_title) {
        std::shared_ptr<engine::DisplayObject> old = std::move(_title);
        // A fade-in still waiting on it must not outlive it.
        engine::tweens().cancelTarget(old.get());
        engine::TweenOptions out;
        // The closure holds the old title alive until its fade is over, as the member already
        // belongs to the new one.
        out.onComplete = [old] { old->removeFromParent(); };
        engine::tweens().to(this, TITLE_OUT, {{engine::alphaOf(*old), 0}}, std::move(out));
    }
    _titleText = text;
    const double width = TITLE_WIDTH * viewWidth();
    _title = hearth::GpuText::getSprite(text, width, TITLE_SIZE * viewHeight(), Colors::TEXT_LIGHT_TAN,
                                        engine::HAlign::Center);
    _title->setTouchable(false);
    _title->setPosition((viewWidth() - width) / 2, TITLE_Y * viewHeight());
    addChild(_title);
    if (!first) {
        engine::TweenOptions in;
        // The new title starts to fade in 150 ms after the old one's fade of 350 ms is over. The
        // very first title appears without a fade.
        in.delay = TITLE_IN_DELAY;
        engine::tweens().fromTo(this, TITLE_IN, {{engine::alphaOf(*_title), 0, 1}}, in);
    }
}

// Called when a won wave's badge has zoomed away, which is some time after the win itself.
void WaveMap::onUnlockComplete(WaveIcon* icon) {
    if (icon == nullptr || !icon->unlockType()) {
        return;
    }
    const std::string type = *icon->unlockType();
    addChildAt(_bonusDropdown, 0);
    GameModel::unlockUnit(type);
    Sounds::play(Sounds::STORE_UPGRADE_SOLO);
    _bonusDropdown->show(type, engine::toInt(PANEL_Y * _bg->height()));
    // The new unit joins at once, whatever the party's limit, once the town can raise its kind.
    if (TownManager::canRaise(type)) {
        TownManager::addFollower(type);
    }
}

// The flag is set first, because refreshTitle() reads it for the defeat's title and hide() for
// refusing. The tombstone starts after 500 ms, when the figure's fade of 350 ms is over; its
// landing signal leads to bump().
void WaveMap::killDavu() {
    _isDavuDead = true;
    engine::tweens().to(this, DAVU_FADE, {{engine::alphaOf(*_davu), 0}});
    refreshTitle();
    engine::after(this, TOMBSTONE_DELAY, [this] {
        // The index is read when the timer fires, so the tombstone falls on the wave that is
        // current by then.
        if (_currentIndex >= 0 && _currentIndex < static_cast<int>(_waveIcons.size())) {
            _waveIcons[static_cast<std::size_t>(_currentIndex)]->showTombstone(true, true);
        } else {
            // No icon to fall on: the ways out of the match come all the same.
            bump();
        }
    });
}

void WaveMap::bump() {
    // Held by value for the way back, so a later change of _topY does not shift this movement. A
    // map 200 high dips 20 in 200 ms, waits 200 ms and returns in 400 ms.
    const double top = _topY;
    engine::TweenOptions down;
    down.ease = engine::Ease::QuartOut;
    down.onComplete = [this, top] {
        engine::TweenOptions back;
        back.ease = engine::Ease::QuartOut;
        back.delay = BUMP_BACK_DELAY;
        engine::tweens().to(this, BUMP_BACK, {{engine::yOf(*this), top}}, back);
    };
    engine::tweens().to(this, BUMP_DOWN, {{engine::yOf(*this), top + BUMP * viewHeight()}}, std::move(down));
    // The panel starts while the map is still on its way down. It is a child of the map, so it
    // moves with the bump as well.
    engine::after(this, STATS_DELAY, [this] {
        addChildAt(_statsDropdown, 0);
        _statsDropdown->show(engine::toInt(PANEL_Y * _bg->height()));
    });
}

void WaveMap::showTombstone(int index) {
    // The wave must lie ahead of the current one and not before the recorded furthest defeat.
    // Standing on wave 3 with a record of 7, index 7 gets the tombstone, 3 and 5 do not.
    if (index <= _currentIndex || index < GameModel::deathWave()) {
        return;
    }
    if (index < static_cast<int>(_waveIcons.size())) {
        _waveIcons[static_cast<std::size_t>(index)]->showTombstone(true);
    }
}

}  // namespace game
