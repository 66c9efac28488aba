/*
 * Takes the chest from its spawn clip to a corpse on the ground: the hero's touch calls open, the
 * end of the "open" clip calls burst, and update then steps the flying coins until none is left
 * and finish runs. `coinParticles` holds the flights and `coins` the pickups themselves, so
 * landings empty the first list while the second waits for finish or destroy to free them.
 * `_isDead` tells destroy whether finish has already done that.
 */
#include "game/town/TreasureChest.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/View.h"
#include "game/town/CoinPowerup.h"
#include "game/town/Ground.h"
#include "game/town/TownManager.h"
#include "game/units/hero/Player.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

constexpr double UNLOCK_VOLUME = 2;
constexpr engine::Ms COINS_SOUND_DELAY{500};
// The burst's spread: sideways up to this share of the chest's width, upward this share of its height.
constexpr double SPREAD_X = 0.1;
constexpr double SPREAD_Y = 0.2;
// Added to a random number for the upward speed, so that even the slowest coin leaves the chest
// with some rise.
constexpr double LEAST_RISE = 0.25;

}  // namespace

// Gravity is turned into pixels once, here; `vx` and `vy` are in pixels from the start.
TreasureChest::CoinParticle::CoinParticle(std::shared_ptr<CoinPowerup> coin)
    : coin(std::move(coin)), gravity(GRAVITY * Game::unitSize()) {}

void TreasureChest::CoinParticle::update() {
    // A coin waiting for its `startTime` stays incomplete, which keeps the chest from finishing
    // before the last coin has left.
    if (isComplete || Game::time < startTime) {
        return;
    }
    // A coin taken out of the match in flight has nowhere left to fall.
    if (!coin || coin->isDestroyed() || !coin->body) {
        isComplete = true;
        return;
    }
    if (coin->view && !coin->view->visible()) {
        coin->view->setVisible(true);
    }
    const double ff = Game::frameFactor;
    vx *= 1 - friction * ff;
    vy += gravity * ff;
    Body& at = *coin->body;
    at.x += vx * ff;
    at.y += vy * ff;
    const engine::Rect& field = TownManager::innerBounds;
    // A coin lands once it falls fast enough below the field's top edge, or when it leaves by the
    // bottom or a side. Leaving by the top does not count, since gravity brings it back. At frame
    // factor 1 the landing speed comes about 15 frames after the peak (0.15 / 0.01).
    const bool landed = (vy > LANDING_SPEED * Game::unitSize() && at.y > field.y) || at.y > field.y + field.height ||
                        at.x < field.x || at.x > field.x + field.width;
    if (landed) {
        vx = vy = 0;
        isComplete = true;
    }
}

TreasureChest::TreasureChest(int reward) : reward(reward) {}

void TreasureChest::init() {
    Entity::init();
    // The town's list takes a shared owner, so the chest joins it here; destroy takes it out
    // again.
    TownManager::addChest(std::static_pointer_cast<TreasureChest>(self()));
}

void TreasureChest::create(ViewClass) {
    body = Body::create(this);
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    chest = hearth::Textures::getSpriterClip("treasure");
    chest->playback().constantTimeline = false;
    chest->play("spawn");
    chest->animationComplete.addOnce(this, &TreasureChest::onSpawnComplete);
    view->sprite->addChild(chest);
    view->setScale(VIEW_SCALE * Game::scale);
    chest->update(0);
    view->render();
    const double u = Game::unitSize();
    body->setSize(WIDTH * u, HEIGHT * u);
    const double pivotX = body->width / view->scale() / 2;
    const double pivotY = body->height / view->scale() / 2;
    // Pivot and position are the same point, so the picture stays put and later shrinks toward its
    // middle. Dividing by the view scale turns pixels into the sprite's units: a body 180 wide at
    // scale 1.5 gives 60.
    chest->setPivot(pivotX, pivotY);
    chest->setPosition(pivotX, pivotY);
}

void TreasureChest::onSpawnComplete(spriter::SpriterClip&) {
    if (!isOpen && !isDestroyed()) {
        chest->play("idle");
    }
}

void TreasureChest::update() {
    if (_isDead) {
        return;
    }
    chest->update(Game::frameDelta);
    Entity::update();
    const double right = TownManager::maxX();
    if (body->x + body->width > right) {
        body->x = right - body->width;
    }
    const auto& hero = TownManager::hero();
    if (!isOpen && hero && hero->body && body->testCollision(*hero)) {
        open();
    }
    if (!isOpen || !_bursting) {
        return;
    }
    // Walked from the end, so that an erase moves no entry still to be visited. Fifty landed coins
    // leave the chest at about 0.90 of its size.
    for (std::size_t i = coinParticles.size(); i-- > 0;) {
        coinParticles[i].update();
        if (coinParticles[i].isComplete) {
            coinParticles.erase(coinParticles.begin() + static_cast<std::ptrdiff_t>(i));
            chest->setScale(chest->scaleX() * SHRINK_PER_COIN);
        }
    }
    if (coinParticles.empty()) {
        finish();
    }
}

void TreasureChest::open() {
    isOpen = true;
    // The hero may arrive while the spawn clip still plays, so its handler goes first; removing it
    // after addOnce would drop the new one too.
    chest->animationComplete.removeOwner(this);
    chest->playback().playbackSpeed = 1;
    chest->play("open");
    chest->animationComplete.addOnce(this, &TreasureChest::onOpenComplete);
    Sounds::play(Sounds::FX_LOCK_UNLOCK, UNLOCK_VOLUME);
    Sounds::play(Sounds::STORE_UPGRADE_COINS, UNLOCK_VOLUME, COINS_SOUND_DELAY);
}

void TreasureChest::onOpenComplete(spriter::SpriterClip&) {
    if (isDestroyed() || _isDead) {
        return;
    }
    chest->play("shake");
    burst();
}

void TreasureChest::burst() {
    coins = TownManager::addCoins(reward, body->midX(), body->midY(), true);
    _bursting = true;
    const int a = engine::toInt32(SPREAD_X * body->width);
    const int b = engine::toInt32(SPREAD_Y * body->height);
    auto* units = RiffwardenGame::current() ? RiffwardenGame::current()->unitsLayer.get() : nullptr;
    auto& random = engine::random();
    for (std::size_t i = coins.size(); i-- > 0;) {
        auto coin = std::dynamic_pointer_cast<CoinPowerup>(coins[i]);
        if (!coin) {
            continue;
        }
        coin->canAttract = false;
        if (units != nullptr && coin->view && coin->view->sprite) {
            units->addChild(coin->view->sprite);
        }
        CoinParticle particle(coin);
        particle.vx = random.between(-a, a);
        particle.vy = -(LEAST_RISE + random.next()) * b;
        // The coins leave in list order although the loop runs backwards: index 0 at once, index 9
        // after 90 ms. With a body 180 by 120, `a` is 18 and `b` is 24, so a random 0.5 gives a
        // `vy` of -18.
        particle.startTime = Game::time + COIN_STAGGER * static_cast<double>(i);
        coinParticles.push_back(std::move(particle));
    }
    // A chest with nothing to throw is done at once.
    if (coinParticles.empty()) {
        finish();
    }
}

void TreasureChest::finish() {
    // Set before destroy is called, so that destroy skips its branch for a chest taken out early.
    _isDead = true;
    _bursting = false;
    chest->stop();
    coinParticles.clear();
    // The coins now lie still: the hero may draw them in, and they blink out five seconds from now.
    for (const auto& pickup : coins) {
        if (auto coin = std::dynamic_pointer_cast<CoinPowerup>(pickup)) {
            coin->resetBlinkTime();
            coin->canAttract = true;
        }
    }
    coins.clear();
    // Held here because destroy takes the chest off the town's list, and the corpse list still
    // needs it afterwards.
    auto me = std::static_pointer_cast<TreasureChest>(self());
    destroy();
    Ground::addCorpse(me);
}

void TreasureChest::destroy() {
    if (!_isDead) {
        // Taken out before its burst was over: the coins still in flight stop where they are and are free.
        _isDead = true;
        for (const auto& pickup : coins) {
            if (auto coin = std::dynamic_pointer_cast<CoinPowerup>(pickup); coin && !coin->isDestroyed()) {
                coin->resetBlinkTime();
                coin->canAttract = true;
                if (coin->view) {
                    coin->view->setVisible(true);
                }
            }
        }
        coins.clear();
        coinParticles.clear();
    }
    TownManager::removeChest(*this);
    Entity::destroy();
}

void TreasureChest::releaseReferences() {
    Entity::releaseReferences();
    coins.clear();
    coinParticles.clear();
}

}  // namespace game
