/*
 * Plays a list of textures once on Game::time and then destroys the entity. Each kind's `create`
 * fetches its frames through a cache of its own and passes them to `build`, after which `update`
 * does the stepping.
 */
#include "game/effects/Splat.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/View.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr int HIGHEST_DAMAGE_LEVEL = 3;
}  // namespace

Splat::Splat(int x, int y, double scale) : _x(x), _y(y), _scale(scale) {}

// Refills when the cache is empty or the atlas has changed; the weak pointer notices a change
// without keeping the old atlas alive. It throws rather than return an empty list, which `build`
// relies on when it takes the front frame.
const Splat::Frames& Splat::framesOf(FrameCache& cache, const std::string& prefix) {
    std::shared_ptr<hearth::TextureAtlas> atlas = hearth::Textures::gameAtlas();
    if (cache.frames.empty() || cache.atlas.lock() != atlas) {
        cache.frames = atlas ? atlas->getTextures(prefix) : hearth::Textures::getTextures(prefix);
        cache.atlas = atlas;
        if (cache.frames.empty()) {
            throw engine::Error("[Textures] Unable to find texture: " + prefix);
        }
    }
    return cache.frames;
}

void Splat::build(const Frames& frames) {
    _frames = frames;
    body = Body::create(this);
    body->x = _x;
    body->y = _y;
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    _image = engine::make<engine::Image>(_frames.front());
    view->sprite->addChild(_image);
    showFrame();
    view->setScale(Game::scale * _scale);
    _nextFrameTime = Game::time + FRAME_LENGTH;
}

void Splat::showFrame() {
    _image->setTexture(_frames[_currentFrame]);
    _image->readjustSize();
    // Centred on the point of the hit, in whole pixels.
    _image->setPivot(static_cast<int>(_image->quadWidth() / 2), static_cast<int>(_image->quadHeight() / 2));
}

void Splat::update() {
    Entity::update();
    // The comparison is strict: a frame shown at 1000 stays at 1050 and changes at 1051. A long
    // gap still advances one frame, never two.
    if (isDestroyed() || Game::time <= _nextFrameTime) {
        return;
    }
    if (_currentFrame + 1 < static_cast<int>(_frames.size())) {
        ++_currentFrame;
        showFrame();
        _nextFrameTime = Game::time + FRAME_LENGTH;
    } else {
        destroy();
    }
}

void Bloodsplat::create(ViewClass) {
    static FrameCache cache;
    build(framesOf(cache, FRAMES));
}

// Clamping keeps the index inside TINTS: -1 becomes 0 and 7 becomes 3.
Gemsplat::Gemsplat(int x, int y, int damageLevel)
    : Splat(x, y, SCALE), _damageLevel(std::clamp(damageLevel, 0, HIGHEST_DAMAGE_LEVEL)) {}

void Gemsplat::create(ViewClass) {
    static FrameCache cache;
    build(framesOf(cache, FRAMES));
    // Must follow `build`, which makes the image.
    image()->setColor(TINTS[_damageLevel]);
}

}  // namespace game
