/*
 * Flies one lobbed shell through three stages that update drives by game time: it climbs until
 * startTime, stays hidden while aim moves its mark, then is put above the mark and falls until
 * explode makes the crater. isStarted and isDropping latch the two transitions, so the setup of
 * each runs once. The creator must set startTime before the first frame, since the default of 0
 * ends the climb at once. The mark is an entity of its own in the match, so the shell has to
 * destroy it as well as itself.
 */
#include "game/units/bosses/FireGolemMortarBullet.h"

#include <algorithm>

#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/Weapon.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/effects/Shadow.h"
#include "game/town/TownManager.h"
#include "game/units/bosses/FireGolemShotViews.h"
#include "game/units/hero/Player.h"

namespace game {

namespace {
constexpr double LAUNCH_SHAKE = 0.2;
constexpr double LAUNCH_VOLUME = 0.3;
constexpr double BLAST_SHAKE = 1.5;
constexpr double BLAST_VOLUME = 0.5;
constexpr int NO_RANGE = 1000;  // unit sizes

std::shared_ptr<Player> hero() {
    RiffwardenGame* match = RiffwardenGame::current();
    return match != nullptr ? match->player : nullptr;
}
}  // namespace

FireGolemMortarBullet::FireGolemMortarBullet(double damage) : Bullet(nullptr, &viewOf<FireMortarBulletView>, damage) {}

void FireGolemMortarBullet::init() {
    Bullet::init();
    // It goes where its own flight takes it, however far: only a fizzle ends it early.
    range = NO_RANGE;
    if (RiffwardenGame* match = RiffwardenGame::current()) {
        match->shake(LAUNCH_SHAKE);
    }
    Sounds::play(Sounds::FX_MORTAR_EXPLODE, LAUNCH_VOLUME);
    view->setVisible(false);
}

int FireGolemMortarBullet::speed() const {
    return static_cast<int>(engine::toInt(RISE_SPEED * Game::unitSize()));
}

void FireGolemMortarBullet::update() {
    // Keeps the shell alive to the end of this call, as the base update or explode may destroy it
    // and drop the last other reference.
    auto pinned = self();
    Bullet::update();
    // A shell that the flight has ended (a stun solo's fizzle) goes no further, nor does its mark.
    if (isDestroyed() || !body || !view) {
        if (shadow) {
            shadow->destroy();
        }
        return;
    }
    // Hidden is the default of each frame; the climb and the fall turn it back on, so between them
    // the mark alone is seen.
    view->setVisible(false);
    const double now = Game::time;
    if (!isStarted) {
        if (now <= startTime) {
            view->setVisible(true);
            body->y -= speed() * Game::frameFactor;
            return;
        }
        // aim follows in this same frame, so the new mark does not wait a frame for its place.
        placeShadow();
    }
    if (!isDropping) {
        aim();
        if (now <= dropStartTime) {
            return;
        }
        // From here on aim is not called again, so the mark stands still and the hero can step off
        // it. With a view port 600 high the shell starts 1050 above his top, or above the mark if
        // there is no hero.
        isDropping = true;
        view->setScale(view->scale() * DROP_SCALE);
        const std::shared_ptr<Player> target = hero();
        body->x = shadow->body->x;
        const double top = target && target->body ? target->body->y : shadow->body->y;
        body->y = top - DROP_HEIGHT * Camera::viewPort.height;
    }
    view->setVisible(true);
    body->y += speed() * Game::frameFactor;
    if (shadow->view->scale() > 1) {
        shadow->view->setScale(shadow->view->scale() - SHADOW_SHRINK * Game::frameFactor);
    }
    shadow->view->alpha = std::min(1.0, SHADOW_ALPHA * (now - startTime) / SHADOW_FADE);
    if (body->midY() > shadow->body->y) {
        explode();
    }
}

void FireGolemMortarBullet::placeShadow() {
    shadow = engine::make<Shadow>();
    shadow->view->setScale(SHADOW_SCALE * Game::scale);
    shadow->view->alpha = 0;
    RiffwardenGame* match = RiffwardenGame::current();
    if (match != nullptr) {
        match->addEntity(shadow, match->explodeLayer.get());
    }
    dropStartTime = Game::time + AIM_TIME;
    isStarted = true;
}

void FireGolemMortarBullet::aim() {
    // The fade passes 0.6 after 200 ms and is cut to 1 from about 333 ms, well before the aiming
    // ends. Without a hero the mark keeps its last place.
    const double fade = std::min(SHADOW_ALPHA, SHADOW_ALPHA * (Game::time - startTime) / SHADOW_FADE);
    shadow->view->alpha = std::min(1.0, fade);
    const std::shared_ptr<Player> target = hero();
    if (!target || !target->body) {
        return;
    }
    const Body* mark = target->body.get();
    // A dead hero with followers passes the mark on to the first of them.
    if (target->isDead() && !target->followers.empty() && target->followers.front()->body) {
        const Body& first = *target->followers.front()->body;
        shadow->body->position(first.midX(), first.midY());
        return;
    }
    shadow->body->position(mark->midX(), mark->calculatedY() + mark->height);
}

// The crater strikes through a weapon made for this one blast, which carries the shell's damage
// and owner. The signal goes out before destroy, because releaseReferences drops the listeners. A
// shell that ends any other way sends no signal.
void FireGolemMortarBullet::explode() {
    auto blast = engine::make<Weapon>(owner.get(), 0, 0);
    blast->physicalDamage = physicalDamage;
    const engine::Point center{body->x, body->y - body->height};
    auto crater =
        engine::make<GroundSmashEffect>(center, static_cast<int>(engine::toInt(BLAST_SIZE * Game::unitSize())), blast,
                                        TownManager::allTargets, GroundSmashEffect::SMOKE);
    if (RiffwardenGame* match = RiffwardenGame::current()) {
        match->addEntity(crater, match->explodeLayer.get());
        match->shake(BLAST_SHAKE);
    }
    Sounds::play(Sounds::FX_MORTAR_EXPLODE, BLAST_VOLUME);
    exploded.dispatch();
    exploded.removeAll();
    destroy();
}

void FireGolemMortarBullet::destroy() {
    // There is no mark yet if the shell ends during its climb.
    if (shadow) {
        shadow->destroy();
    }
    Bullet::destroy();
}

void FireGolemMortarBullet::releaseReferences() {
    Bullet::releaseReferences();
    exploded.removeAll();
    shadow.reset();
}

}  // namespace game
