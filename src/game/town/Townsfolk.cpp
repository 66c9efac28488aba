/*
 * Runs the town's lake, forest, butcher and blacksmith: their pictures, their small animations and
 * the pickups the friends leave for the party. The lake, butcher and blacksmith each end `create`
 * by starting a drop timer and hiding their people if friends are switched off, and their `update`
 * must pass every frame on to that timer. When it fires, the shared `addPowerup` asks the place
 * for `makeDrop` and `dropPoint`, then announces the pickup and adds it to the town manager's
 * list. The forest drops nothing; it only hides itself off camera and lends its tree tops to a
 * layer of their own.
 */
#include "game/town/Townsfolk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/display/DisplayProperties.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/View.h"
#include "game/effects/EyeBlinker.h"
#include "game/model/DayTimes.h"
#include "game/model/GameModel.h"
#include "game/town/Pickups.h"
#include "game/town/PowerupTimer.h"
#include "game/town/TownManager.h"
#include "hearth/Delay.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

double r() {
    return engine::random().next();
}
/// The fish: notes it holds; the bacon heals this share of health.
constexpr int FISH_NOTES = 5;
constexpr double BACON_HEAL = 0.25;

// The lake's fish, in shares of the upper lake picture.
constexpr double FISH_X = 0.4;
constexpr double FISH_Y = 0.2;
constexpr double FISH_SWIM_X = 0.2;
constexpr double FISH_SWIM_Y = 0.3;
constexpr double FISH_MIN_MOVE = 0.1;
constexpr int FISH_PICKS = 12;
constexpr double FISH_MIN_SWIM = 2;  // s
constexpr double FISH_SECONDS_PER_U = 2;
constexpr double FISH_JUMP_CHANCE = 0.75;
constexpr double FISH_UNDERWATER_ALPHA = 0.7;
constexpr double FISH_SPEED = 0.5;
constexpr double FISH_JUMP_SPEED = 1.35;
constexpr double FISH_REST = 500;  // game ms, plus up to FISH_REST_SPREAD
constexpr double FISH_REST_SPREAD = 3000;
// The fisherman sits at this share of the lake, and drops his catch this far (in u) from where he sits.
constexpr double FISHER_AT = 0.3;
constexpr double FISH_DROP_X = -0.55;
constexpr double FISH_DROP_Y = 0.85;

// The butcher stands this far beside his pig (of its width) and above it (of his height).
constexpr double BUTCHER_X = 2.35;
constexpr double BUTCHER_Y = -0.35;
constexpr double PIG_ALPHA = 0.8;
constexpr double LOOK_GAP = 3000;  // game ms, plus up to LOOK_SPREAD
constexpr double LOOK_SPREAD = 4000;
constexpr engine::Ms PIG_FADE{500};
constexpr engine::Ms PIG_FADE_DELAY{250};
constexpr engine::Ms PIG_RETURN{2000};
constexpr double BACON_DROP_X = 1.5;  // u
constexpr double BACON_DROP_Y = 0.55;

constexpr double SMITH_SCALE = 1.2;   // of the world's
constexpr double SACK_DROP_X = 2.15;  // u
constexpr double SACK_DROP_Y = 0.3;   // of the body's height

/// A blinker that swaps a clip's piece for closed eyes, holding the clip weakly.
std::shared_ptr<EyeBlinker> blinkerFor(const std::shared_ptr<spriter::SpriterClip>& clip, std::string piece,
                                       std::string closed) {
    // The blinker's callbacks would otherwise keep the clip alive; once the clip is gone, they do
    // nothing.
    std::weak_ptr<spriter::SpriterClip> held = clip;
    return engine::make<EyeBlinker>(
        [held, piece, closed] {
            if (auto c = held.lock()) {
                c->swapPiece(piece, closed);
            }
        },
        [held, piece] {
            if (auto c = held.lock()) {
                c->unswapPiece(piece);
            }
        });
}

/// The body spans the sprite as drawn.
void sizeToSprite(Entity& entity) {
    // Measures the view at the moment of the call, so scales and children must be set before it;
    // what is added later doesn't count.
    entity.body = Body::create(&entity);
    entity.body->setSize(entity.view->width(), entity.view->height());
}

}  // namespace

// One number is both switch and interval: a delay of 0 or less means no friends and no drops.
bool Townsperson::friendsAround() {
    return GameModel::friendDropDelay > 0;
}

void Townsperson::startDrops() {
    std::weak_ptr<Entity> held = std::static_pointer_cast<Entity>(self());
    // Made even when friends are switched off, because the `update` methods use the timer without
    // a null check; `makeDrop` then returns null and nothing falls. The callback uses `this` only
    // after the weak pointer shows that the entity still lives.
    powerupTimer = std::make_shared<PowerupTimer>(
        [this, held] {
            if (held.lock()) {
                addPowerup();
            }
        },
        GameModel::friendDropDelay);
}

void Townsperson::addPowerup() {
    auto pickup = makeDrop();
    if (!pickup) {
        return;
    }
    const engine::Point at = dropPoint();
    // Placed before it is announced, so listeners of `entityCreated` find it where it belongs.
    pickup->body->position(at.x, at.y);
    std::weak_ptr<PowerupTimer> timer = powerupTimer;
    // Tells the timer that one of its pickups is gone. The timer is held weakly, as a pickup may
    // outlast the place that dropped it.
    pickup->destroyed.addOnce(this, [timer](Entity&) {
        if (auto t = timer.lock()) {
            t->decrement();
        }
    });
    entityCreated.dispatch(pickup, nullptr);
    // The list is replaced, not grown in place, as readers may be walking the old one.
    auto list = TownManager::powerupList ? std::make_shared<PowerupList>(*TownManager::powerupList)
                                         : std::make_shared<PowerupList>();
    list->push_back(pickup);
    TownManager::powerupList = list;
}

void Townsperson::destroy() {
    // There is no timer yet if the entity ends before `create` has run.
    if (powerupTimer) {
        powerupTimer->destroy();
    }
    Entity::destroy();
}

void Lake::create(ViewClass) {
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    lakeTop = hearth::Textures::getImage("town_lake_1");
    lakeBottom = hearth::Textures::getImage("town_lake_2");
    lakeTop->setScale(PICTURE_SCALE);
    lakeBottom->setScale(PICTURE_SCALE);
    // Overlaps the upper picture by one so that no gap shows between them: with an upper half 200
    // high, the lower one starts at 199.
    lakeBottom->setY(lakeTop->height() - 1);
    view->sprite->addChild(lakeTop);
    view->sprite->addChild(lakeBottom);
    view->setScale(Game::scale);
    view->sprite->setScale(Game::scale);
    // Called before the fish is added, and the fisherman goes into another layer, so the body
    // covers the water pictures alone.
    sizeToSprite(*this);

    fish = hearth::Textures::getSpriterClip("fish");
    fish->play("underwater");
    fish->stop();
    // The middle becomes the pivot, so the mirroring in `jumpFish` turns the fish on the spot
    // instead of throwing it to one side.
    fish->setPivot(engine::toInt32(fish->width() / 2), engine::toInt32(fish->height() / 2));
    fish->setPosition(FISH_X * lakeTop->width(), FISH_Y * lakeTop->height());
    fish->playback().playbackSpeed = FISH_SPEED;
    view->sprite->addChild(fish);

    fisher = hearth::Textures::getSpriterClip("fisherman");
    fisher->setScale(Game::scale);
    fisher->play("idle");
    // The fisherman is no child of the lake's sprite, so he needs his own scale here, his own
    // position in `update` and his own removal in `destroy`.
    if (_friendsLayer != nullptr) {
        _friendsLayer->addChild(fisher);
    }
    startFish();
    tweenFish();
    startDrops();
    fisher->setVisible(friendsAround());
    render();
}

void Lake::startFish() {
    fish->setAlpha(FISH_UNDERWATER_ALPHA);
    fish->playback().playbackSpeed = 1;
    fish->play("underwater");
}

// Swims to a random spot, rests and calls itself again, which goes on until `destroy`. Targets lie
// between 0.2 and 0.6 of the upper picture's width and between 0.3 and 0.45 of its height: in a
// picture of 500 by 200, x runs from 100 to 300 and y from 60 to 90.
void Lake::tweenFish() {
    const int a = engine::toInt32(FISH_SWIM_X * lakeTop->width());
    const int b = engine::toInt32(FISH_SWIM_Y * lakeTop->height());
    const double nearest = FISH_MIN_MOVE * lakeTop->width();
    // Looks for a spot at least a tenth of the width away. If all twelve picks are too near, the
    // last one is used, so the search always ends.
    for (int pick = 0; pick < FISH_PICKS; ++pick) {
        _fishTarget = {static_cast<double>(engine::toInt32(a + 2 * a * r())),
                       static_cast<double>(engine::toInt32(b + 0.5 * b * r()))};
        if (std::hypot(_fishTarget.x - fish->x(), _fishTarget.y - fish->y()) >= nearest) {
            break;
        }
    }
    const double distance = std::hypot(_fishTarget.x - fish->x(), _fishTarget.y - fish->y());
    // Two seconds per unit size, cut to whole seconds and never under two: 130 at a unit size of
    // 40 gives 6.5 and so 6 seconds.
    const double seconds = std::trunc(std::max(FISH_MIN_SWIM, distance / Game::unitSize() * FISH_SECONDS_PER_U));
    // Between 0.3 and 0.8 of the swim, so the jump falls on the way: for 6 seconds, 1800 to 4800
    // ms after the start.
    const double surfacing = seconds * 1000 * (0.3 + 0.5 * r());
    if (r() < FISH_JUMP_CHANCE) {
        hearth::Delay::call(this, &Lake::jumpFish, surfacing);
    } else {
        hearth::Delay::call(this, &Lake::startFish, surfacing);
    }
    spriter::SpriterClip* f = fish.get();
    fishTween = engine::tweens().to(
        this, engine::Ms{engine::toInt(seconds * 1000)},
        {{engine::xOf(*f), _fishTarget.x}, {engine::yOf(*f), _fishTarget.y}},
        {.ease = engine::Ease::QuadInOut,
         .onComplete = [this] { hearth::Delay::call(this, &Lake::tweenFish, FISH_REST + FISH_REST_SPREAD * r()); }});
}

void Lake::jumpFish() {
    // Faces the way it is swimming. Nothing else here sets the mirroring, so the fish keeps this
    // side until its next jump.
    fish->setScaleX(_fishTarget.x > fish->x() ? 1 : -1);
    fish->setAlpha(1);
    fish->playback().playbackSpeed = FISH_JUMP_SPEED;
    fish->play("jump");
    // Drops a listener left from a jump that never finished, so that one jump never has two of
    // them waiting.
    fish->animationComplete.removeOwner(this);
    fish->animationComplete.addOnce(this, &Lake::onJumpComplete);
}

void Lake::onJumpComplete(spriter::SpriterClip&) {
    startFish();
}

void Lake::update() {
    Entity::update();
    // Has to come before the timer's update at the end, since `dropPoint` measures from where the
    // fisherman sits.
    fisher->setPosition(body->x + FISHER_AT * body->width, body->y + FISHER_AT * body->height);
    fisher->update(Game::frameDelta);
    fish->update(Game::frameDelta);
    powerupTimer->update();
}

engine::Point Lake::dropPoint() const {
    const double u = Game::unitSize();
    return {static_cast<double>(engine::toInt32(fisher->x() + FISH_DROP_X * u)),
            static_cast<double>(engine::toInt32(fisher->y() + FISH_DROP_Y * u))};
}

std::shared_ptr<Powerup> Lake::makeDrop() const {
    return friendsAround() ? engine::make<FishPowerup>(FISH_NOTES) : nullptr;
}

void Lake::destroy() {
    // Cancelled first, as the end of the swim would queue another `tweenFish` after the delays
    // below were removed.
    engine::tweens().cancel(fishTween);
    hearth::Delay::remove(this, &Lake::jumpFish);
    hearth::Delay::remove(this, &Lake::startFish);
    hearth::Delay::remove(this, &Lake::tweenFish);
    if (fisher) {
        fisher->removeFromParent();
    }
    Townsperson::destroy();
}

void Forest::create(ViewClass) {
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    middle1 = hearth::Textures::getImage("forest_middle_1");
    middle2 = hearth::Textures::getImage("forest_middle_2");
    bottom1 = hearth::Textures::getImage("forrest_bottom_1");
    bottom2 = hearth::Textures::getImage("forrest_bottom_2");
    for (const auto& picture : {middle1, middle2, bottom1, bottom2}) {
        picture->setScale(COUNTER_SCALE);
        view->sprite->addChild(picture);
    }
    middle2->setY(middle1->height() - 1);
    bottom1->setX(middle1->width() - bottom1->width());
    // Starts 30% down the second picture and so overlaps it: with `middle1` 300 high and `middle2`
    // 200 high, it lies at 299 + 60 = 359.
    bottom1->setY(middle2->y() + 0.3 * middle2->height());
    bottom2->setPosition(bottom1->x(), bottom1->y() + bottom1->height() - 1);
    view->setScale(Game::scale);
    view->sprite->setScale(Game::scale);
    body = Body::create(this);
    // The pictures' positions are in the sprite's own measure, so the game's scale is multiplied
    // in here. The height runs down to the end of the lowest picture.
    body->setSize(middle1->width() * Game::scale, (bottom2->y() + bottom2->height()) * Game::scale);
    render();
}

// Call it once the forest stands in its final place: the tops are positioned from the body a
// single time and don't follow later moves.
void Forest::addTreeTops() {
    auto topHalf = [this](const std::shared_ptr<engine::Image>& picture, double x, double y) {
        // The upper half of the untrimmed picture: the stored rows above its middle, framed as that half.
        const auto& whole = picture->texture();
        const engine::Point margin = whole->trimOffset();
        const double half = whole->height() / 2;
        // Takes off the rows that were trimmed away above: a picture 200 high with 30 rows trimmed
        // gives 100 - 30 = 70 stored rows. The clamp covers a trim reaching past the middle, which
        // leaves none.
        const double rows = std::clamp(half - margin.y, 0.0, whole->regionHeight());
        auto crown = engine::make<engine::Image>(engine::Texture::region(
            whole, {0, 0, whole->regionWidth(), rows}, engine::Rect{-margin.x, -margin.y, whole->width(), half}));
        // The crown hangs outside the forest's sprite, so it doesn't inherit the game's scale and
        // needs both factors itself.
        crown->setScale(COUNTER_SCALE * Game::scale);
        crown->setPosition(x, y);
        if (topLayer != nullptr) {
            topLayer->addChild(crown);
        }
        return crown;
    };
    middle1Top = topHalf(middle1, body->x, body->y);
    bottom1Top = topHalf(bottom1, body->x + bottom1->x() * Game::scale, body->y + bottom1->y() * Game::scale);
}

void Forest::update() {
    Entity::update();
    view->setVisible(Camera::checkVisibility(*body));
}

void Butcher::create(ViewClass) {
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    pig = hearth::Textures::getSpriterClip("bacon");
    pig->play("idle");
    pig->setAlpha(PIG_ALPHA);
    pigBlinker = blinkerFor(pig, "bacon_head", "bacon_headblink");
    butcher = hearth::Textures::getSpriterClip("butcher");
    butcher->play("idle");
    butcher->setPosition(BUTCHER_X * pig->width(), BUTCHER_Y * butcher->height());
    butcherBlinker = blinkerFor(butcher, "butcher_head3", "butcher_headblink");
    view->sprite->addChild(pig);
    view->sprite->addChild(butcher);
    view->setScale(Game::scale);
    view->sprite->setScale(Game::scale);
    // Both figures are already in the sprite, so the body spans the pair, even if they are hidden
    // further down.
    sizeToSprite(*this);
    render();
    nextPigLook = Game::time + LOOK_GAP + LOOK_SPREAD * r();
    startDrops();
    pig->setVisible(friendsAround());
    butcher->setVisible(friendsAround());
}

void Butcher::update() {
    Entity::update();
    powerupTimer->update();
    // The flag keeps a second look from starting while one is under way, since `nextPigLook` isn't
    // moved on until the look ends.
    if (!pigLooking && Game::time > nextPigLook) {
        lookAtPig();
    }
    pig->update(Game::frameDelta);
    // Advanced off camera too: the look ends only when this clip completes, and until then
    // `pigLooking` holds back both the blinking and the next look.
    butcher->update(Game::frameDelta);
    if (!pigLooking) {
        pigBlinker->update();
        butcherBlinker->update();
    }
    view->setVisible(Camera::checkVisibility(*body));
}

void Butcher::lookAtPig() {
    pigLooking = true;
    butcher->play("look");
    engine::tweens().to(this, PIG_FADE, {{alphaOf(*pig), 0}}, {.delay = PIG_FADE_DELAY});
    butcher->animationComplete.addOnce(this, &Butcher::onLookComplete);
}

void Butcher::onLookComplete(spriter::SpriterClip&) {
    engine::tweens().to(this, PIG_RETURN, {{alphaOf(*pig), 1}});
    pigLooking = false;
    // Counted from the end of the look, so 3 to 7 seconds of game time always lie between two
    // looks.
    nextPigLook = Game::time + LOOK_GAP + LOOK_SPREAD * r();
    butcher->play("idle");
}

engine::Point Butcher::dropPoint() const {
    const double u = Game::unitSize();
    return {static_cast<double>(engine::toInt32(body->x + BACON_DROP_X * u)),
            static_cast<double>(engine::toInt32(body->y + BACON_DROP_Y * u))};
}

std::shared_ptr<Powerup> Butcher::makeDrop() const {
    return friendsAround() ? engine::make<BaconPowerup>(BACON_HEAL, true) : nullptr;
}

void Butcher::destroy() {
    // Either may be null if the butcher ends before `create` has run.
    for (const auto& blinker : {pigBlinker, butcherBlinker}) {
        if (blinker) {
            blinker->destroy();
        }
    }
    Townsperson::destroy();
}

void Blacksmith::create(ViewClass) {
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    smithy = hearth::Textures::getSpriterClip("blacksmith");
    smithy->play("idle");
    view->sprite->addChild(smithy);
    view->setScale(SMITH_SCALE * Game::scale);
    view->sprite->setScale(SMITH_SCALE * Game::scale);
    sizeToSprite(*this);
    render();
    startDrops();
    smithy->setVisible(friendsAround());
}

void Blacksmith::update() {
    Entity::update();
    smithy->update(Game::frameDelta);
    powerupTimer->update();
    view->setVisible(Camera::checkVisibility(*body));
}

// Read when a sack is made, so each sack is worth what the hour of its drop says. Any time other
// than noon, evening or night gives 50.
int Blacksmith::sackValue() {
    const std::string& time = GameModel::timeOfDay();
    if (time == DayTimes::NOON) {
        return 100;
    }
    if (time == DayTimes::EVENING) {
        return 150;
    }
    return time == DayTimes::NIGHT ? 200 : 50;
}

engine::Point Blacksmith::dropPoint() const {
    const double u = Game::unitSize();
    // Across it goes by unit size, down by the body's height: a smithy at 100, 200 that is 150
    // high, with a unit size of 40, drops its sack at 186, 245.
    return {static_cast<double>(engine::toInt32(body->x + SACK_DROP_X * u)),
            static_cast<double>(engine::toInt32(body->y + SACK_DROP_Y * body->height))};
}

std::shared_ptr<Powerup> Blacksmith::makeDrop() const {
    return friendsAround() ? engine::make<CoinSacPowerup>(sackValue()) : nullptr;
}

}  // namespace game
