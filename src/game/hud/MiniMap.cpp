/*
 * Keeps one marker picture for each enemy or chest on the strip and moves it every frame to match
 * its entity's place in the field. `init` lays out the panel and the map's rectangle, `start`
 * reads the field's x range and listens to the fountain, and `update` then adds, drops and places
 * markers. `_dataByEntity` and `_activeEnemies` hold the same entities and must change together.
 * Hits on the fountain arrive by signal in `onFountainHit`, which lights the alert that `update`
 * later fades.
 */
#include "game/hud/MiniMap.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/display/touch/Touch.h"
#include "engine/display/touch/TouchEvent.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/ObjectPool.h"
#include "game/effects/HitFlasher.h"
#include "game/hud/HudTweens.h"
#include "game/hud/MiniMapHealthBar.h"
#include "game/model/UnitProps.h"
#include "game/town/Fountain.h"
#include "game/town/TownBuildings.h"
#include "game/town/TownManager.h"
#include "game/town/TreasureChest.h"
#include "game/units/BaseUnit.h"
#include "game/units/hero/Player.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

// In panel heights (h), or in the panel's height on screen (v), or its width (w).
constexpr double PANEL_Y = -0.25;
constexpr double ON_SCREEN = 0.75;
constexpr double ALERT_HEIGHT = 0.45;
constexpr double ALERT_X = -0.35;  // its widths
constexpr double ALERT_Y = 0.1;
constexpr double BAR_WIDTH = 0.04;
constexpr double BAR_HEIGHT = 0.7;
constexpr double BAR_X = 0.09;
constexpr double BAR_Y = 0.075;
constexpr double FOUNTAIN_HEIGHT = 0.7;
constexpr double FOUNTAIN_X = 0.13;
constexpr double MAP_TOP = -0.1;
constexpr double MAP_RIGHT = 0.9;
constexpr double MAP_HEIGHT = 0.8;
constexpr double HERO_MARKER = 0.25;
constexpr double MARKER = 0.22;
constexpr double BIG_MARKER = 0.3;
// The fountain's picture cracks below these shares of its hits.
constexpr double BADLY_HURT = 0.35;
constexpr double HURT = 0.7;

// The type in the unit's props wins; the unit's own type counts only when it has no props. The
// answer picks both the marker's texture and its size.
bool isDangerousKind(const BaseUnit& unit) {
    const std::string& kind = unit.props ? unit.props->type : unit.type;
    return kind == "kamikaze" || kind == "varo" || kind == "beholder";
}

}  // namespace

MiniMap::MiniMap(int width) : AbstractScoreboard(width) {}

void MiniMap::init() {
    AbstractScoreboard::init();
    setName("miniMap");
    buildPanel();
    const double w = _bg->width();
    const double h = _bg->height();
    _bg->setY(PANEL_Y * h);
    // A quarter of the panel lies above the top edge, so what is laid out by `v` fits the part
    // that shows: a panel 200 high sits at -50 and leaves 150.
    const double v = engine::toInt(ON_SCREEN * h);

    _alert = hearth::Textures::getImage("hud/minimap-alert");
    _alert->setHeight(ALERT_HEIGHT * v);
    // Copying the scale that `setHeight` gave to the other axis keeps the picture's proportions;
    // the fountain and the markers are sized the same way.
    _alert->setScaleX(_alert->scaleY());
    _alert->setPosition(ALERT_X * _alert->width(), ALERT_Y * v);
    _alert->setAlpha(0);

    _healthbar = engine::make<MiniMapHealthBar>(engine::toInt(BAR_WIDTH * w), engine::toInt(BAR_HEIGHT * v));
    _healthbar->setPosition(BAR_X * w, BAR_Y * v);

    _fountain = hearth::Textures::getImage("hud/fountain-1");
    _fountain->setHeight(FOUNTAIN_HEIGHT * v);
    _fountain->setScaleX(_fountain->scaleY());
    _fountain->setPosition(FOUNTAIN_X * w, (v - _fountain->height()) * 0.25);

    const double left = engine::toInt(_fountain->x() + _fountain->width());
    // The strip begins where the fountain's picture ends, so the fountain must be sized and placed
    // before this. With a panel 1000 wide and the picture ending at 230, the strip is 900 - 230 =
    // 670 wide.
    _mapBounds = {left, MAP_TOP * v, MAP_RIGHT * w - left, MAP_HEIGHT * v};

    _hero = hearth::Textures::getImage("hud/map-davu");
    _units = engine::make<engine::Sprite>();
    for (const auto& part :
         std::initializer_list<std::shared_ptr<engine::DisplayObject>>{_alert, _healthbar, _fountain, _hero, _units}) {
        part->setTouchable(false);
        _layer->addChild(part);
    }
    _markerTexture = hearth::Textures::getTexture("hud/map-enemy");
    _bossTexture = hearth::Textures::getTexture("hud/map-boss");
    _importantTexture = hearth::Textures::getTexture("hud/map-kamikaze");
    _treasureTexture = hearth::Textures::getTexture("inGame/coin2-3");
    _hitFlasher = engine::make<HitFlasher>(_fountain);
    _alertFlasher = engine::make<HitFlasher>(_alert);
    setTouchable(false);
    // Tested once here, so the skip must be set before `init` for the icon to take touches. The
    // handler tests it again, as it may have been cleared since.
    if (developerSkip) {
        setTouchable(true);
        _fountain->setTouchable(true);
        _fountain->touched.add(this, &MiniMap::onFountainTouched);
    }
}

void MiniMap::onFountainTouched(engine::TouchEvent& event) {
    // A tap that begins on the icon and ends on it.
    const engine::Touch* ended = event.getTouch(_fountain.get(), engine::TouchPhase::Ended);
    if (ended != nullptr && developerSkip && _fountain->getBounds(nullptr).contains({ended->globalX, ended->globalY})) {
        developerSkip();
    }
}

void MiniMap::destroy() {
    // The map holds the fountain weakly, so it may be gone by now; if it lives, its signals must
    // not go on calling this map.
    if (const auto fountain = _townFountain.lock(); fountain && fountain->health) {
        fountain->health->hurt.removeOwner(this);
        fountain->health->died.removeOwner(this);
    }
    _townFountain.reset();
    _fountain->touched.removeOwner(this);
    _hitFlasher->destroy();
    _alertFlasher->destroy();
    for (const auto& [entity, data] : _dataByEntity) {
        ObjectPool::disposeObject(data.image);
    }
    _dataByEntity.clear();
    _activeEnemies.clear();
    removeChildren();
    AbstractScoreboard::destroy();
}

void MiniMap::start() {
    _minX = engine::toInt(TownManager::innerBounds.x);
    _maxX = engine::toInt(TownManager::innerBounds.x + TownManager::innerBounds.width);
    const auto fountain = TownManager::buildings ? TownManager::buildings->townCenter : nullptr;
    _townFountain = fountain;
    if (fountain && fountain->health) {
        // Both signals lead to one handler, so the blow that ends the fountain updates the bar and
        // picture too.
        fountain->health->hurt.add(this, &MiniMap::onFountainHit);
        fountain->health->died.add(this, &MiniMap::onFountainHit);
    }
}

void MiniMap::onFountainHit(Entity* fountain) {
    // Every hit restarts the hold, so the alert stays lit while hits come less than `ALERT_HOLD`
    // apart.
    _lastFountainHit = Game::time;
    _alert->setAlpha(1);
    _hitFlasher->flash();
    _alertFlasher->flash();
    // Without a fountain or its health the alert has still lit; only the bar and the picture stay
    // as they were.
    if (fountain == nullptr || !fountain->health) {
        return;
    }
    // The worse state is tested first, since hits below 35% are also below 70%. Of 1000 hits, 340
    // left shows the third picture and 600 the second, while exactly 700 changes nothing.
    const Health& health = *fountain->health;
    _healthbar->setPercent(health.percentFull());
    // The picture only ever cracks further: healing shows neither here nor on the bar.
    if (health.hits() < health.maxHits() * BADLY_HURT) {
        _fountain->setTexture(hearth::Textures::getTexture("hud/fountain-3"));
    } else if (health.hits() < health.maxHits() * HURT) {
        _fountain->setTexture(hearth::Textures::getTexture("hud/fountain-2"));
    }
}

void MiniMap::update(Game*) {
    if (const auto& hero = TownManager::hero(); hero && hero->body) {
        placeMarker(*_hero, *hero, HERO_MARKER * _bg->height());
    }
    if (_alert->alpha() > 0 && Game::time - _lastFountainHit > ALERT_HOLD) {
        // The wait runs on game time but the fade goes by frames: from full alpha it takes about
        // 20.
        _alert->setAlpha(std::max(0.0, _alert->alpha() - ALERT_FADE_STEP));
    }
    if (TownManager::enemies) {
        const EntityList& enemies = *TownManager::enemies;
        for (auto it = enemies.rbegin(); it != enemies.rend(); ++it) {
            const auto& enemy = *it;
            // The lookup keeps an entity to one marker, as this loop sees the whole list again
            // every frame.
            if (!enemy || enemy->isDead() || !enemy->showInMinimap || _dataByEntity.contains(enemy.get())) {
                continue;
            }
            const auto* unit = dynamic_cast<const BaseUnit*>(enemy.get());
            // This only denies a new marker; a unit that already has one keeps it until it is dead
            // or destroyed.
            if (unit != nullptr && unit->isExploding) {
                continue;
            }
            // The boss test comes first, so a boss of a dangerous kind gets the boss's picture.
            // Enemies that are not a `BaseUnit` get the plain one.
            const bool boss = unit != nullptr && unit->isBoss;
            addMarker(enemy, boss                                        ? _bossTexture
                             : unit != nullptr && isDangerousKind(*unit) ? _importantTexture
                                                                         : _markerTexture);
        }
    }
    for (auto it = TownManager::treasureChestList.rbegin(); it != TownManager::treasureChestList.rend(); ++it) {
        if (*it && !_dataByEntity.contains(it->get())) {
            addMarker(*it, _treasureTexture);
        }
    }
    // Runs after both adding loops, so a new marker is placed in the frame that makes it.
    for (auto it = _activeEnemies.rbegin(); it != _activeEnemies.rend();) {
        const Entity* key = *it;
        MarkerData& data = _dataByEntity.at(key);
        // The raw key may point to an entity already freed, so it serves for lookup alone and the
        // entity is reached through the weak pointer.
        const auto entity = data.entity.lock();
        if (!entity || entity->isDead() || entity->isDestroyed()) {
            data.image->removeFromParent();
            ObjectPool::disposeObject(data.image);
            // `data` refers into this map entry, so its image has to be released before the entry
            // is erased.
            _dataByEntity.erase(key);
            // A reverse iterator's base lies one element further on, hence `std::next`. With A, B,
            // C and B erased, `erase` returns C, and the reverse iterator made from it goes on to
            // A.
            it = decltype(it)(_activeEnemies.erase(std::next(it).base()));
            continue;
        }
        placeMarker(*data.image, *entity, markerHeight(*entity));
        // `placeMarker` does not limit x, so an entity still well beyond the field's right edge is
        // hidden here. On a strip from 230, 670 wide, markers at 900 or more do not show.
        data.image->setVisible(data.image->x() < _mapBounds.x + _mapBounds.width);
        ++it;
    }
}

void MiniMap::addMarker(const std::shared_ptr<Entity>& entity, const std::shared_ptr<engine::Texture>& texture) {
    auto image = ObjectPool::getObject<engine::Image>(texture);
    // A pooled image may come back with its last user's texture, size and visibility, so all of it
    // is set anew.
    image->setTexture(texture);
    image->readjustSize();
    image->setScale(1);
    image->setVisible(true);
    image->setTouchable(false);
    _dataByEntity[entity.get()] = {entity, image};
    _activeEnemies.push_back(entity.get());
    _units->addChild(image);
}

// Goes by the panel's full height, not the part on screen: at 200 high, bosses and dangerous kinds
// get 60, and the rest, chests included, 44.
double MiniMap::markerHeight(const Entity& entity) const {
    const auto* unit = dynamic_cast<const BaseUnit*>(&entity);
    const bool big = unit != nullptr && (unit->isBoss || isDangerousKind(*unit));
    return (big ? BIG_MARKER : MARKER) * _bg->height();
}

// The entity must have a body. The marker is sized first because its width enters the x below.
void MiniMap::placeMarker(engine::Image& marker, const Entity& entity, double height) const {
    marker.setHeight(height);
    marker.setScaleX(marker.scaleY());
    const Body& body = *entity.body;
    // The range is empty until `start`; reals keep the division defined.
    const double range = static_cast<double>(_maxX - _minX);
    const double share = range != 0 ? (body.x - _minX) / range : 0;
    // Taking off the marker's width keeps it inside the strip at share 1. For a field from 0 to
    // 2000 and a body at 500, share 0.25 puts a marker 20 wide at 230 + 0.25 * 650 = 392.5.
    marker.setX(_mapBounds.x + share * (_mapBounds.width - marker.width()));
    const double worldHeight = Game::world && Game::world->body ? Game::world->body->height : 0;
    const double middle = body.y + body.height / 2;
    // Without a world height the marker stays at the strip's top.
    marker.setY(_mapBounds.y + (worldHeight > 0 ? middle / worldHeight : 0) * _mapBounds.height);
}

// Null when the entity has no marker. The image returns to the pool once `update` finds its entity
// dead, so callers should not keep the pointer.
const engine::Image* MiniMap::markerOf(const Entity& entity) const {
    const auto found = _dataByEntity.find(&entity);
    return found == _dataByEntity.end() ? nullptr : found->second.image.get();
}

}  // namespace game
