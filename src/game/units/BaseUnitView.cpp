/*
 * Draws a unit: its animated clip, health bar, effects layer, shadow, red hit blink and cage.
 * `init` builds the parts and subscribes to the entity's health signals, which is how hits and
 * healing reach the bar; `ready` needs the clip in place to finish the setup. Each frame `render`
 * updates the bar, turns the clip to the side the unit faces and advances it. Animation speed
 * combines the caller's speed, the unit's slow factor and a pace drawn once per view, so a new
 * slow factor shows only at the next `playAnimation` call.
 */
#include "game/units/BaseUnitView.h"

#include <chrono>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/effects/HitFlasher.h"
#include "game/hud/HealthBar.h"
#include "game/model/UnitTypes.h"
#include "game/units/BaseUnit.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
using namespace std::chrono_literals;

constexpr double LEAST_PACE = 0.9;  // of every animation's speed, drawn once a unit
constexpr double PACE_SPREAD = 0.2;
constexpr double BAR_X = 0.6;         // of the body's width
constexpr double BAR_RAISE = 0.5;     // of the bar's height, above the top
constexpr double CHROME_SCALE = 0.6;  // bars at least this large show their frame
constexpr auto BAR_FADE = 350ms;
constexpr double CAGE_HEIGHT = 1.2;  // of the clip's
constexpr double CAGE_X = 0.7;       // of the body's width, times the view's scale
constexpr double CAGE_Y = 0.25;      // of the cage's height
constexpr auto CAGE_OPEN = 300ms;
constexpr double CAGE_OPEN_SCALE = 1.2;
}  // namespace

BaseUnitView::BaseUnitView(Entity* entity)
    : View(entity), smallHealthScale(SMALL_HEALTH_SCALE), _unit(dynamic_cast<BaseUnit*>(entity)) {}

void BaseUnitView::init() {
    View::init();
    // Keeps units that start the same animation together from moving in lockstep. A draw of 0.5
    // gives 0.9 + 0.2 * 0.5 = 1.0, the middle of the range.
    basePlaybackSpeed = LEAST_PACE + PACE_SPREAD * engine::random().next();
    sprite = makeSprite();
    layer = sprite;

    // One handler serves all three signals because it reads the current hits afresh instead of
    // relying on the size of the change.
    if (entity != nullptr && entity->health) {
        entity->health->healed.add(this, &BaseUnitView::onUnitHit);
        entity->health->hurt.add(this, &BaseUnitView::onUnitHit);
        entity->health->died.add(this, &BaseUnitView::onUnitHit);
    }

    const bool isEnemy = _unit != nullptr ? _unit->type == UnitTypes::ENEMY
                                          : entity != nullptr && unitTypeOf(entity) == UnitTypes::ENEMY;
    healthBar = engine::make<HealthBar>(isEnemy);
    if (!isHero()) {
        healthBar->setScale(healthBar->scaleX() * smallHealthScale);
    }
    healthBar->setY(-BAR_RAISE * healthBar->barHeight());
    // Index 0 puts the bar behind the layer's other children.
    layer->addChildAt(healthBar, 0);

    setScale(Game::scale);
    shadow = hearth::Textures::getImage(hearth::Textures::SHADOW);

    // The flasher may be held past the view by its pending steps: it reaches the view only while it lasts.
    std::weak_ptr<BaseUnitView> weak = std::static_pointer_cast<BaseUnitView>(self());
    hitFlasher = engine::make<HitFlasher>(nullptr, [weak](bool on) {
        if (auto view = weak.lock()) {
            view->enableHitColor(on);
        }
    });
}

void BaseUnitView::ready() {
    View::ready();
    if (spriter) {
        spriter->playback().constantTimeline = true;
    }
    effectLayer = engine::make<engine::Sprite>();
    sprite->setScale(scale());
    speedBoost = 1;
}

std::vector<std::shared_ptr<engine::DisplayObject>> BaseUnitView::getPieces() const {
    std::vector<std::shared_ptr<engine::DisplayObject>> pieces;
    if (!spriter) {
        return pieces;
    }
    const engine::Sprite& holder = spriter->container();
    // Walks from the last child to the first, so the frontmost piece comes first. The pieces stay
    // attached to the clip.
    for (int i = holder.numChildren() - 1; i >= 0; --i) {
        pieces.push_back(holder.getChildAt(i));
    }
    return pieces;
}

void BaseUnitView::positionHealthBar() {
    if (!healthBar) {
        return;
    }
    const double bodyWidth = entity != nullptr && entity->body ? entity->body->width : 0;
    // The bar sits inside the scaled sprite, so the body's width is first divided by the view's
    // scale. A body 60 wide at scale 2 puts the bar at 60 / 2 * 0.6 = 18.
    healthBar->setX(bodyWidth / scale() * BAR_X);
    healthBar->setY(-BAR_RAISE * healthBar->barHeight());
}

void BaseUnitView::positionEffectsLayer() {
    if (!effectLayer || !sprite) {
        return;
    }
    sprite->addChild(effectLayer);
    effectLayer->setX(healthBar ? static_cast<double>(engine::toInt(healthBar->barWidth() / 2)) : 0);
}

int BaseUnitView::width() const {
    return static_cast<int>(engine::toInt(characterWidth * Game::textureScale));
}

int BaseUnitView::height() const {
    return static_cast<int>(engine::toInt(characterHeight * Game::textureScale));
}

// Sets the size relative to the game's scale and not to the current one: calling it twice with 2
// gives double size, not four times. The bar is positioned last because its place depends on the
// new scale and on its own new height.
void BaseUnitView::setCustomScale(double factor) {
    setScale(Game::scale * factor);
    if (healthBar) {
        // Comes to `smallHealthScale`: the bar grows with the unit.
        healthBar->setScale(Game::scale / scale() * smallHealthScale * factor);
        healthBar->setShowChrome(smallHealthScale >= CHROME_SCALE);
    }
    positionHealthBar();
}

// Only takes the bar off the display. The view still holds it, so later hits, updates and fades go
// on working on it unseen.
void BaseUnitView::removeHealthBar() {
    if (healthBar) {
        healthBar->removeFromParent();
    }
}

void BaseUnitView::onUnitHit(Entity*) {
    if (!healthBar || entity == nullptr || !entity->health) {
        return;
    }
    const Health& health = *entity->health;
    // A maximum of zero shows an empty bar instead of dividing by zero.
    healthBar->updateHits(health.maxHits() > 0 ? health.hits() / health.maxHits() : 0);
    healthBar->pulse();
}

void BaseUnitView::render() {
    View::render();
    if (healthBar) {
        healthBar->update();
    }
    if (spriter) {
        renderSpriter();
    }
}

void BaseUnitView::renderSpriter() {
    // Clip art faces left.
    const double size = std::abs(spriter->scaleX());
    // The sign is set from the absolute size, so repeating this each frame is harmless: at 0.5 a
    // unit facing right stays at -0.5. Negating the current value would flip it back and forth.
    spriter->setScaleX(faceRight() ? -size : size);
    spriter->update(Game::frameDelta * speedBoost);
}

// A faded bar is at alpha 0 but stays in the layer, so it keeps following the unit's health and
// can be faded in again.
void BaseUnitView::showHealthbar(bool value) {
    if (!healthBar) {
        return;
    }
    engine::tweens().to(this, BAR_FADE, {{alphaOf(*healthBar), value ? 1.0 : 0.0}}, {.ease = engine::Ease::QuartOut});
}

bool BaseUnitView::hasAnimation(const std::string& name) const {
    return spriter && spriter->playback().animations() && spriter->playback().animations()->getByName(name);
}

// The speed is applied even when the animation is already running, so repeated calls pick up a
// changed slow factor without a restart. Speed 1 with slow factor 0.5 and pace 1.1 plays at 0.55.
void BaseUnitView::playAnimation(const std::string& name, double speed, bool, int startPos, bool force) {
    speed *= unitSlowFactor();
    if (!spriter || !spriter->playback().animation()) {
        return;
    }
    spriter->playback().playbackSpeed = speed * basePlaybackSpeed;
    // Starts from `startPos` only for a new name, a stopped clip or a forced call; otherwise the
    // running animation would jump back on each repeated request.
    if (force || name != _currentAnimation || !spriter->isPlaying()) {
        spriter->play(name, startPos);
        _currentAnimation = spriter->playback().animation()->name;
    }
}

void BaseUnitView::stopAnimation() {
    if (spriter) {
        spriter->stop();
    }
}

void BaseUnitView::blinkRed() {
    if (hitFlasher) {
        hitFlasher->flash();
    }
}

void BaseUnitView::enableHitColor(bool value) {
    if (spriter) {
        spriter->setColor(value ? HIT_COLOR : NO_TINT);
    }
}

// The unit pointer does not own the unit, so it is dropped here; afterwards the slow factor reads
// as 1.
void BaseUnitView::destroy() {
    View::destroy();
    _unit = nullptr;
}

void BaseUnitView::hideShadow() {
    if (shadow) {
        shadow->setVisible(false);
    }
}

void BaseUnitView::lockCage(bool lock) {
    isCageLocked = lock;
    if (lock) {
        // Locking again keeps the cage already shown.
        if (cageImage) {
            return;
        }
        cageImage = hearth::Textures::getImage(CAGE);
        sprite->addChild(cageImage);
        // The height is measured from the sprite's origin to a little below the clip: with the
        // clip at y 10 and 100 high it is 10 + 1.2 * 100 = 130. A picture of 50 by 100 then
        // becomes 65 wide.
        const double clipHeight = spriter ? spriter->y() + CAGE_HEIGHT * spriter->height() : 0;
        const double aspect = cageImage->quadHeight() > 0 ? cageImage->quadWidth() / cageImage->quadHeight() : 1;
        cageImage->setHeight(clipHeight);
        cageImage->setWidth(clipHeight * aspect);
        // Centred: the pivot is in the picture's own pixels, which its scale turns into the size shown.
        cageImage->setPivot(static_cast<double>(engine::toInt(cageImage->quadWidth() / 2)),
                            static_cast<double>(engine::toInt(cageImage->quadHeight() / 2)));
        const double bodyWidth = entity != nullptr && entity->body ? entity->body->width : 0;
        // Must follow the sizing, since it uses the cage's final height: 130 gives y = 32.5.
        cageImage->setPosition(bodyWidth * CAGE_X * scale(), CAGE_Y * cageImage->height());
        return;
    }
    if (!cageImage) {
        return;
    }
    // The member is emptied at once, so a lock during the opening builds a fresh cage while the
    // old one fades. The callback holds the old picture until it is removed.
    std::shared_ptr<engine::Image> cage = std::move(cageImage);
    cageImage.reset();
    engine::tweens().to(this, CAGE_OPEN,
                        {{alphaOf(*cage), 0}, {scaleXOf(*cage), CAGE_OPEN_SCALE}, {scaleYOf(*cage), CAGE_OPEN_SCALE}},
                        {.onComplete = [cage] { cage->removeFromParent(); }});
}

double BaseUnitView::unitSlowFactor() const {
    return _unit != nullptr ? _unit->slowFactor() : 1;
}

bool BaseUnitView::isHero() const {
    return _unit != nullptr ? _unit->type == UnitTypes::PLAYER
                            : entity != nullptr && unitTypeOf(entity) == UnitTypes::PLAYER;
}

}  // namespace game
