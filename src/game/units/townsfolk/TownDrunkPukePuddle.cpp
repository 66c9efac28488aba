/*
 * Builds the puddle's picture and its larger hit zone, then drives both from `update`. Until
 * `endTime` each update grows the picture and renews a `PukePuddleEffect` on the enemies in touch;
 * after it, the view fades step by step and the puddle destroys itself. The effects live on the
 * enemies and run out by their own `endTime`, so the puddle keeps records only of those it
 * started.
 */
#include "game/units/townsfolk/TownDrunkPukePuddle.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/View.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/statuseffects/PukePuddleEffect.h"
#include "hearth/effects/ParticleEmitter.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* PICTURE = "towndrunk/puke";
constexpr const char* BUBBLE = "towndrunk/pukeparticle";
constexpr double VIEW_SCALE = 1.8;  // of the world's
// It grows quickly to half its size, then slowly; a step a frame at the frame target.
constexpr double FAST_GROWTH = 0.05;
constexpr double SLOW_GROWTH = 0.02;
constexpr double HALF_GROWN = 0.5;
constexpr double FADE_STEP = 0.05;  // alpha a frame at the frame target
constexpr int BUBBLES = 6;
constexpr int BUBBLE_INTERVAL = 200;   // wall ms
constexpr double BUBBLE_SPREAD = 0.5;  // of the body's width, either way
constexpr double BUBBLE_RISE = 0.02;   // unit sizes a step
constexpr double BUBBLE_LIFE = 2;
}  // namespace

void TownDrunkPukePuddle::create(ViewClass) {
    body = Body::create(this);
    view = engine::make<View>(this);
    view->isCentered = true;
    view->sprite = view->makeSprite();
    puddle = hearth::Textures::getImage(PICTURE);
    // The pivot is the middle in whole pixels, 50 for a picture 101 wide, so growth spreads evenly
    // from the centre.
    puddle->setPivot(static_cast<double>(engine::toInt(puddle->quadWidth() / 2)),
                     static_cast<double>(engine::toInt(puddle->quadHeight() / 2)));
    view->sprite->addChild(puddle);
    view->setScale(Game::scale * VIEW_SCALE);
    // The zone is the picture grown by the view's scale once more than it shows: a wide berth.
    const double scale = view->scale();
    // With a view scale of 1.8, a picture 100 wide shows at 180 while the body is 324 wide.
    body->setSize(puddle->quadWidth() * scale * scale, puddle->quadHeight() * scale * scale);
    puddle->setScale(0);
    puddle->setAlpha(0);
    weaknessAmount = enableWeakness ? WEAKNESS : 1;
    endTime = Game::time + duration;
    if (enableWeakness) {
        emitter = engine::make<hearth::ParticleEmitter>(view->sprite, BUBBLES, hearth::Textures::getTexture(BUBBLE));
        emitter->emitInterval = BUBBLE_INTERVAL;
        // The emitter sits in the scaled sprite, so the body's width is divided by the scale: 324
        // * 0.5 / 1.8 gives 90 either way.
        emitter->startXVariance = body->width * BUBBLE_SPREAD / scale;
        emitter->startYVariance = 0;
        emitter->setVelocity(0, 0, -BUBBLE_RISE * Game::unitSize(), 0);
        emitter->lifeSpan = BUBBLE_LIFE;
        emitter->start();
    }
}

void TownDrunkPukePuddle::update() {
    // Keeps the puddle alive to the end of this call, since the fade below may destroy it.
    auto pinned = self();
    Entity::update();
    if (emitter) {
        emitter->update();
    }
    grow();
    // From here on no effect is given or renewed. At a frame factor of 1, a full alpha takes about
    // 20 updates to fade.
    if (Game::time > endTime) {
        view->alpha -= FADE_STEP * Game::frameFactor;
        if (view->alpha <= 0) {
            destroy();
        }
        return;
    }
    holdEnemies();
}

// Changes only the picture; the body keeps its size from `create`, so the zone is full-sized from
// the start. At a frame factor of 1, about 10 steps reach half size and about 25 more the full
// size. The alpha set here is the image's own, apart from the view's alpha that the fade lowers.
void TownDrunkPukePuddle::grow() {
    const double size = puddle->scaleX();
    if (size >= 1) {
        return;
    }
    const double step = size < HALF_GROWN ? FAST_GROWTH : SLOW_GROWTH;
    const double grown = std::min(1.0, size + step * Game::frameFactor);
    puddle->setScale(grown);
    puddle->setAlpha(grown);
}

void TownDrunkPukePuddle::holdEnemies() {
    if (!TownManager::enemies || !body) {
        return;
    }
    // The map's keys are bare addresses, so an entry means something only while its weak pointer
    // still finds the enemy.
    std::erase_if(activeEffects, [](const auto& entry) { return entry.second.enemy.expired(); });
    // A snapshot: an enemy's end may change the list.
    const EntityList enemies = *TownManager::enemies;
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it) {
        const auto enemy = std::dynamic_pointer_cast<BaseUnit>(*it);
        if (!enemy) {
            continue;
        }
        if (!enemy->isDead() && enemy->body && Body::testBoxCollisionByBody(*body, *enemy->body)) {
            // One puddle's hold at a time, whichever puddle gave it.
            const auto held = std::find_if(
                enemy->statusEffects.rbegin(), enemy->statusEffects.rend(),
                [](const auto& e) { return dynamic_cast<PukePuddleEffect*>(e.get()) != nullptr && !e->isComplete(); });
            // Renews the running effect instead of stacking a second, and keeps the first one's
            // amounts. An effect given at 5000 and found again at 5016 now ends at 5116; each
            // further update in touch moves that end on.
            if (held != enemy->statusEffects.rend()) {
                (*held)->endTime = Game::time + HOLD;
            } else {
                auto effect = engine::make<PukePuddleEffect>(enemy, EFFECT_DURATION, slowAmount, weaknessAmount);
                activeEffects[enemy.get()] = {enemy, effect};
                enemy->addStatusEffect(effect);
            }
        } else if (const auto given = activeEffects.find(enemy.get()); given != activeEffects.end()) {
            // The enemy has stepped out or died. The end is set one last time and the record
            // dropped, so later updates cannot prolong it.
            given->second.effect->endTime = Game::time + HOLD;
            activeEffects.erase(given);
        }
    }
}

void TownDrunkPukePuddle::destroy() {
    Entity::destroy();
    activeEffects.clear();
    if (emitter) {
        emitter->destroy();
    }
}

// Drops the shared effects held in the records, even where `destroy` has not done so.
void TownDrunkPukePuddle::releaseReferences() {
    Entity::releaseReferences();
    activeEffects.clear();
}

}  // namespace game
