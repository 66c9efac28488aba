#include "game/units/followers/VoodooTotem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Geometry.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/View.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/bosses/BombBullet.h"
#include "game/units/statuseffects/VoodooStatusEffect.h"
#include "hearth/textures/Textures.h"
#include "spriter/SpriterClip.h"

namespace game {

namespace {
constexpr const char* CLIP = "voodoo";
constexpr const char* SPAWN = "spawn";
constexpr int SIZING_POSE = 300;    // clip ms into the hop whose pose sizes the body
constexpr double AREA = 3;          // unit sizes across and down
constexpr double AREA_RISE = 0.6;   // of the area's height above the body's middle
constexpr double VIEW_SCALE = 1.8;  // of the world scale
constexpr double CLIP_X = -0.6;     // of the body's width
constexpr double CLIP_Y = -0.7;     // of the body's height
constexpr double FADE_STEP = 0.05;  // alpha a frame at the frame target
constexpr int HEX_DURATION = 1000;  // game ms of a fresh hex
/// The box of the pieces the clip shows now, in its own space: the voodoo's own pieces stay in the clip, hidden.
engine::Rect shownBounds(const spriter::SpriterClip& clip) {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    const engine::Sprite& pieces = clip.container();
    for (int i = 0; i < pieces.numChildren(); ++i) {
        const auto& piece = pieces.getChildAt(i);
        if (!piece || !piece->visible() || piece->alpha() <= 0) {
            continue;
        }
        const engine::Rect r = piece->getBounds(&clip);
        left = std::min(left, r.left());
        top = std::min(top, r.top());
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    return left <= right ? engine::Rect{left, top, right - left, bottom - top} : engine::Rect{};
}

}  // namespace

void VoodooTotem::create(ViewClass) {
    body = Body::create(this);
    view = engine::make<View>(this);
    view->isCentered = true;
    view->sprite = view->makeSprite();
    totem = hearth::Textures::getSpriterClip(CLIP);
    totem->playback().constantTimeline = false;
    totem->play(SPAWN, SIZING_POSE);
    totem->update(0);
    view->sprite->addChild(totem);
    endTime = Game::time + duration;
    hitBody = Body::create(this);
    hitBody->setSize(AREA * Game::unitSize(), AREA * Game::unitSize());
    view->setScale(VIEW_SCALE * Game::scale);
    const engine::Rect shown = shownBounds(*totem);
    body->setSize(shown.width * view->scale(), shown.height * view->scale());
    totem->setPosition(CLIP_X * body->width / view->scale(), CLIP_Y * body->height / view->scale());
    totem->play(SPAWN, 0);
    totem->update(0);
}

void VoodooTotem::update() {
    // Pinned: the fade ends it.
    auto pinned = self();
    if (totem) {
        totem->update(Game::frameDelta);
    }
    Entity::update();
    if (isDestroyed()) {
        return;
    }
    if (Game::time > endTime) {
        view->alpha -= FADE_STEP * Game::frameFactor;
        if (view->alpha <= 0) {
            destroy();
        }
        return;
    }
    hexEnemies();
}

void VoodooTotem::hexEnemies() {
    if (!TownManager::enemies || !body || !hitBody) {
        return;
    }
    hitBody->x = body->midX() - 0.5 * hitBody->width;
    hitBody->y = body->midY() - AREA_RISE * hitBody->height;
    std::erase_if(activeEffects, [](const auto& entry) { return entry.second.enemy.expired(); });
    // A snapshot: a hex's start may change nothing of the list, but a unit's end may.
    const EntityList enemies = *TownManager::enemies;
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it) {
        const auto enemy = std::dynamic_pointer_cast<BaseUnit>(*it);
        if (!enemy || dynamic_cast<BombBullet*>(enemy.get()) != nullptr) {
            continue;
        }
        if (!enemy->isDead() && enemy->body && hitBody->testCollision(*enemy)) {
            bool found = false;
            for (auto effect = enemy->statusEffects.rbegin(); effect != enemy->statusEffects.rend(); ++effect) {
                if (auto* hex = dynamic_cast<VoodooStatusEffect*>(effect->get())) {
                    hex->endTime = Game::time + HOLD;
                    found = true;
                    break;
                }
            }
            if (!found) {
                auto hex = engine::make<VoodooStatusEffect>(enemy, HEX_DURATION, slowAmount, weakAmount);
                activeEffects[enemy.get()] = {enemy, hex};
                enemy->addStatusEffect(hex);
            }
        } else if (const auto given = activeEffects.find(enemy.get()); given != activeEffects.end()) {
            given->second.effect->endTime = Game::time + HOLD;
            activeEffects.erase(given);
        }
    }
}

void VoodooTotem::destroy() {
    Entity::destroy();
    activeEffects.clear();
    if (totem) {
        totem->clearCallbacks();
    }
}

void VoodooTotem::releaseReferences() {
    Entity::releaseReferences();
    activeEffects.clear();
}

}  // namespace game
