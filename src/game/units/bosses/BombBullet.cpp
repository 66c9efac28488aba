/*
 * Runs a thrown bomb from its landing to its burst. Each `update` runs the base class's step, then
 * fades the bomb if it has burst, waits if it has not landed, bursts it if it lies outside the
 * town, or starts the fuse. From there a delay and the flasher's `complete` signal carry control
 * through slow blinks and fast blinks to `explode`. Hits arrive through `hitUnit`, other blasts
 * through `explode`, and `isExploding` keeps these several ways to burst from bursting it twice.
 */
#include "game/units/bosses/BombBullet.h"

#include <cmath>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/effects/HitFlasher.h"
#include "game/projectiles/Bullet.h"
#include "game/town/TownManager.h"
#include "game/units/bosses/BombBulletView.h"
#include "game/units/bosses/BombExplosion.h"
#include "game/units/hero/Player.h"
#include "hearth/Delay.h"

namespace game {

namespace {
constexpr double BLAST_VOLUME = 3;
constexpr double FADE_GROWTH = 0.01;  // of the view's scale per target frame
constexpr double FADE = 0.05;         // of its opacity per target frame
constexpr double GONE = 0.1;
}  // namespace

BombBullet::BombBullet() : ThrownBullet(&viewOf<BombBulletView>) {}

void BombBullet::init() {
    ThrownBullet::init();
    showInMinimap = false;
    isStunnable = false;
    flasher = engine::make<HitFlasher>(bombView() != nullptr ? bombView()->image : nullptr);
    flasher->interval = SLOW_BLINK;
    flasher->numFlashes = SLOW_BLINKS;
}

BombBulletView* BombBullet::bombView() const {
    return dynamic_cast<BombBulletView*>(view.get());
}

// Damage serves only as push strength: a hit of 10 gives 10 * 0.2 = 2 times the move speed. The
// direction is the shot's own or, without a shot that has physics, from the hero's middle to the
// bomb's; with neither, only the drag changes.
bool BombBullet::hitUnit(double physical, Entity*, Bullet* bullet, bool) {
    if (!physics || !body) {
        return true;
    }
    const double push = Game::moveSpeed * physical * PUSH;
    if (bullet != nullptr && bullet->physics) {
        physics->setAngle(bullet->physics->angle(), push);
    } else if (const std::shared_ptr<Player>& hero = player(); hero && hero->body) {
        const int offsetX = body->midX() - hero->body->midX();
        const int offsetY = body->midY() - hero->body->midY();
        physics->setAngle(std::atan2(offsetY, offsetX), push);
    }
    physics->drag = PUSH_DRAG;
    return true;
}

void BombBullet::update() {
    auto pinned = self();
    ThrownBullet::update();
    if (isDestroyed() || !body || !view) {
        return;
    }
    if (isExploding) {
        view->setScale(view->scale() + FADE_GROWTH * Game::frameFactor);
        view->alpha -= FADE * Game::frameFactor;
        if (view->alpha <= GONE) {
            destroy();
        }
        return;
    }
    if (!landed) {
        return;
    }
    // Tested before the fuse, so a bomb that lands outside bursts without joining the enemies, and
    // again on later frames because hits can shove it out.
    if (!TownManager::checkInnerBounds(*this)) {
        explode();
        return;
    }
    if (!flashing) {
        startCountdown();
    }
    if (BombBulletView* shown = bombView()) {
        shown->setShadowVisible(true);
    }
}

void BombBullet::startCountdown() {
    hearth::Delay::call(this, &BombBullet::blink, FUSE);
    flasher->complete.addOnce(this, &BombBullet::onSlowBlinksDone);
    // Keeps `update` from coming here again; without it the bomb would join the enemies anew on
    // each frame.
    flashing = true;
    if (TownManager::enemies) {
        group = TownManager::enemies;
        TownManager::enemies->push_back(self() ? std::static_pointer_cast<Entity>(self()) : nullptr);
    }
}

void BombBullet::blink() {
    if (flasher) {
        flasher->flash();
    }
}

void BombBullet::onSlowBlinksDone() {
    flasher->interval = FAST_BLINK;
    flasher->numFlashes = FAST_BLINKS;
    hearth::Delay::call(this, &BombBullet::blink, FAST_BLINK);
    flasher->complete.addOnce(this, &BombBullet::onFastBlinksDone);
}

void BombBullet::onFastBlinksDone() {
    explode();
}

void BombBullet::explode() {
    if (isExploding || !body) {
        return;
    }
    // Set before any blast exists: blasts strike the enemies list, which can hold this bomb, and
    // so call back into here.
    isExploding = true;
    hearth::Delay::remove(this, &BombBullet::blink);
    const int cx = body->midX();
    const int cy = body->midY();
    // Forced, so there is a tile to measure even when the bomb lies outside the town.
    const std::shared_ptr<BombExplosion> centre = addExplosion(cx, cy, true);
    // A blast 200 wide gives a step of 160, so the arms' blasts lie 160, 320 and 480 from the
    // middle.
    const auto step = static_cast<int>(engine::toInt(ARM_STEP * centre->body->width));
    addArm(cx, cy, step);
    // The middle and step are captured by value, so the later blasts stay in line with the first.
    hearth::Delay::call(
        this, [this, cx, cy, step] { addArm(cx, cy, 2 * step); }, ARM_DELAY);
    hearth::Delay::call(
        this, [this, cx, cy, step] { addArm(cx, cy, 3 * step); }, 2 * ARM_DELAY);
    Sounds::play(Sounds::FX_EXPLODE_MAGIC, BLAST_VOLUME);
}

void BombBullet::addArm(int cx, int cy, int step) {
    addExplosion(cx + step, cy);
    addExplosion(cx - step, cy);
    addExplosion(cx, cy + step);
    addExplosion(cx, cy - step);
}

std::shared_ptr<BombExplosion> BombBullet::addExplosion(int x, int y, bool force) {
    // The limits themselves count as inside.
    if (!force &&
        (x < TownManager::minX() || x > TownManager::maxX() || y < TownManager::minY() || y > TownManager::maxY())) {
        return nullptr;
    }
    auto tile = engine::make<BombExplosion>();
    tile->body->position(x - tile->body->halfWidth, y - tile->body->halfHeight);
    if (RiffwardenGame* match = RiffwardenGame::current()) {
        match->addEntity(tile, match->unitsLayer.get());
    }
    return tile;
}

void BombBullet::destroy() {
    auto pinned = self();
    ThrownBullet::destroy();
    hearth::Delay::remove(this, &BombBullet::blink);
    if (flasher) {
        flasher->destroy();
    }
}

}  // namespace game
