/*
 * Gives a developer keys that change a running match, and draws the areas in which things can be
 * hit. `init` registers the keys; each press goes through `keyPressed` to `act`, which calls the
 * town, the hero or the sound groups. `update` rebuilds the drawing from nothing on every call,
 * going through `drawOverlay` and `drawEntity` to `addBox`. Both paths share one `State`, which
 * `init` fills and `reset` empties, so `init` with a game has to come before boxes can appear.
 */
#include "game/debug/Debugger.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/display/Image.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/Weapon.h"
#include "game/model/EnemyTypes.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameModel.h"
#include "game/projectiles/Bullet.h"
#include "game/projectiles/ThrownBullet.h"
#include "game/services/Steamworks.h"
#include "game/town/Building.h"
#include "game/town/CoinPowerup.h"
#include "game/town/EndlessPit.h"
#include "game/town/Ground.h"
#include "game/town/TownManager.h"
#include "game/town/Townsfolk.h"
#include "game/town/TreasureChest.h"
#include "game/units/BaseUnit.h"
#include "game/units/bosses/BombExplosion.h"
#include "game/units/followers/VoodooTotem.h"
#include "game/units/hero/Player.h"
#include "game/units/townsfolk/TownDrunkPukePuddle.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/input/KeyManager.h"
#include "hearth/ui/SpriteUtils.h"

namespace game {

namespace {

constexpr int KEY_TAB = 9;
constexpr int KEY_A = 65, KEY_B = 66, KEY_D = 68, KEY_E = 69, KEY_G = 71, KEY_H = 72, KEY_I = 73, KEY_M = 77,
              KEY_N = 78, KEY_O = 79, KEY_S = 83, KEY_T = 84, KEY_U = 85, KEY_V = 86, KEY_W = 87;

constexpr int GOBLIN_CROWD = 30;
constexpr int GOBLIN_LANE = 0;  // along the top of the town
constexpr double GOLD_GIFT = 10000;
constexpr int COIN_DROP = 150;
constexpr double COIN_DROP_IN = 3;      // units in from the town's right edge
constexpr double COIN_DROP_WIDTH = 5;   // units either side of the drop's centre
constexpr double COIN_DROP_HEIGHT = 2;  // units above and below the town's top edge
constexpr double NOTES_GIFT = 99;
constexpr double PARTY_HIT = 1;

constexpr double BOX_SIDE = 5;     // hit sizes
constexpr double RING_RADIUS = 5;  // hit sizes
constexpr double RING_ALPHA = 0.25;
constexpr std::uint32_t BOX_COLOR = 0xFFFFFF;
constexpr std::uint32_t WEAPON_TINT = 0xFF0000;

/// The follower that each key brings with Shift held.
const std::map<int, std::string>& shiftFollowers() {
    // G is absent because `act` handles it before it looks at Shift; an entry for it would have no
    // effect.
    static const std::map<int, std::string> followers = {
        {KEY_A, FollowerTypes::ARCHER},     {KEY_B, FollowerTypes::BRAWLER},     {KEY_D, FollowerTypes::DWARF},
        {KEY_E, FollowerTypes::ENGINEER},   {KEY_H, FollowerTypes::HEALER},      {KEY_I, FollowerTypes::NINJA},
        {KEY_M, FollowerTypes::VUZE_DARIV}, {KEY_N, FollowerTypes::NECROMANCER}, {KEY_O, FollowerTypes::SQUIDSWORTH},
        {KEY_S, FollowerTypes::DREAD_BACK}, {KEY_T, FollowerTypes::TANK},        {KEY_V, FollowerTypes::VOODOO},
        {KEY_W, FollowerTypes::WIZARD},
    };
    return followers;
}

// What the debugger holds between calls. `owner` is the object the key callbacks are registered
// under, `overlay` contains `boxes`, and the two textures are shared by all images drawn. `game`
// is a plain pointer that does not keep the match alive.
struct State {
    std::shared_ptr<engine::Object> owner;
    Game* game = nullptr;
    std::shared_ptr<engine::Sprite> overlay;
    std::shared_ptr<engine::Sprite> boxes;
    std::shared_ptr<engine::Texture> box;
    std::shared_ptr<engine::Texture> ring;
};

// Built on first use, so it does not depend on the order in which other static objects are set up.
State& state() {
    static State instance;
    return instance;
}

// Throws instead of returning null, so a key's code can use the hero directly; `keyPressed` is
// where failures are logged.
Player& hero() {
    RiffwardenGame* match = RiffwardenGame::current();
    if (match == nullptr || !match->player) {
        throw engine::Error("[Debugger] This key needs a running match");
    }
    return *match->player;
}

void makeTextures() {
    State& s = state();
    // With a hit size of 8 the side and the radius are both 40. `addBox` stretches each image to
    // its area, so these sizes affect how sharp a shape looks and not how large it is.
    const int side = engine::toInt32(BOX_SIDE * hearth::DeviceUtils::hitSize());
    const int radius = engine::toInt32(RING_RADIUS * hearth::DeviceUtils::hitSize());
    s.box = engine::Texture::fromBitmap(hearth::SpriteUtils::getRect(BOX_COLOR, side, side, 1, true));
    s.ring = engine::Texture::fromBitmap(hearth::SpriteUtils::getCircle(BOX_COLOR, RING_ALPHA, radius, true));
}

/// The kinds that can be struck, and so have their boxes drawn.
bool isStruck(const Entity& entity) {
    // The casts also accept subclasses. A new kind of entity that derives from none of these gets
    // no box until it is added here.
    return dynamic_cast<const BaseUnit*>(&entity) != nullptr || dynamic_cast<const Bullet*>(&entity) != nullptr ||
           dynamic_cast<const ThrownBullet*>(&entity) != nullptr ||
           dynamic_cast<const BombExplosion*>(&entity) != nullptr ||
           dynamic_cast<const Building*>(&entity) != nullptr ||
           dynamic_cast<const TownDrunkPukePuddle*>(&entity) != nullptr ||
           dynamic_cast<const VoodooTotem*>(&entity) != nullptr ||
           dynamic_cast<const TreasureChest*>(&entity) != nullptr ||
           dynamic_cast<const CoinPowerup*>(&entity) != nullptr || dynamic_cast<const Lake*>(&entity) != nullptr ||
           dynamic_cast<const EndlessPit*>(&entity) != nullptr;
}

}  // namespace

// `init` registers exactly these codes, so a key newly handled in `act` must be listed here too,
// or its code never runs.
const std::vector<int>& Debugger::keyCodes() {
    static const std::vector<int> codes = {KEY_TAB, KEY_A, KEY_B, KEY_D, KEY_E, KEY_G, KEY_H, KEY_I,
                                           KEY_M,   KEY_N, KEY_O, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W};
    return codes;
}

void Debugger::init(Game* game) {
    State& s = state();
    if (!s.owner) {
        s.owner = engine::make<engine::Object>();
    }
    for (int code : keyCodes()) {
        hearth::KeyManager::addCallback(s.owner.get(), &Debugger::keyPressed, code);
    }
    // Without a game only the keys are registered; overlay and textures wait for a call that
    // brings one.
    if (game == nullptr) {
        return;
    }
    s.game = game;
    // The overlay is made once and reused by later calls, which only attach it to the new game's
    // parent.
    if (!s.overlay) {
        s.overlay = engine::make<engine::Sprite>();
        s.overlay->setName("debugOverlay");
        s.overlay->setTouchable(false);
        s.boxes = engine::make<engine::Sprite>();
        s.overlay->addChild(s.boxes);
    }
    if (game->parent() != nullptr) {
        // It becomes a sibling of the game and not part of its world, which is why `addBox` has to
        // convert coordinates.
        game->parent()->addChild(s.overlay);
    }
    makeTextures();
}

// A key pressed at the wrong moment, such as one that needs a match, ends as a log line and does
// not throw into the key manager.
void Debugger::keyPressed(int keyCode) {
    try {
        act(keyCode, hearth::KeyManager::isKeyDown(SHIFT));
    } catch (const std::exception& error) {
        engine::log("[Debugger] Key {} failed: {}", keyCode, error.what());
    }
}

// The order of the tests decides what a key means. Tab and G work the same with or without Shift;
// after them Shift takes every key, so Shift with H brings a healer and does not hurt the party.
void Debugger::act(int keyCode, bool shift) {
    if (keyCode == KEY_TAB) {
        // The store's overlay; a build without the store's client only logs that it has none.
        Steamworks::showOverlay();
        return;
    }
    if (keyCode == KEY_G) {
        GameModel::setGold(GameModel::gold() + GOLD_GIFT);
        // The gold itself is granted outside a match too; only the shower of coins needs one.
        if (Game::game != nullptr) {
            dropGold();
        }
        return;
    }
    if (shift) {
        const auto follower = shiftFollowers().find(keyCode);
        if (follower != shiftFollowers().end()) {
            TownManager::addFollower(follower->second);
        }
        return;
    }
    switch (keyCode) {
        case KEY_A:
            for (int i = 0; i < GOBLIN_CROWD; ++i) {
                TownManager::positionEnemyByLane(*TownManager::addEnemy(EnemyTypes::GOBLIN0), GOBLIN_LANE);
            }
            break;
        case KEY_B:
            showBoundingBoxes = !showBoundingBoxes;
            break;
        case KEY_H: {
            if (!TownManager::followers) {
                throw engine::Error("[Debugger] The party needs a running match");
            }
            // A copy, because a hit may take a follower out of the live list, which would upset a
            // walk over it. The copy's pointers also keep the followers in memory until the loop
            // ends.
            const EntityList party = *TownManager::followers;
            for (auto follower = party.rbegin(); follower != party.rend(); ++follower) {
                if (auto* unit = dynamic_cast<BaseUnit*>(follower->get())) {
                    unit->hitUnit(PARTY_HIT);
                }
            }
            break;
        }
        case KEY_I:
            Player::setIsInvincible(!Player::isInvincible());
            break;
        case KEY_M:
            toggleMutes();
            break;
        case KEY_N:
            hero().noteCount = NOTES_GIFT;
            break;
        default:
            break;
    }
}

void Debugger::dropGold() {
    const double u = Game::unitSize();
    // With a unit of 40 px the centre lies 120 px in from the right edge, and coins land up to 200
    // px to either side and 80 px above or below. Some can therefore fall up to 80 px beyond that
    // edge.
    const double x = static_cast<double>(engine::toInt(TownManager::maxX() - COIN_DROP_IN * u));
    const double y = static_cast<double>(engine::toInt(TownManager::minY()));
    const double s = static_cast<double>(engine::toInt(COIN_DROP_WIDTH * u));
    const double t = static_cast<double>(engine::toInt(COIN_DROP_HEIGHT * u));
    for (int i = 0; i < COIN_DROP; ++i) {
        // Drawn into variables because C++ leaves the order in which arguments are evaluated open;
        // this way x always takes the first number.
        const double r1 = engine::random().next();
        const double r2 = engine::random().next();
        TownManager::addCoins(1, engine::toInt32(x - s + 2 * s * r1), engine::toInt32(y - t + 2 * t * r2));
    }
}

void Debugger::toggleMutes() {
    engine::SoundGroup& music = Sounds::musicGroup();
    music.setMute(!music.mute());
    Sounds::fxGroup().setMute(!music.mute());
}

void Debugger::update() {
    State& s = state();
    if (!s.boxes) {
        return;
    }
    // Emptied before the test, so that switching the boxes off also removes those of the last
    // frame.
    s.boxes->removeChildren();
    // The stored pointer is only compared here until it proves to be the running game, so a match
    // that has ended is not read through it. `drawOverlay` relies on this test.
    if (showBoundingBoxes && s.game != nullptr && s.game == Game::game) {
        drawOverlay();
    }
}

void Debugger::drawOverlay() {
    for (const auto& entity : state().game->entities()) {
        if (entity && !entity->isDestroyed() && entity->view && entity->body && entity != Ground::entity &&
            isStruck(*entity)) {
            drawEntity(*entity);
        }
    }
}

void Debugger::drawEntity(const Entity& entity) {
    const Body& body = *entity.body;
    // A body without hit areas is drawn whole instead.
    if (body.hitAreas.empty()) {
        addBox(body.x, body.y, body.width, body.height, false, false);
    }
    for (const auto& area : body.hitAreas) {
        // An area with a parent body stores an offset, any other a place in the world: x 10 under
        // a body at 300 is drawn at 310, but without a parent at 10.
        const bool child = area->parentBody != nullptr;
        addBox(area->x + (child ? body.x : 0), area->y + (child ? body.y : 0), area->width, area->height, false, false);
    }
    if (!entity.weapon) {
        return;
    }
    for (const auto& area : entity.weapon->hitAreas) {
        const Body* owner = area->entity != nullptr && area->entity->body ? area->entity->body.get() : &body;
        addBox(owner->x + area->x, owner->y + area->y, area->width, area->height, area->isRound, true);
    }
}

void Debugger::addBox(double x, double y, double width, double height, bool round, bool tinted) {
    State& s = state();
    auto image = engine::make<engine::Image>(round ? s.ring : s.box);
    image->setTouchable(false);
    // Both corners go through the world's transform, so that a box still covers its body while the camera zooms.
    engine::Point place{x, y};
    engine::Point corner{x + width, y + height};
    if (Game::worldSprite) {
        place = Game::worldSprite->localToGlobal(place);
        corner = Game::worldSprite->localToGlobal(corner);
    }
    place = s.boxes->globalToLocal(place);
    corner = s.boxes->globalToLocal(corner);
    image->setPosition(place.x, place.y);
    // The size comes from the converted corners, not from `width`: when the world is shown at
    // double size, an area 40 wide gets an image 80 wide, provided the overlay itself is not
    // scaled.
    image->setWidth(corner.x - place.x);
    image->setHeight(corner.y - place.y);
    if (tinted) {
        image->setColor(WEAPON_TINT);
    }
    s.boxes->addChild(image);
}

// Null until `init` has been given a game, and again after `reset`.
engine::DisplayObjectContainer* Debugger::boxes() {
    return state().boxes.get();
}

void Debugger::reset() {
    State& s = state();
    if (s.owner) {
        s.owner->destroy();
    }
    if (s.overlay) {
        // The parent holds the overlay too, so dropping the pointer below would not take it off
        // the screen.
        s.overlay->removeFromParent();
    }
    // Clears the owner as well, which makes the next `init` create a new one instead of using the
    // destroyed one.
    s = State{};
    enabled = false;
    showBoundingBoxes = false;
}

}  // namespace game
