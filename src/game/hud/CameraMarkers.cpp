/*
 * Keeps a marker for each tracked entity and points it from the hero towards that entity while it
 * counts as out of view. Targets and markers sit in two parallel lists, the targets held weakly,
 * so entries are added and erased in pairs. Each frame `update` drops dead targets, lets the
 * marker glide, then finds where the line from hero to target crosses the view's edge.
 * `positionMarker` turns that world point into an angle and a clamped screen place, which the
 * marker approaches from the next frame on.
 */
#include "game/hud/CameraMarkers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Numbers.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/hud/GameHud.h"
#include "game/hud/SoloButtons.h"
#include "game/model/GameMode.h"
#include "game/model/UnitTypes.h"
#include "game/modes/SurvivalManager.h"
#include "game/town/Fountain.h"
#include "game/town/Pickups.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/hero/Player.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

constexpr double DIAL_PIVOT_Y = 0.757 * 0.5;  // of the dial's height
constexpr double FOUNTAIN_ICON_SCALE = 0.75;
constexpr double SMALL_MARKER = 0.65;  // touch sizes wide, for what is not the fountain
constexpr double GLIDE = 0.1;          // of what remains, each frame
constexpr double SNAP_ROTATION = 0.01;
constexpr double SNAP_DISTANCE = 1;  // px
constexpr double WAIT_ABOVE = 1.5;   // target heights above a target in view
constexpr double ZOOMED = 1.05;
// The fountain's marker shows only while the hero is beyond this share of the field from its left edge, and an
// unseen enemy stands within the other share.
constexpr double HERO_AWAY = 0.175;
constexpr double ENEMY_NEAR = 0.15;
// Clamps, in top bar heights and marker sizes.
constexpr double BELOW_TOP_BAR = 1.5;
constexpr double LEFT_MARGIN = 0.75;
constexpr double RIGHT_MARGIN = 1.25;

engine::Point whole(engine::Point p) {
    return {static_cast<double>(engine::toInt(p.x)), static_cast<double>(engine::toInt(p.y))};
}

// Left squared, as `intersect` just compares lengths and needs no root.
double squared(engine::Point a, engine::Point b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

const char* iconFor(const Entity& target) {
    if (dynamic_cast<const BaconPowerup*>(&target) != nullptr) {
        return "hud/cameraMarkerBacon";
    }
    if (dynamic_cast<const Fountain*>(&target) != nullptr) {
        return "hud/cameraMarkerFountain";
    }
    return "hud/cameraMarkerFollower";
}

}  // namespace

CameraMarker::CameraMarker(std::shared_ptr<Entity> target) : target(target), _target(std::move(target)) {}

void CameraMarker::init() {
    Sprite::init();
    setTouchable(false);
    _dial = hearth::Textures::getImage("hud/cameraMarkerBg");
    _width = _dial->quadWidth();
    _height = _dial->quadHeight();
    _dial->setPivot(engine::toInt(_width / 2), _height * DIAL_PIVOT_Y);
    // Placing the dial at its own pivot puts its unrotated top left corner at the marker's origin.
    // Rotation then turns it about the icon's centre, and the icon stays upright because the dial
    // alone is rotated.
    _dial->setPosition(_dial->pivotX(), _dial->pivotY());
    _dial->setRotation(std::numbers::pi / 2);
    addChild(_dial);
    const bool fountain = dynamic_cast<const Fountain*>(_target.get()) != nullptr;
    _top = hearth::Textures::getImage(iconFor(*_target));
    _top->setPivot(engine::toInt(_top->quadWidth() / 2), engine::toInt(_top->quadHeight() / 2));
    _top->setPosition(_dial->x(), _dial->y());
    if (fountain) {
        _top->setScale(FOUNTAIN_ICON_SCALE);
    }
    addChild(_top);
    // The entity was needed to choose the icon and its scale; letting go here means this pointer
    // does not keep it alive. A second `init` would find it null.
    _target.reset();
}

void CameraMarker::update() {
    // Takes the shorter way round: from 3.0 to -3.0 the difference is -6.0, which becomes about
    // 0.28 after adding a full turn. One correction is enough while both angles lie between -pi
    // and pi.
    double dr = targetRotation - _dial->rotation();
    if (dr > std::numbers::pi) {
        dr -= 2 * std::numbers::pi;
    } else if (dr < -std::numbers::pi) {
        dr += 2 * std::numbers::pi;
    }
    _dial->setRotation(std::abs(dr) < SNAP_ROTATION ? targetRotation : _dial->rotation() + GLIDE * dr);
    const double dx = targetX - x();
    // Covers a tenth of the remaining way per call: 100 px leaves 90, then 81. The snap below 1 px
    // ends an approach that would otherwise only get ever smaller.
    setX(std::abs(dx) < SNAP_DISTANCE ? targetX : x() + GLIDE * dx);
    const double dy = targetY - y();
    setY(std::abs(dy) < SNAP_DISTANCE ? targetY : y() + GLIDE * dy);
}

CameraMarkers::CameraMarkers(engine::DisplayObjectContainer* root, Game* game) : _root(root), _game(game) {}

void CameraMarkers::init() {
    Object::init();
    // In other modes nothing is tracked until `add` is called directly.
    if (Game::mode == GameMode::SURVIVAL) {
        TownManager::unitAdded.add(this, &CameraMarkers::onUnitAdded);
        SurvivalManager::baconAdded.add(this, &CameraMarkers::onBaconAdded);
    }
}

void CameraMarkers::destroy() {
    TownManager::unitAdded.removeOwner(this);
    SurvivalManager::baconAdded.removeOwner(this);
    _targets.clear();
    _markers.clear();
    if (_root != nullptr) {
        // Empties the whole container, so it should hold nothing but markers.
        _root->removeChildren();
    }
    Object::destroy();
}

void CameraMarkers::onUnitAdded(const std::shared_ptr<BaseUnit>& unit) {
    if (unit && unit->type == UnitTypes::FOLLOWER) {
        add(unit);
    }
}

void CameraMarkers::onBaconAdded(const std::shared_ptr<BaconPowerup>& bacon) {
    add(bacon);
}

// Null and already tracked entities are ignored, so repeated signals for one entity are harmless.
void CameraMarkers::add(const std::shared_ptr<Entity>& entity) {
    if (!entity || markerOf(*entity) != nullptr) {
        return;
    }
    auto marker = engine::make<CameraMarker>(entity);
    const bool fountain = dynamic_cast<const Fountain*>(entity.get()) != nullptr;
    const double width = (fountain ? 1 : SMALL_MARKER) * hearth::DeviceUtils::hitSize();
    // With a touch size of 100 and a dial 130 wide, a follower's marker gets 65 / 130 = 0.5 and
    // the fountain's 100 / 130.
    marker->setScale(width / marker->dial().quadWidth());
    _targets.push_back(entity);
    _markers.push_back(marker);
    _root->addChild(marker);
}

void CameraMarkers::remove(const Entity& entity) {
    for (std::size_t i = _markers.size(); i-- > 0;) {
        // Compares identity. An expired target locks to null and matches no entity, which is why
        // `update` erases such entries by index.
        if (_targets[i].lock().get() == &entity) {
            _markers[i]->removeFromParent();
            _markers.erase(_markers.begin() + static_cast<std::ptrdiff_t>(i));
            _targets.erase(_targets.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

const CameraMarker* CameraMarkers::markerOf(const Entity& entity) const {
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        if (_targets[i].lock().get() == &entity) {
            return _markers[i].get();
        }
    }
    return nullptr;
}

// The fountain's own visibility plays no part. On a field 2000 wide starting at 0, the hero must
// be beyond 350 and an unseen enemy short of 300. A unit counts as out of view as soon as part of
// it is hidden; other entities go by `isVisible`.
bool CameraMarkers::isOutOfView(const Entity& target, const Entity& hero) const {
    if (dynamic_cast<const Fountain*>(&target) != nullptr) {
        const double field = TownManager::innerBounds.width;
        if (hero.body->x <= TownManager::minX() + HERO_AWAY * field || !TownManager::enemies) {
            return false;
        }
        return std::any_of(TownManager::enemies->begin(), TownManager::enemies->end(), [field](const auto& enemy) {
            return enemy && !enemy->isVisible && enemy->body &&
                   enemy->body->x < TownManager::minX() + ENEMY_NEAR * field;
        });
    }
    if (const auto* unit = dynamic_cast<const BaseUnit*>(&target)) {
        return !unit->isFullyVisible;
    }
    return !target.isVisible;
}

void CameraMarkers::update() {
    const auto& hero = TownManager::hero();
    if (!hero || !hero->body) {
        return;
    }
    const engine::Point heroPoint{hero->body->x, hero->body->y};
    const engine::Rect& view = Camera::viewPort;
    // Walked backwards because entries are erased on the way, by `remove` or by index.
    for (std::size_t i = _targets.size(); i-- > 0;) {
        const auto target = _targets[i].lock();
        const auto* unit = dynamic_cast<const BaseUnit*>(target.get());
        // The cast of a null target gives a null unit, so the order of these tests is sound for
        // expired targets. A unit also loses its marker once its `isSpawning` is false.
        if (!target || target->isDestroyed() || (unit != nullptr && !unit->isSpawning) || !target->body) {
            if (target) {
                remove(*target);
            } else {
                _markers[i]->removeFromParent();
                _markers.erase(_markers.begin() + static_cast<std::ptrdiff_t>(i));
                _targets.erase(_targets.begin() + static_cast<std::ptrdiff_t>(i));
            }
            continue;
        }
        CameraMarker& marker = *_markers[i];
        marker.update();
        marker.setVisible(true);
        const engine::Point targetPoint{target->body->x, target->body->y};
        if (!isOutOfView(*target, *hero)) {
            marker.setVisible(false);
            // The hidden marker keeps gliding, to a spot above the target: at y 500 and height 80
            // it aims for 380. When the target leaves the view, the marker thus sets out from near
            // it.
            positionMarker(marker, {targetPoint.x, targetPoint.y - WAIT_ABOVE * target->body->height}, heroPoint);
            continue;
        }
        // While the camera zooms for a solo the marker holds its aim.
        if (Camera::scale() >= ZOOMED || Camera::targetScale() != 1) {
            continue;
        }
        const engine::Point e = whole(heroPoint);
        const engine::Point f = whole(targetPoint);
        const engine::Point topLeft = whole({view.x, view.y});
        const engine::Point topRight = whole({view.x + view.width, view.y});
        const engine::Point bottomLeft = whole({view.x, view.y + view.height});
        const engine::Point bottomRight = whole({view.x + view.width, view.y + view.height});
        const std::pair<engine::Point, engine::Point> edges[] = {
            {topLeft, topRight}, {bottomLeft, bottomRight}, {topLeft, bottomLeft}, {topRight, bottomRight}};
        // The first edge crossed wins; at a corner two edges give the same point. If no edge is
        // crossed, as when hero and target both lie inside the view, the marker keeps its previous
        // aim.
        for (const auto& [a, b] : edges) {
            if (const auto crossing = intersect(a, b, e, f)) {
                positionMarker(marker, *crossing, heroPoint);
                break;
            }
        }
    }
}

// Solves the two line equations a*x + b*y + c = 0 for their common point. The edge (0,0)-(100,0)
// and the line (50,50)-(50,-50) give d = -10000 and the point (50,0).
std::optional<engine::Point> CameraMarkers::intersect(engine::Point a, engine::Point b, engine::Point e,
                                                      engine::Point f) {
    const double a1 = b.y - a.y;
    const double b1 = a.x - b.x;
    const double c1 = b.x * a.y - a.x * b.y;
    const double a2 = f.y - e.y;
    const double b2 = e.x - f.x;
    const double c2 = f.x * e.y - e.x * f.y;
    const double d = a1 * b2 - a2 * b1;
    // Zero for parallel lines, and also when either segment has no length, such as a target on the
    // hero's own place.
    if (d == 0) {
        return std::nullopt;
    }
    const engine::Point p{(b1 * c2 - b2 * c1) / d, (a2 * c1 - a1 * c2) / d};
    const double ab = squared(a, b);
    const double ef = squared(e, f);
    // The point lies on both infinite lines; it is within a segment if it is no farther from
    // either end than the segment is long. Touching an end counts.
    if (squared(p, b) > ab || squared(p, a) > ab || squared(p, f) > ef || squared(p, e) > ef) {
        return std::nullopt;
    }
    return p;
}

void CameraMarkers::positionMarker(CameraMarker& marker, engine::Point point, engine::Point hero) const {
    // With x passed first, zero means straight down the screen's y axis; a target to the right
    // gives -pi/2 and one to the left pi/2. The angle uses world points, before any clamping.
    marker.targetRotation = -std::atan2(point.x - hero.x, point.y - hero.y);
    engine::Point screen = point;
    if (Game::worldSprite && _root != nullptr) {
        screen = _root->globalToLocal(Game::worldSprite->localToGlobal(point));
    }
    const double width = marker.markerWidth();
    const double height = marker.markerHeight();
    double topBar = 0;
    double bottomBar = 0;
    double bottomWidth = 0;
    // Without a HUD or its buttons the bars count as 0, and just the screen's own limits apply.
    if (const GameHud* hud = GameHud::instance(); hud != nullptr && hud->soloButtons) {
        topBar = hud->soloButtons->topBarHeight();
        bottomBar = hud->soloButtons->bottomBarHeight();
        bottomWidth = hud->soloButtons->bottomBarWidth();
    }
    double x = screen.x;
    double y = std::max(screen.y, static_cast<double>(engine::toInt(BELOW_TOP_BAR * topBar)));
    double lowest = Game::height - height;
    // Tests the unclamped x. With a screen 1000 wide, a bar 300 wide and a marker of 100, the
    // bottom limit rises by the bar's height for x above 600.
    if (x > Game::width - bottomWidth - width) {
        lowest -= bottomBar;
    }
    // Applied after the top limit, so the bottom one wins if the two conflict; likewise the right
    // margin wins over the left.
    y = std::min(y, static_cast<double>(engine::toInt(lowest)));
    x = std::max(x, static_cast<double>(engine::toInt(LEFT_MARGIN * width)));
    x = std::min(x, static_cast<double>(engine::toInt(Game::width - RIGHT_MARGIN * width)));
    marker.targetX = x;
    marker.targetY = y;
}

}  // namespace game
