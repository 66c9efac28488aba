/*
 * Lays out the campaign's town in one pass, working from the world's size in pixels. Plain
 * pictures go straight onto a layer, while entities join through the running match and are also
 * kept in members. The order of the steps matters: the forest is placed by the lake's height, and
 * the home point, the forge's fire, the smith and the butcher by the size of the finished top
 * strip. In the other modes the members stay null, so users of this class must expect that.
 */
#include "game/town/TownBuildings.h"

#include "engine/core/Numbers.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/RiffwardenGame.h"
#include "game/effects/Particles.h"
#include "game/model/GameMode.h"
#include "game/town/Fountain.h"
#include "game/town/Guilds.h"
#include "game/town/Townsfolk.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

// Where the town's pieces stand, in shares of the world's height (H) or of the top strip's size.
constexpr double PATH_Y = 0.118;      // of H
constexpr double PATH_HEIGHT = 0.81;  // of H
// A lake 400 pixels wide starts 360 pixels left of the world's right edge, and its last 40 pixels
// lie outside.
constexpr double LAKE_INSIDE = 0.9;   // of the lake's width inside the world
constexpr double FOREST_Y = 0.33;     // of the lake's height
constexpr double HOME_X = 0.35;       // of the top strip
constexpr double HOME_Y = 0.84;
constexpr double FIGHTERS_Y = 0.18;    // of H
constexpr double FOUNTAIN_X = -0.35;   // u: partly beyond the left edge
constexpr double FOUNTAIN_Y = 0.375;   // of H
constexpr double MAGES_Y = 0.57;       // of H
constexpr double FIRE_SCALE_HD = 1.5;  // of the world scale
constexpr double FIRE_SCALE = 0.75;
constexpr double FIRE_X = 0.15;  // of the top strip
constexpr double FIRE_Y = 0.66;
constexpr double SMITH_X = 0.1;
constexpr double SMITH_Y = 0.56;
constexpr double BUTCHER_X = 0.655;
constexpr double BUTCHER_Y = 0.44;

/// Pictures side by side, each starting one pixel before the end of the one before.
std::shared_ptr<engine::Sprite> strip(std::initializer_list<const char*> names) {
    auto row = engine::make<engine::Sprite>();
    double x = 0;
    for (const char* name : names) {
        auto picture = hearth::Textures::getImage(name);
        picture->setX(x);
        // Pictures 100 and 80 pixels wide land at 0 and 99. These offsets are in unscaled pixels,
        // since the scale is set on the whole row afterwards.
        x += picture->width() - 1;
        row->addChild(picture);
    }
    row->setScale(Game::scale * TownBuildings::STRIP_SCALE);
    return row;
}

void place(Entity& entity, double x, double y) {
    entity.body->x = x;
    entity.body->y = y;
}

}  // namespace

TownLayers TownLayers::ofMatch() {
    TownLayers layers;
    // With no current match all the layers stay null, and build() tests for that before it adds a
    // picture.
    if (auto* match = RiffwardenGame::current()) {
        layers.bottom = match->townLayerBottom.get();
        layers.forest = match->forestLayer.get();
        layers.friends = match->friendsLayer.get();
        layers.top = match->townLayerTop.get();
        layers.particles = match->particleLayer.get();
    }
    return layers;
}

TownBuildings::TownBuildings(int worldWidth, int worldHeight, bool hideBuildings, TownLayers layers) : _layers(layers) {
    if (Game::mode == GameMode::NORMAL && !hideBuildings) {
        build(worldWidth, worldHeight);
    }
}

TownBuildings::~TownBuildings() = default;

void TownBuildings::build(int worldWidth, int worldHeight) {
    const double W = worldWidth;
    const double H = worldHeight;
    const double u = Game::unitSize();
    auto add = [](const std::shared_ptr<Entity>& entity, engine::DisplayObjectContainer* layer) {
        // Without a game the entity is still made and kept in its member, but joins nothing.
        if (Game::game != nullptr) {
            Game::game->addEntity(entity, layer);
        }
    };

    grassPath = hearth::Textures::getImage("town_paths");
    // The height alone sets the scale, so the picture keeps its proportions: in a world 1000
    // pixels high, a picture of 540 gets 810 / 540 = 1.5.
    grassPath->setScale(PATH_HEIGHT * H / grassPath->height());
    grassPath->setPosition(0, PATH_Y * H);
    if (_layers.bottom != nullptr) {
        _layers.bottom->addChild(grassPath);
    }

    lake = engine::make<Lake>(_layers.friends);
    place(*lake, W - LAKE_INSIDE * lake->body->width, 0);
    add(lake, _layers.bottom);

    forest = engine::make<Forest>(_layers.top);
    place(*forest, W - forest->view->width(), FOREST_Y * lake->view->height());
    forest->addTreeTops();
    add(forest, _layers.forest);

    topHouseStrip = strip({"building_strip_top", "building_strip_top2"});
    bottomHouseStrip = strip(
        {"building_strip_bottom_1", "building_strip_bottom_2", "building_strip_bottom_3", "building_strip_bottom_4"});
    bottomHouseStrip->setPosition(W - bottomHouseStrip->width(), H - bottomHouseStrip->height());
    if (_layers.bottom != nullptr) {
        _layers.bottom->addChild(topHouseStrip);
    }
    if (_layers.top != nullptr) {
        _layers.top->addChild(bottomHouseStrip);
    }
    // Measured after strip() has scaled the row, so the shares below give world pixels: a strip of
    // 1000 by 200 puts the home point at (350, 168).
    const double stripWidth = topHouseStrip->width();
    const double stripHeight = topHouseStrip->height();
    heroHomePoint = {HOME_X * stripWidth, HOME_Y * stripHeight};

    fightersGuild = engine::make<FightersGuild>();
    place(*fightersGuild, 0, FIGHTERS_Y * H);
    buildings.push_back(fightersGuild);
    add(fightersGuild, _layers.top);

    townCenter = engine::make<Fountain>();
    // With a unit of 100 pixels the body starts at -35.
    townCenter->body->x = FOUNTAIN_X * u;
    townCenter->setY(FOUNTAIN_Y * H);
    buildings.push_back(townCenter);
    add(townCenter, _layers.top);

    magesGuild = engine::make<MagesGuild>();
    place(*magesGuild, 0, MAGES_Y * H);
    buildings.push_back(magesGuild);
    add(magesGuild, _layers.top);

    blacksmithFire = Particles::createSystem(Particles::BLACKSMITH_FIRE, true, 1);
    const double fireScale = Game::scale * (hearth::Textures::hiRes() ? FIRE_SCALE_HD : FIRE_SCALE);
    blacksmithFire->setScale(fireScale);
    // The emitter's position is in the system's own scaled space, so world pixels are divided by
    // the scale first. With a strip 1000 wide and a scale of 1.5, 150 becomes 100, which is drawn
    // at 150 again.
    blacksmithFire->setEmitterPosition(FIRE_X * stripWidth / fireScale, FIRE_Y * stripHeight / fireScale);
    if (_layers.particles != nullptr) {
        _layers.particles->addChild(blacksmithFire);
    }

    smithy = engine::make<Blacksmith>();
    place(*smithy, SMITH_X * stripWidth, SMITH_Y * stripHeight);
    add(smithy, _layers.friends);

    butcher = engine::make<Butcher>();
    place(*butcher, BUTCHER_X * stripWidth, BUTCHER_Y * stripHeight);
    add(butcher, _layers.friends);
}

bool TownBuildings::isFountainDead() const {
    // The null test comes first, so the answer is also true after destroy().
    return !townCenter || townCenter->isDead();
}

void TownBuildings::destroy() {
    buildings.clear();
    townCenter.reset();
    fightersGuild.reset();
    magesGuild.reset();
    lake.reset();
    forest.reset();
    smithy.reset();
    butcher.reset();
    if (blacksmithFire) {
        // The call needs the pointer, so it is let go only afterwards; once it is null, a second
        // destroy() skips the fire.
        Particles::destroySystem(blacksmithFire);
        blacksmithFire.reset();
    }
}

}  // namespace game
