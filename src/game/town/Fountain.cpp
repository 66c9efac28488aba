/*
 * Runs a fountain whose floating gem shows its damage and bursts when its health is gone. Fountain
 * owns the body and the health and tells FountainView what to show. A hit goes through Building
 * first, then the health left picks the gem's picture. Death starts a chain: a delay, a swelling
 * tween, then burst, whose pieces render moves on frame by frame. The basin and the water lie in
 * the match's bottom layer while the gem and the glow lie in the view's own sprite, so
 * updateLayout places the two pairs in different coordinates.
 */
#include "game/town/Fountain.h"

#include <string>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/RiffwardenGame.h"
#include "game/effects/BodyExploder.h"
#include "game/effects/HitFlasher.h"
#include "game/effects/Splat.h"
#include "game/model/ShopItemData.h"
#include "game/model/ShopItemType.h"
#include "game/projectiles/Bullet.h"
#include "hearth/Delay.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

constexpr double BASE_SCALE = 1.25;  // of the view's
constexpr double WATER_SCALE = 2;    // of the world's
constexpr int WATER_FRAMES = 5;
// Where the basin, the water, the gem and the glow sit, in shares of the gem's and the basin's sizes.
constexpr double BASE_DROP = 0.7;      // of the gem's height, below the body's top
constexpr double WATER_INSET = 0.165;  // of the basin's width
constexpr double WATER_DROP = 0.85;    // of the gem's height
constexpr double GEM_X = 0.37;         // of the basin's unscaled width
constexpr double GLOW_Y_GEM = 0.65;    // of the gem's height
constexpr double GLOW_Y_GLOW = 0.15;   // of the glow's height
constexpr double BOB = 0.1;            // of the gem's height
constexpr double GLOW_MIN = 0.2;
constexpr double GLOW_RANGE = 0.5;
// The gem's health shares and the burst.
constexpr double LEVEL1 = 0.8;
constexpr double LEVEL2 = 0.5;
constexpr double LEVEL3 = 0.2;
constexpr double BURST_DELAY = 250;  // game ms from the fall to the burst
constexpr double SWELL = 1.25;
constexpr engine::Ms SWELL_TIME{750};
constexpr double PIECE_SPEED = 1.5;
constexpr double SHARD_SPEED = 2;
constexpr int SHARDS = 100;
constexpr double SHAKE_SCALE = 2;
constexpr int SHAKES = 30;
constexpr int SHAKE_DELAY = 50;  // wall ms

}  // namespace

void FountainView::init() {
    View::init();
    sprite = makeSprite();
    setScale(Game::scale);
    for (int i = 1; i <= WATER_FRAMES; ++i) {
        waterTextures.push_back("WaterAnim/fountain_water" + std::to_string(i));
    }
    // The order is the damage level: index 0 is the gem in full health, index 3 the most damaged.
    for (const char* name : {"fountain_gem", "fountain_gem2", "fountain_gem3", "fountain_gem4"}) {
        damageTextures.push_back(hearth::Textures::getTexture(name));
    }
    auto* bottom = RiffwardenGame::current() ? RiffwardenGame::current()->townLayerBottom.get() : nullptr;
    base = hearth::Textures::getImage("fountain_base");
    base->setScale(BASE_SCALE * scale());
    water = hearth::Textures::getImage(waterTextures[0]);
    water->setScale(WATER_SCALE * Game::scale);
    // Outside the view's sprite these two inherit neither its place nor its scale, hence the
    // scales set above. Without a match they are not shown, but updateLayout can still measure
    // them.
    if (bottom != nullptr) {
        bottom->addChild(base);
        bottom->addChild(water);
    }
    glow = hearth::Textures::getImage("fountain_gemglow");
    gem = engine::make<engine::Image>(damageTextures[0]);
    gem->setPivot(engine::toInt32(gem->width() / 2), engine::toInt32(gem->height() / 2));
    sprite->addChild(glow);
    sprite->addChild(gem);
}

int FountainView::width() const {
    return engine::toInt32(NOMINAL_WIDTH * Game::textureScale);
}

int FountainView::height() const {
    return engine::toInt32(NOMINAL_HEIGHT * Game::textureScale);
}

// The gem sits inside the scaled sprite, so its height is multiplied by the view's scale to give
// world units; 0 until init has made the gem.
double FountainView::gemHeight() const {
    return gem ? gem->height() * scale() : 0;
}

// Does nothing until the entity has a body. The basin and water get world positions from that
// body, the gem and glow positions inside the sprite.
void FountainView::updateLayout() {
    if (!entity || !entity->body) {
        return;
    }
    const Body& at = *entity->body;
    base->setPosition(at.x, at.y + BASE_DROP * gemHeight());
    water->setPosition(base->x() + WATER_INSET * base->width(), at.y + WATER_DROP * gemHeight());
    // Dividing by the scale turns the basin's world width into sprite units: 500 wide at scale 2
    // gives 250, and the gem sits at 92.5.
    gem->setX(base->width() / scale() * GEM_X);
    gem->setY(gem->pivotY());
    glow->setX(engine::toInt32(gem->x() - glow->width() / 2));
    glow->setY(GLOW_Y_GEM * gem->height() + GLOW_Y_GLOW * glow->height());
    // The gem starts at its lowest point and heads up. With a height of 100 and its pivot at 50,
    // it floats between 40 and 50.
    floatYTop = gem->y() - BOB * gem->height();
    floatYBottom = gem->y();
    floatDown = false;
    nextWaterTime = Game::time + WATER_FRAME_TIME;
}

void FountainView::flash(bool on) {
    if (gem) {
        gem->setColor(on ? 0xFF0000 : 0xFFFFFF);
    }
}

void FountainView::render() {
    if (Game::time > nextWaterTime && !waterTextures.empty()) {
        currentWaterIndex = (currentWaterIndex + 1) % static_cast<int>(waterTextures.size());
        water->setTexture(hearth::Textures::getTexture(waterTextures[static_cast<std::size_t>(currentWaterIndex)]));
        nextWaterTime = Game::time + WATER_FRAME_TIME;
    }
    if (isExploding) {
        // Both exploders stay null while the gem is still swelling; burst makes them.
        if (gemExploder) {
            gemExploder->update();
        }
        if (shardExploder) {
            shardExploder->update();
        }
    } else if (gem) {
        // The limits are checked before the step, so the gem may pass one by a single step and
        // turns on the next frame.
        if (gem->y() > floatYBottom) {
            floatDown = false;
        } else if (gem->y() < floatYTop) {
            floatDown = true;
        }
        gem->setY(gem->y() + (floatDown ? 1 : -1) * FLOAT_SPEED * Game::frameFactor);
        const double range = floatYBottom - floatYTop;
        // The glow is faintest at the top, 0.2, and strongest at the bottom, 0.7; halfway it is
        // 0.45. The range is 0 before the first layout, which the check keeps out of the division.
        glow->setAlpha(GLOW_MIN + (range > 0 ? GLOW_RANGE * (gem->y() - floatYTop) / range : 0));
    }
    View::render();
}

void FountainView::setVisible(bool value) {
    if (sprite) {
        sprite->setVisible(value);
    }
}

// The level may fall as well as rise, so a gem whose health is restored gets its better picture
// back.
void FountainView::setDamageLevel(int level) {
    level = std::clamp(level, 0, static_cast<int>(damageTextures.size()) - 1);
    if (level == _damageLevel) {
        return;
    }
    _damageLevel = level;
    gem->setTexture(damageTextures[static_cast<std::size_t>(level)]);
}

// Works once; isExploding also stops the bobbing in render, so only the tween changes the gem from
// here. The property closures hold the gem by a bare pointer, so it must outlive the tween.
void FountainView::explode() {
    if (isExploding) {
        return;
    }
    isExploding = true;
    engine::tweens().to(this, SWELL_TIME,
                        {{engine::Property{gem.get(), "scaleX", [g = gem.get()] { return g->scaleX(); },
                                           [g = gem.get()](double v) { g->setScaleX(v); }},
                          SWELL},
                         {engine::Property{gem.get(), "scaleY", [g = gem.get()] { return g->scaleY(); },
                                           [g = gem.get()](double v) { g->setScaleY(v); }},
                          SWELL}},
                        {.ease = engine::Ease::QuartIn,
                         .onComplete = [this] { hearth::Delay::call(this, &FountainView::burst, 1, true); }});
}

void FountainView::burst() {
    // The gem is hidden, not dropped, since its scale, place and size are still read below.
    gem->setVisible(false);
    explodeLayer = engine::make<engine::Sprite>();
    sprite->addChild(explodeLayer);
    BodyExploder::Pieces pieces;
    for (const auto& texture : hearth::Textures::getTextures("fountain_gem_piece")) {
        auto piece = engine::make<engine::Image>(texture);
        explodeLayer->addChild(piece);
        pieces.push_back(piece);
    }
    gemExploder = engine::make<BodyExploder>();
    gemExploder->explode(pieces, PIECE_SPEED, false);
    // Measured before the layer is scaled and before the shards go in, so the pieces alone decide
    // the middle.
    explodeLayer->setPivot(engine::toInt32(explodeLayer->width() / 2), engine::toInt32(explodeLayer->height() / 2));
    // Taking over the gem's swollen scale makes the pieces start at the size the gem had reached.
    explodeLayer->setScaleX(gem->scaleX());
    explodeLayer->setScaleY(gem->scaleY());
    explodeLayer->setPosition(gem->x(), gem->y());
    const auto shardTextures = hearth::Textures::getTextures("fountain_gem_shard");
    BodyExploder::Pieces shards;
    // Without shard pictures the loop is skipped, so nextInt is never asked to choose from
    // nothing.
    for (int i = 0; i < SHARDS && !shardTextures.empty(); ++i) {
        auto shard = engine::make<engine::Image>(
            shardTextures[static_cast<std::size_t>(engine::random().nextInt(static_cast<int>(shardTextures.size())))]);
        shard->setPosition(engine::toInt32(gem->width() / 2), engine::toInt32(gem->height() / 2));
        // Index 0 puts each shard beneath the gem's pieces.
        explodeLayer->addChildAt(shard, 0);
        shards.push_back(shard);
    }
    shardExploder = engine::make<BodyExploder>();
    shardExploder->explode(shards, SHARD_SPEED, true);
    if (auto* match = RiffwardenGame::current()) {
        match->shake(SHAKE_SCALE, SHAKES, SHAKE_DELAY);
    }
}

// The basin and water are outside the sprite and must be removed by hand. The exploders exist only
// if the gem has burst, and a waiting burst is cancelled before the view goes.
void FountainView::destroy() {
    for (const auto& image : {base, water}) {
        if (image) {
            image->removeFromParent();
        }
    }
    if (gemExploder) {
        gemExploder->destroy();
    }
    if (shardExploder) {
        shardExploder->destroy();
    }
    hearth::Delay::remove(this, &FountainView::burst);
    View::destroy();
}

// The view comes before the body, which takes its size from it, and the health before the
// listeners that hang on its death signal.
void Fountain::create(ViewClass) {
    fountainView = engine::make<FountainView>(this);
    view = fountainView;
    body = Body::create(this);
    body->setSize(fountainView->width() * fountainView->scale(), fountainView->height() * fountainView->scale());
    const int hits = static_cast<int>(engine::toInt(ShopItemData::getItemValue(ShopItemType::TOWN_HEALTH)));
    health = std::make_shared<Health>(this, hits);
    health->died.add(static_cast<Building*>(this), &Building::onBuildingDestroyed);
    health->died.addOnce(this, &Fountain::onDied);
    hitFlasher = engine::make<HitFlasher>(nullptr, [view = fountainView.get()](bool on) { view->flash(on); });
}

// Building takes the damage first, so the level is read from the health that is left and the splat
// gets the new level. A bullet leaves its splat even when the hit was not taken; a hit without a
// bullet leaves none.
bool Fountain::hit(double value, Entity* attacker, Bullet* bullet) {
    const bool taken = Building::hit(value, attacker, bullet);
    if (health) {
        fountainView->setDamageLevel(damageLevelFor(health->percentFull()));
    }
    if (bullet != nullptr && bullet->body && Game::game != nullptr) {
        Game::game->addEntity(
            engine::make<Gemsplat>(bullet->body->midX(), bullet->body->midY(), fountainView->damageLevel()),
            Game::game->projectileLayer());
    }
    return taken;
}

bool Fountain::isDead() const {
    return Entity::isDead();
}

// The basin and water do not follow the body by themselves, so the layout is redone, which also
// sets the gem back to its lowest point. Needs create to have run.
void Fountain::setY(double y) {
    body->y = y;
    fountainView->updateLayout();
}

// A share equal to a limit counts as the worse level: of 50 health, 41 left gives 0, 40 gives 1,
// 25 gives 2 and 10 gives 3.
int Fountain::damageLevelFor(double percentFull) {
    if (percentFull > LEVEL1) {
        return 0;
    }
    if (percentFull > LEVEL2) {
        return 1;
    }
    return percentFull > LEVEL3 ? 2 : 3;
}

void Fountain::onDied(Entity*) {
    if (_hasDied) {
        return;
    }
    _hasDied = true;
    if (Camera::instance != nullptr) {
        Camera::instance->target = std::static_pointer_cast<Entity>(self());
    }
    // The delay only leads to the swelling; the pieces fly once the swell's own 750 ms are over as
    // well.
    hearth::Delay::call(this, &Fountain::explode, BURST_DELAY, true);
}

void Fountain::explode() {
    fountainView->explode();
}

}  // namespace game
