/*
 * Gives the simple pickups their picture and their reward. PicturePowerup builds the shared look
 * on top of the base's body and physics, and the subclasses supply the picture's name, scale and
 * pivot. The base's update decides when the hero has a pickup and calls apply, which does nothing
 * without a player. The note alone has motion of its own, a hop made of two chained tweens.
 */
#include "game/town/Pickups.h"

#include <numbers>
#include <string>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/display/DisplayProperties.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/Sounds.h"
#include "game/core/View.h"
#include "game/model/Colors.h"
#include "game/model/FollowerTypes.h"
#include "game/model/UnitProps.h"
#include "game/town/TownManager.h"
#include "game/units/hero/Player.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

constexpr double HOP_HEIGHT = 0.35;  // of the note's height
constexpr engine::Ms HOP_UP{200};
constexpr engine::Ms HOP_DOWN{300};
constexpr double FISH_TURN = 0.25 * std::numbers::pi;  // at most, anticlockwise
constexpr engine::Ms SECOND_BITE{500};

/// Over the hero's head, where the gifts of the townsfolk float their worth.
void floatOverHero(const Player& hero, const std::string& text, std::uint32_t color) {
    TownManager::floatText(hero.body->midX(), engine::toInt32(hero.body->y), text, color);
}

/// Meat stacks are made of bacon and take no healing from it.
bool eatsBacon(const BaseUnit& unit) {
    // A unit without props counts as an eater.
    return !(unit.props && unit.props->type == FollowerTypes::VUZE_DARIV);
}

}  // namespace

void PicturePowerup::create(ViewClass viewClass) {
    Powerup::create(viewClass);
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    image = hearth::Textures::getImage(pictureName());
    // The fish needs this pivot to turn about its middle rather than its corner.
    if (centred()) {
        image->setPivot(engine::toInt32(image->width() / 2), engine::toInt32(image->height() / 2));
    }
    view->sprite->addChild(image);
    view->setScale(Game::scale * pictureScale());
}

void NotePowerup::update() {
    Powerup::update();
    // The base's update may have just applied and destroyed the note, so completion is tested
    // after it; otherwise a new hop could start on a finished pickup.
    if (_isComplete || isCollected || Game::time <= jumpTime) {
        return;
    }
    // Counts on from the planned time and not from now, so a late frame does not shift the later
    // hops.
    jumpTime += HOP_INTERVAL;
    hop();
}

void NotePowerup::hop() {
    engine::Image* picture = image.get();
    engine::tweens().cancel(_hopTween);
    // Only the picture moves, not the body, so a hop leaves the distance to the hero unchanged.
    // The fall stores its id in the same field, so one cancel stops whichever half is running.
    _hopTween = engine::tweens().to(this, HOP_UP, {{engine::yOf(*picture), -HOP_HEIGHT * picture->height()}},
                                    {.ease = engine::Ease::QuartOut, .onComplete = [this, picture] {
                                         _hopTween = engine::tweens().to(this, HOP_DOWN, {{engine::yOf(*picture), 0}},
                                                                         {.ease = engine::Ease::BounceOut});
                                     }});
}

void NotePowerup::apply() {
    if (!player) {
        return;
    }
    player->noteCount += value;
    TownManager::floatText(body->midX(), body->midY(), "+" + std::to_string(value), Colors::NOTE_BLUE);
}

void NotePowerup::destroy() {
    Powerup::destroy();
    // The hop lands at once, with no fall to follow it.
    if (image) {
        image->setY(0);
    }
    engine::tweens().cancel(_hopTween);
}

void FishPowerup::create(ViewClass viewClass) {
    PicturePowerup::create(viewClass);
    // The angle is drawn once per fish, between 0 and 45 degrees: a draw of 0.5 turns it by 22.5.
    image->setRotation(-FISH_TURN * engine::random().next());
}

void FishPowerup::apply() {
    if (!player) {
        return;
    }
    player->noteCount += value;
    floatOverHero(*player, "+" + std::to_string(value), Colors::NOTE_BLUE);
    Sounds::play(Sounds::FX_BITE);
}

void BaconPowerup::apply() {
    if (!player) {
        return;
    }
    // The hero comes first and is fed whatever his props; empty follower slots are passed over.
    std::vector<std::shared_ptr<BaseUnit>> fed{std::static_pointer_cast<BaseUnit>(player)};
    for (const auto& follower : player->followers) {
        if (follower && eatsBacon(*follower)) {
            fed.push_back(follower);
        }
    }
    for (const auto& unit : fed) {
        if (unit->health) {
            usePercentage ? unit->health->healPercent(value) : unit->health->heal(value);
        }
    }
    // Adding 0.5 rounds the percentage to the nearest whole, so 0.29, whose product falls just
    // short of 29, still shows 29%. A plain amount is cut instead: 12.7 shows 12.
    const std::string amount = usePercentage ? std::to_string(engine::toInt32(value * 100 + 0.5)) + "%"
                                             : std::to_string(engine::toInt32(value));
    floatOverHero(*player, "+" + amount, Colors::FLOATY_GREEN);
    Sounds::play(Sounds::FX_BITE);
    Sounds::play(Sounds::FX_BITE, 1, SECOND_BITE);
}

void CoinSacPowerup::apply() {
    if (!player) {
        return;
    }
    player->addGold(value);
    Sounds::play(Sounds::STORE_UPGRADE_COINS);
}

}  // namespace game
