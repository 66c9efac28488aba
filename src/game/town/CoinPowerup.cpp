/*
 * Gives a coin its picture by value and runs its two timers, the blinking that ends in removal and
 * the shine. The frames are shared by all coins and fetched again when the game atlas changes.
 * Both timers compare against game time, and blinking runs first because it can remove the coin.
 */
#include "game/town/CoinPowerup.h"

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/View.h"
#include "game/units/hero/Player.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

constexpr double COIN_SCALE = 1.5;  // of the world's
constexpr double BIG_COIN_SCALE = 1.5;
constexpr int BIG_COIN = 100;
constexpr double FIRST_SHINE = 1000;  // game ms after the fall

const char* const SEQUENCES[] = {"inGame/coin1-", "inGame/coin2-", "inGame/coin3-"};

// Picks the frames by value: 1 or less takes the first sequence, 2 to 5 the second, 6 and up the
// third.
int sequenceOf(int value) {
    return value <= 1 ? 0 : value <= 5 ? 1 : 2;
}

/// The atlas the frames came from; a new one (another scene, a lost context) fetches them afresh.
std::weak_ptr<hearth::TextureAtlas> cachedAtlas;

}  // namespace

void CoinPowerup::cacheCoins() {
    auto atlas = hearth::Textures::gameAtlas();
    cachedAtlas = atlas;
    for (int i = 0; i < 3; ++i) {
        _frames[i] = atlas ? atlas->getTextures(SEQUENCES[i]) : std::vector<std::shared_ptr<engine::Texture>>{};
    }
}

// The larger size starts above 100: a value of 100 gives 1.5, and 101 gives 2.25.
double CoinPowerup::scaleFor(int value) {
    return COIN_SCALE * (value > BIG_COIN ? BIG_COIN_SCALE : 1);
}

void CoinPowerup::create(ViewClass viewClass) {
    Powerup::create(viewClass);
    auto atlas = hearth::Textures::gameAtlas();
    // The weak pointer does not keep an old atlas alive. Once that atlas is gone it locks to null,
    // which differs from the current one and makes the frames load again.
    if (!atlas || cachedAtlas.lock() != atlas || _frames[sequenceOf(value)].empty()) {
        cacheCoins();
    }
    textures = _frames[sequenceOf(value)];
    if (textures.empty()) {
        // Throws, naming the missing sequence.
        textures.push_back(hearth::Textures::getTexture(std::string(SEQUENCES[sequenceOf(value)]) + "1"));
    }
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    coinImage = engine::make<engine::Image>(textures[0]);
    view->sprite->addChild(coinImage);
    view->setScale(Game::scale * scaleFor(value));
    // The body is the picture's size scaled twice over, as the escape run spaces its coins by it.
    body->setSize(coinImage->width() * view->scale() * view->scale(),
                  coinImage->height() * view->scale() * view->scale());
    startShineTime = Game::time + FIRST_SHINE;
    resetBlinkTime();
}

void CoinPowerup::resetBlinkTime() {
    startBlinkTime = Game::time + BLINK_START;
    lastBlinkTime = startBlinkTime;
}

void CoinPowerup::update() {
    Powerup::update();
    if (_isComplete) {
        return;
    }
    blink();
    // Tested again because blink() may just have removed the coin.
    if (_isComplete) {
        return;
    }
    shine();
}

// Each toggle needs more than 200 ms since the last, and numBlinks grows when a hidden coin is due
// to show again. With 12 blinks the 24th toggle removes the coin instead, about 5000 + 24 * 200 =
// 9800 ms after the reset.
void CoinPowerup::blink() {
    if (isAttracting) {
        // The pull may begin while the coin is in a hidden phase, so it is shown again.
        view->setVisible(true);
        return;
    }
    const double now = Game::time;
    if (isPersistant || isCollected || now <= startBlinkTime || now - lastBlinkTime <= blinkDelay) {
        return;
    }
    if (!view->visible()) {
        ++numBlinks;
    }
    if (numBlinks >= maxBlinks) {
        remove();
        return;
    }
    lastBlinkTime = now;
    view->setVisible(!view->visible());
}

// A shine steps through the frames, returns to the first and rests. Three frames show 0, 1, 2 and
// 0 again at steps of just over 100 ms, and the next shine waits 1000 ms more.
void CoinPowerup::shine() {
    const double now = Game::time;
    if (!isShining && now > startShineTime) {
        isShining = true;
        swapTextureTime = now + FRAME_DELAY;
    }
    if (!isShining || now <= swapTextureTime) {
        return;
    }
    if (currentTexture + 1 >= static_cast<int>(textures.size())) {
        showFrame(0);
        isShining = false;
        startShineTime = now + SHINE_DELAY;
    } else {
        showFrame(currentTexture + 1);
        swapTextureTime = now + FRAME_DELAY;
    }
}

void CoinPowerup::showFrame(int index) {
    currentTexture = index;
    coinImage->setTexture(textures[static_cast<std::size_t>(index)]);
}

void CoinPowerup::apply() {
    if (player) {
        player->addGold(value);
    }
}

}  // namespace game
