#include "game/town/EndlessPit.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/town/EndlessChunkTypes.h"
#include "game/units/BaseUnit.h"
#include "game/units/enemies/Imp.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/PerformanceProfile.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
// The bubbles' sizes: a base and a random share more.
constexpr double BUBBLE_SCALE = 1.15;
constexpr double BUBBLE1_SCALE = 1;
constexpr double BUBBLE_SPREAD = 0.35;
// The platform sits a little above the pit's middle and bobs a tenth of its height either way.
constexpr double PLATFORM_RISE = 0.35;     // of its height above the middle
constexpr double PLATFORM_BOB = 0.1;       // of its height
constexpr double PLATFORM_SPEED = 0.0025;  // of its height per frame factor
// Where an enemy stands on the platform, in shares of its own body and the pit's.
constexpr double IMP_X = 0.6;
constexpr double IMP_Y = 1.1;
constexpr double GOBLIN_X = 0.45;
constexpr double GOBLIN_Y = 0.75;

}  // namespace

void EndlessPit::create(ViewClass) {
    const PitShape& shape = PitTypes::shape(type);
    body = Body::create(this);
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    view->onBodyCreated(body);
    pitImage = hearth::Textures::getImage(shape.texture);
    view->sprite->addChild(pitImage);
    const double scale = Game::scale * shape.scale;
    view->setScale(scale);
    marginAcross = engine::toInt32(pitImage->width() * shape.marginAcross);
    marginDown = engine::toInt32(pitImage->height() * shape.marginDown);
    // The body's corner is the sprite's origin, so the picture is shifted out by its rim.
    pitImage->setPosition(-marginAcross, -marginDown);
    body->setSize((pitImage->width() - 2 * marginAcross) * scale, (pitImage->height() - 2 * marginDown) * scale);
    if (hearth::DeviceUtils::performanceProfile() >= hearth::PerformanceProfile::MEDIUM) {
        auto& random = engine::random();
        const double first = BUBBLE_SCALE + random.next() * BUBBLE_SPREAD;
        const double second = BUBBLE1_SCALE + random.next() * BUBBLE_SPREAD;
        const auto frames = hearth::Textures::getTextures("lavaBubble0");
        const int inset = frames.empty() ? 0 : engine::toInt32(frames.front()->width() / 2);
        bubbles = makeBubbles("lavaBubble0", first, inset);
        bubbles1 = makeBubbles("lavaBubble1", second, inset);
    }
    view->render();
}

std::shared_ptr<ImageClip> EndlessPit::makeBubbles(const std::string& prefix, double scale, int inset) {
    auto clip = engine::make<ImageClip>(hearth::Textures::getTextures(prefix), BUBBLE_FPS);
    clip->setScale(scale);
    auto& random = engine::random();
    const double w = pitImage->width();
    const double h = pitImage->height();
    clip->setPosition(pitImage->x() + inset + (w - clip->clipWidth() - 3 * inset) * random.next(),
                      pitImage->y() + inset + (h - clip->clipHeight() - 2 * inset) * random.next());
    view->sprite->addChild(clip);
    return clip;
}

void EndlessPit::addEnemy(const std::shared_ptr<BaseUnit>& unit) {
    platformImage = hearth::Textures::getImage("pitPlatform");
    platformImage->setPosition(pitImage->x() + engine::toInt32((pitImage->width() - platformImage->width()) / 2),
                               pitImage->y() + pitImage->height() * 0.5 - platformImage->height() * PLATFORM_RISE);
    view->sprite->addChild(platformImage);
    enemy = unit;
    if (enemy && enemy->body) {
        Body& own = *enemy->body;
        const bool imp = dynamic_cast<Imp*>(enemy.get()) != nullptr;
        own.x = body->x + body->width * 0.5 - own.width * (imp ? IMP_X : GOBLIN_X);
        own.y = body->y + body->height * 0.5 - own.height * (imp ? IMP_Y : GOBLIN_Y);
    }
    const double y = platformImage->y();
    const double bob = platformImage->height() * PLATFORM_BOB;
    minPlatformY = y - bob;
    maxPlatformY = y + bob;
    platformDir = -1;
    platformVy = platformImage->height() * PLATFORM_SPEED;
}

void EndlessPit::update() {
    Entity::update();
    for (const auto& clip : {bubbles, bubbles1}) {
        if (clip) {
            clip->update(Game::frameDelta);
        }
    }
    if (!platformImage) {
        return;
    }
    const double step = platformVy * Game::frameFactor * platformDir;
    platformImage->setY(platformImage->y() + step);
    // A fallen enemy still rides the platform until it is gone.
    if (enemy && enemy->body) {
        enemy->body->y += step * view->scale();
    }
    if (platformDir < 0 && platformImage->y() < minPlatformY) {
        platformDir = 1;
    } else if (platformDir > 0 && platformImage->y() > maxPlatformY) {
        platformDir = -1;
    }
}

void EndlessPit::releaseReferences() {
    enemy.reset();
    Entity::releaseReferences();
}

}  // namespace game
