/*
 * Builds a wave's square and the pictures that may lie on it once, then shows a change by adding
 * or removing them as children. Whether a picture has a parent is the state that the has...()
 * queries read, so a picture on its way out still counts as present until its tween ends. init()
 * must come first, since sizes and places are taken from the square. setState() and
 * showTombstone() start the tweens, and the two signals go out from the ends of those tweens, not
 * from the calls themselves.
 */
#include "game/hud/WaveIcon.h"

#include "engine/core/Numbers.h"
#include "engine/core/Tween.h"
#include "game/hud/HudTweens.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

constexpr engine::Ms CHECK_GROW{700};
constexpr double CHECK_START_SCALE = 4;
constexpr engine::Ms ZOOM_AWAY{350};
constexpr double BADGE_ZOOM = 4;
constexpr double SKULL_ZOOM = 3;
constexpr engine::Ms BADGE_FADE{500};
constexpr engine::Ms TOMBSTONE_FALL{350};
constexpr double FALL_FROM = 4;  // icon heights above its place
// The tombstone's middle above the square's top edge, in its own heights; a boss's skull drops below the edge.
constexpr double TOMBSTONE_ABOVE = 0.1;
constexpr double BOSS_TOMBSTONE_ABOVE = 0.3;
constexpr double SKULL_BELOW = 0.5;

}  // namespace

WaveIcon::WaveIcon(int index, bool isBoss, bool isBonus, std::optional<std::string> unlockType)
    : _waveIndex(index), _isBoss(isBoss), _isBonus(isBonus), _unlockType(std::move(unlockType)) {}

// The pivot in the middle makes setPosition() place the picture's centre, and lets the zooms below
// grow evenly around it.
std::shared_ptr<engine::Image> WaveIcon::centred(const char* texture) const {
    auto image = hearth::Textures::getImage(texture);
    image->setPivot(engine::toInt(image->quadWidth() / 2), engine::toInt(image->quadHeight() / 2));
    image->setTouchable(false);
    return image;
}

void WaveIcon::init() {
    Sprite::init();
    setTouchable(false);
    _square = hearth::Textures::getImage(_isBoss ? "hud/WaveMap-BossWave" : "hud/WaveMap-NormalWave");
    addChild(_square);
    if (_isBoss) {
        _skull = centred("hud/WaveMap-Skull");
        _skull->setPosition(_square->width() / 2, 0);
        addChild(_skull);
    }
    // A boss wave gets no badge even when it has a bonus, so it never dispatches unlockComplete.
    if (!_isBoss && _isBonus) {
        // The badge hangs at the square's top right, just outside it.
        _badge = centred("hud/WaveMap-Unlock");
        _badge->setPosition(_square->width(), 0);
        addChild(_badge);
    }
    _checkMark = centred("hud/WaveMap-Completed");
    _checkMark->setPosition(_square->width() / 2, _square->height() / 2);
    // Made now but not added: showTombstone() puts it on the icon and gives it its place.
    _tombstone = centred("hud/WaveMap-Dead");
    setState(UNCOMPLETE);
}

void WaveIcon::destroy() {
    unlockComplete.removeAll();
    tombstoneTweenComplete.removeAll();
    Sprite::destroy();
}

void WaveIcon::setState(const std::string& state, bool ignoreUnlocks) {
    if (state == COMPLETE) {
        // A repeated win is ignored, so a badge still zooming away is not started again and its
        // unlock is not reported twice.
        if (_state == COMPLETE) {
            return;
        }
        if (!hasCheckMark()) {
            addChild(_checkMark);
            engine::TweenOptions grow;
            grow.ease = engine::Ease::BackOut;
            engine::tweens().fromTo(
                this, CHECK_GROW, {{engine::alphaOf(*_checkMark), 0, 1}, {scaleOf(*_checkMark), CHECK_START_SCALE, 1}},
                grow);
        }
        if (hasBadge()) {
            engine::TweenOptions away;
            away.onComplete = [this, ignoreUnlocks] {
                _badge->removeFromParent();
                if (!ignoreUnlocks) {
                    unlockComplete.dispatch(this);
                }
            };
            // showTombstone() may still be fading this badge; two tweens must not pull at its
            // alpha.
            engine::tweens().cancelTarget(_badge.get());
            engine::tweens().to(this, ZOOM_AWAY, {{scaleOf(*_badge), BADGE_ZOOM}, {engine::alphaOf(*_badge), 0}},
                                std::move(away));
        }
    } else if (state == IN_PROGRESS) {
        if (hasSkull()) {
            engine::TweenOptions away;
            away.onComplete = [this] { _skull->removeFromParent(); };
            engine::tweens().to(this, ZOOM_AWAY, {{scaleOf(*_skull), SKULL_ZOOM}, {engine::alphaOf(*_skull), 0}},
                                std::move(away));
        }
        if (hasTombstone()) {
            engine::TweenOptions away;
            // showTombstone() can put the same picture back later, so the zoom's end state, three
            // times the size and unseen, is undone here.
            away.onComplete = [this] {
                _tombstone->removeFromParent();
                _tombstone->setAlpha(1);
                _tombstone->setScale(1);
            };
            engine::tweens().to(this, ZOOM_AWAY,
                                {{scaleOf(*_tombstone), SKULL_ZOOM}, {engine::alphaOf(*_tombstone), 0}},
                                std::move(away));
        }
    }
    _state = state;
}

void WaveIcon::showTombstone(bool value, bool animate) {
    if (!value) {
        _tombstone->removeFromParent();
        return;
    }
    const double top = 0;
    // A tombstone 100 high gets its middle 10 above the square's top edge, or 30 above on a boss,
    // whose skull moves down by half its own height to make room.
    const double above = (_isBoss ? BOSS_TOMBSTONE_ABOVE : TOMBSTONE_ABOVE) * _tombstone->height();
    const double y = top - above;
    _tombstone->setPosition(_square->width() / 2, y);
    if (_isBoss && _skull) {
        _skull->setY(top + SKULL_BELOW * _skull->height());
    }
    if (hasBadge()) {
        // It stays, unseen, so that winning this wave later still unlocks its unit.
        engine::tweens().to(this, BADGE_FADE, {{engine::alphaOf(*_badge), 0}});
    }
    addChild(_tombstone);
    if (animate) {
        engine::TweenOptions fall;
        fall.ease = engine::Ease::QuartIn;
        fall.onComplete = [this] { tombstoneTweenComplete.dispatch(); };
        // With an icon 50 high the fall starts 200 above the resting place. The signal goes out on
        // landing; a tombstone shown without animation sends none.
        engine::tweens().fromTo(this, TOMBSTONE_FALL, {{engine::yOf(*_tombstone), y - FALL_FROM * iconHeight(), y}},
                                std::move(fall));
    }
}

}  // namespace game
