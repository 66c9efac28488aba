/*
 * Plays one blast's clip and strikes what it touches as the clip advances. `create` builds the
 * view, clip and body itself; `update` steps the clip and calls `hitTargets` when the frame number
 * has grown. Once the clip's `completed` signal has set the flag, later updates only fade the view
 * and then destroy the blast. A strike can set off another `BombBullet`, whose `explode` makes
 * further blasts, so bursts can chain through the shared enemies list.
 */
#include "game/units/bosses/BombExplosion.h"

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/View.h"
#include "game/core/ViewSprite.h"
#include "game/effects/ImageClip.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/bosses/BombBullet.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr double FADE = 0.1;  // of its opacity per target frame
constexpr double GONE = 0.1;
constexpr double FRIENDLY_PADDING = 0.8;  // both boxes shrunk to this about their middles
}  // namespace

void BombExplosion::create(ViewClass) {
    body = Body::create(this);
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    explosion = engine::make<ImageClip>(hearth::Textures::getTextures(FRAMES), FPS);
    explosion->loop = false;
    explosion->completed.addOnce(this, &BombExplosion::onCompleted);
    view->sprite->addChild(explosion);
    view->setScale(Game::scale * SCALE);
    // Needs the view's scale set just above, since the body takes the clip's scaled size.
    body->setSize(explosion->clipWidth() * view->scale(), explosion->clipHeight() * view->scale());
}

void BombExplosion::onCompleted() {
    completed = true;
}

void BombExplosion::update() {
    auto pinned = self();
    Entity::update();
    if (completed) {
        view->alpha -= FADE * Game::frameFactor;
        if (view->alpha <= GONE) {
            destroy();
        }
        return;
    }
    explosion->update(Game::frameDelta);
    // At most one strike per clip frame, however many updates fall within it. Starting from 2, the
    // first comes on frame 3; a jump from 3 to 5 strikes once.
    if (explosion->currentFrame() > lastHitFrame) {
        lastHitFrame = explosion->currentFrame();
        hitTargets();
    }
}

void BombExplosion::hitTargets() {
    if (TownManager::allTargets) {
        // A copy, because a strike may destroy a target and change the list during the loop.
        const EntityList friends = *TownManager::allTargets;
        for (auto it = friends.rbegin(); it != friends.rend(); ++it) {
            Entity& target = **it;
            // At 0.8, two boxes 100 wide overlap only when their middles are less than 80 apart,
            // not 100.
            if (!target.body || target.isDestroyed() ||
                !Body::testBoxCollisionByBody(*target.body, *body, FRIENDLY_PADDING)) {
                continue;
            }
            if (auto* unit = dynamic_cast<BaseUnit*>(&target)) {
                unit->hitUnit(damage, this);
            } else {
                target.hit(damage);
            }
        }
    }
    if (TownManager::enemies) {
        const EntityList foes = *TownManager::enemies;
        for (auto it = foes.rbegin(); it != foes.rend(); ++it) {
            Entity& foe = **it;
            if (!foe.body || foe.isDestroyed() || foe.body->hitAreas.empty() ||
                !Body::testBoxCollisionByBody(*foe.body->hitAreas.front(), *body)) {
                continue;
            }
            // Bombs are tested before units, so they burst instead of being shoved by `hitUnit`.
            if (auto* bomb = dynamic_cast<BombBullet*>(&foe)) {
                bomb->explode();
            } else if (auto* unit = dynamic_cast<BaseUnit*>(&foe)) {
                unit->hitUnit(enemyDamage, this);
            }
        }
    }
}

void BombExplosion::destroy() {
    if (explosion) {
        explosion->completed.removeAll();
    }
    Entity::destroy();
}

}  // namespace game
