/*
 * Draws two fluttering strips and a crowd of up to 55 sprites, each running its own endless loop.
 * A sprite is placed, grows, holds, shrinks and signals completed, whose handler places it anew
 * and starts it again; update only adds the jitter on top. The tweens and timers are registered
 * with the horde as their owner, so destroy can cancel them together.
 */
#include "game/modes/EndlessHorde.h"

#include <chrono>
#include <numbers>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/units/hero/Player.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
using namespace std::chrono_literals;

constexpr double STRIP_WIDTH = 0.75;  // unit sizes
constexpr double STRIP_DRAWN = 0.8;   // unit sizes
constexpr double STRIP_SHAKE = 0.03;  // of its width per frame
constexpr double STRIP_MIN = 0.9;     // of its width, and the most
constexpr double STRIP_MAX = 1.1;
constexpr double BACK_STRIP_HEIGHT = 1.2;  // of the screen's height
constexpr double BACK_STRIP_RISE = 0.2;
constexpr auto BACK_STRIP_SWING = 10000ms;
constexpr auto SLIDE_DELAY = 2000ms;
constexpr auto SLIDE_TIME = 1000ms;
constexpr double SLIDE_FROM = 1.5;  // of its width left of the screen
constexpr double HEAD_SCALE = 1.5;
constexpr double FACE_X = 0.5;  // of the strip's width, and a random share more
constexpr double FACE_X_SPREAD = 0.2;
constexpr double HEAD_SPREAD = 0.25;  // of the screen's height either side of the hero
constexpr double FACE_SHAKE = 0.02;   // unit sizes per frame
constexpr double FACE_SPIN = 0.01;    // radians per frame
constexpr double SMALL = 0.25;        // a face's scale as it comes and goes
constexpr int FIRST_START = 750;      // ms at most before a face's first cycle
constexpr int FACE_INDEX = 2;         // above both strips

double chance() {
    return engine::random().next();
}
}  // namespace

void ShakyImage::init() {
    engine::Sprite::init();
    image = engine::make<engine::Image>(_texture);
    // The pivot sits at the picture's middle so that turning and scaling leave the face where it
    // is. It is taken before the image is scaled, in the texture's own pixels.
    image->setPivot(static_cast<int>(image->width() / 2), static_cast<int>(image->height() / 2));
    image->setScale(Game::scale * (isShadow ? 1 : HEAD_SCALE));
    image->setTouchable(false);
    addChild(image);
    // At scale 0 the sprite is not seen until start gives it a size, which comes after a random
    // wait.
    setScale(0);
    setTouchable(false);
}

void ShakyImage::start(const engine::Object* owner) {
    started = true;
    // The first angle lies between -90 and 90 degrees, so no cycle begins with a face upside down.
    setRotation(-std::numbers::pi / 2 + chance() * std::numbers::pi);
    rotateAmt = chance() < 0.5 ? -FACE_SPIN : FACE_SPIN;
    shakeAmt = FACE_SHAKE * Game::unitSize();
    setScale(SMALL);
    // The callbacks share ownership of the sprite, so it lives until its tweens end or are
    // cancelled; it must itself be held by a shared_ptr for this to work. A cycle takes 250 ms to
    // grow, 750 ms held as the delay of the shrink and 250 ms to shrink, 1250 ms in all.
    auto self = std::static_pointer_cast<ShakyImage>(shared_from_this());
    engine::TweenOptions grow;
    grow.onComplete = [owner, self] {
        engine::TweenOptions shrink;
        shrink.delay = engine::Ms{LIFE_TIME};
        shrink.onComplete = [self] { self->completed.dispatch(*self); };
        engine::tweens().to(owner, engine::Ms{GROW_TIME}, {{engine::scaleOf(*self), SMALL}}, shrink);
    };
    engine::tweens().to(owner, engine::Ms{GROW_TIME}, {{engine::scaleOf(*this), 1}}, grow);
}

void ShakyImage::shake() {
    if (!started) {
        return;
    }
    // The offsets add up from frame to frame as a random walk. Nothing pulls the face back until
    // initFace places it for its next cycle.
    setX(x() + (2 * chance() - 1) * shakeAmt);
    setY(y() + (2 * chance() - 1) * shakeAmt);
    setRotation(rotation() + rotateAmt);
}

void EndlessHorde::create(ViewClass) {
    body = Body::create(this);
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    view->onBodyCreated(body);
    const double u = Game::unitSize();
    bgWidth = STRIP_WIDTH * u;
    bgShakeAmt = bgWidth * STRIP_SHAKE;
    body->setSize(STRIP_DRAWN * u, Game::height);

    bg1 = hearth::Textures::getImage("sideStrip");
    bg1->setHeight(Game::height);
    bg1->setWidth(STRIP_DRAWN * u);
    bg2 = hearth::Textures::getImage("sideStrip");
    // With the pivot on the bottom row and the vertical scale negated below, the mirrored strip
    // still reaches down from its y. It is 1.2 screens high and starts 0.2 above the top, so it
    // covers -0.2 to 1 at one end of the swing and 0 to 1.2 at the other, and the screen is filled
    // throughout.
    bg2->setPivotY(bg2->texture()->height());
    bg2->setHeight(Game::height * BACK_STRIP_HEIGHT);
    bg2->setWidth(STRIP_DRAWN * u);
    bg2->setScaleY(-bg2->scaleY());
    bg2->setY(-BACK_STRIP_RISE * Game::height);
    for (const auto& strip : {bg1, bg2}) {
        strip->setTouchable(false);
        view->sprite->addChild(strip);
    }
    engine::TweenOptions swing;
    swing.repeats = -1;
    swing.yoyo = true;
    engine::tweens().to(this, BACK_STRIP_SWING, {{engine::yOf(*bg2), 0}}, swing);

    const auto heads = hearth::Textures::getTextures("head");
    const auto clouds = hearth::Textures::getTextures("cloud");
    auto pick = [](const std::vector<std::shared_ptr<engine::Texture>>& textures) {
        return textures[static_cast<std::size_t>(engine::random().nextInt(static_cast<int>(textures.size())))];
    };
    for (int i = 0; i < HEADS + CLOUDS; ++i) {
        // The first 15 turns make faces and the other 40 make puffs. A kind without textures is
        // skipped, since pick needs at least one to choose from.
        const bool cloud = i >= HEADS;
        const auto& textures = cloud ? clouds : heads;
        if (textures.empty()) {
            continue;
        }
        auto face = engine::make<ShakyImage>(pick(textures), cloud);
        face->completed.add(this, &EndlessHorde::onFaceCompleted);
        // Inserting at a fixed index pushes the earlier sprites up, so the puffs, which come last,
        // lie beneath the faces.
        view->sprite->addChildAt(face, std::min<int>(FACE_INDEX, view->sprite->numChildren()));
        imageList.push_back(face);
        initFace(*face);
        // Cycles are equally long, so without different first waits the whole crowd would pulse in
        // step. The weak pointer keeps a waiting timer from holding on to its face.
        engine::after(this, engine::Ms{static_cast<double>(engine::random().nextInt(FIRST_START))},
                      [this, weak = std::weak_ptr<ShakyImage>(face)] {
                          if (auto shown = weak.lock()) {
                              shown->start(this);
                          }
                      });
    }
}

// On a screen 800 high with the hero's middle at 400, a face lands between 200 and 600, while a
// puff may land at any height. Without a hero the screen's middle stands in for his.
void EndlessHorde::initFace(ShakyImage& face) {
    face.setX(bgWidth * (FACE_X + chance() * FACE_X_SPREAD));
    if (face.isShadow) {
        face.setY(chance() * Game::height);
        return;
    }
    const auto* match = _game;
    const double heroY =
        match != nullptr && match->player && match->player->body ? match->player->body->midY() : Game::height / 2.0;
    face.setY(heroY - HEAD_SPREAD * Game::height + chance() * 2 * HEAD_SPREAD * Game::height);
}

void EndlessHorde::onFaceCompleted(ShakyImage& face) {
    initFace(face);
    face.start(this);
}

void EndlessHorde::transitionIn() {
    // The position is set at once and not with the tween, so the horde is already off the screen
    // during the delay.
    body->x = -SLIDE_FROM * view->sprite->width();
    engine::TweenOptions options;
    options.delay = SLIDE_DELAY;
    engine::tweens().to(this, SLIDE_TIME, {{engine::Property::of(body->x, "x"), 0}}, options);
}

void EndlessHorde::update() {
    Entity::update();
    // With a unit of 100, bgWidth is 75 and a frame changes the width by at most 2.25. A result
    // outside 67.5 to 82.5 falls back to 75, which keeps the random walk from drifting away.
    double width = bg1->width() + (2 * chance() - 1) * bgShakeAmt;
    if (width < STRIP_MIN * bgWidth || width > STRIP_MAX * bgWidth) {
        width = bgWidth;
    }
    bg1->setWidth(width);
    bg2->setWidth(width);
    for (auto it = imageList.rbegin(); it != imageList.rend(); ++it) {
        (*it)->shake();
    }
}

void EndlessHorde::destroy() {
    // The tweens and timers hold the horde as a raw pointer, so they are cancelled before it is
    // torn down; a callback that still ran could start a face on it again.
    engine::tweens().cancelOwner(this);
    engine::timers().cancelOwner(this);
    for (const auto& face : imageList) {
        face->completed.removeAll();
    }
    Entity::destroy();
}

void EndlessHorde::releaseReferences() {
    imageList.clear();
    Entity::releaseReferences();
}

}  // namespace game
