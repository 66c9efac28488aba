/*
 * Lays two effects over the imp's clip: a charge glow that follows the head, and a short throb of
 * the head itself. renderSpriter lets the base pose the clip, then fetches the head piece and
 * scales it; render moves the glow's light and copies the head's pose to it. The attack state
 * drives both through setIsGlowing and pulseHead, and headPoint gives the imp its muzzle.
 */
#include "game/units/enemies/ImpView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "game/core/Game.h"
#include "game/units/BaseUnit.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* HEAD = "imp_head";
constexpr const char* BODY = "imp_body";
constexpr const char* MAGIC_BODY = "imp_body_magic";
constexpr const char* GLOW = "imp/imp_headcharge";
constexpr const char* BIG_GLOW = "imp/level2/imp_headcharge";
constexpr double GLOW_STEP = 0.05;  // of full light per render
// The head's throb: wider over 0.2 s and back, taller over 0.1 s and back, 0.1 s later.
constexpr double SWELL_X = 0.1;
constexpr double SWELL_X_TIME = 200;  // ms each way
constexpr double SWELL_Y = 0.05;
constexpr double SWELL_Y_TIME = 100;
constexpr double SWELL_Y_DELAY = 100;

const UnitClipLayout& layoutOf(int level) {
    static const UnitClipLayout small{"imp", 1.1, 180, 230, 175, 90, 105, -40, 1.5, 0.1, "imp_footbig"};
    static const UnitClipLayout big{"imp2", 1.35, 180, 230, 175, 90, 105, -40, 1.5, 0.1, "imp_footbig"};
    return level >= 2 ? big : small;
}

/// Up to `amount` and back over twice `time`, from `start` ms.
double swell(double elapsed, double start, double time, double amount) {
    // At 250 ms the width is in its way back: 2 - 250/200 is 0.75, giving 1.075. The height, begun
    // at 100, is at 2 - 150/100, or 0.5, giving 1.025. Outside its span the factor is 1, which
    // leaves the pose alone.
    const double t = elapsed - start;
    if (t <= 0 || t >= 2 * time) {
        return 1;
    }
    return 1 + amount * (t < time ? t / time : 2 - t / time);
}
}  // namespace

void ImpView::init() {
    BaseUnitView::init();
    const int level = unit() != nullptr ? unit()->level : 1;
    layoutOf(level).apply(*this);
    headGlow = hearth::Textures::getImage(level >= 2 ? BIG_GLOW : GLOW);
    headGlow->setAlpha(0);
}

double ImpView::pulseFactorX(double elapsed) const {
    return swell(elapsed, 0, SWELL_X_TIME, SWELL_X);
}

double ImpView::pulseFactorY(double elapsed) const {
    return swell(elapsed, SWELL_Y_DELAY, SWELL_Y_TIME, SWELL_Y);
}

void ImpView::render() {
    BaseUnitView::render();
    // A dead imp's glow is left as it was, neither fading nor moving.
    if (!headGlow || !spriter || (unit() != nullptr && unit()->isDead())) {
        return;
    }
    // Twenty renders take it from dark to full light, however long each one lasts.
    const double light = std::clamp(headGlow->alpha() + (_isGlowing ? GLOW_STEP : -GLOW_STEP), 0.0, 1.0);
    headGlow->setAlpha(light);
    // While fading, the glow keeps the last pose it copied.
    if (_isGlowing && head != nullptr) {
        headGlow->setPosition(head->x(), head->y());
        headGlow->setScaleX(head->scaleX());
        headGlow->setScaleY(head->scaleY());
        headGlow->setPivot(head->pivotX(), head->pivotY());
        headGlow->setRotation(head->rotation());
        // Added only when it is not already in the clip's container, so repeated renders do not
        // add it again.
        if (headGlow->parent() != &spriter->container()) {
            spriter->container().addChild(headGlow);
        }
    }
}

void ImpView::renderSpriter() {
    layoutOf(unit() != nullptr ? unit()->level : 1).place(*this);
    BaseUnitView::renderSpriter();
    // Fetched again after each base render, since the throb multiplies the scale that render left.
    // It may be null, so its users check.
    head = spriter->getImage(HEAD);
    if (head != nullptr && !std::isnan(_pulseStart)) {
        const double elapsed = engine::clock().now().count() - _pulseStart;
        head->setScaleX(head->scaleX() * pulseFactorX(elapsed));
        head->setScaleY(head->scaleY() * pulseFactorY(elapsed));
        // After 400 ms both swells are over, the height's at 300, so the pulse can be switched
        // off.
        if (elapsed > 2 * SWELL_X_TIME) {
            _pulseStart = engine::NaN;
        }
    }
}

void ImpView::pulseHead() {
    if (head != nullptr) {
        // The same wall clock as renderSpriter reads; a new pulse during an old one starts it
        // over.
        _pulseStart = engine::clock().now().count();
    }
}

void ImpView::swapMagicBody() {
    if (spriter) {
        spriter->playback().constantTimeline = true;
        spriter->swapPiece(BODY, MAGIC_BODY);
    }
}

std::optional<engine::Point> ImpView::headPoint() const {
    // With no point to give, the imp fires from its body's middle.
    if (head == nullptr || !sprite) {
        return std::nullopt;
    }
    // The bounds are in the sprite's own units, so the view's scale is applied: x 10 and width 20
    // at scale 0.5 give 10.
    const engine::Rect bounds = head->getBounds(sprite.get());
    return engine::Point{(bounds.x + bounds.width / 2) * scale(), (bounds.y + bounds.height / 2) * scale()};
}

void ImpView::positionHealthBar() {
    BaseUnitView::positionHealthBar();
    UnitClipLayout::placeBar(*this);
}

}  // namespace game
