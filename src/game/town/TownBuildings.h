#pragma once
/// The campaign's town, built once per match: the paths, a strip of houses along the top and one along the
/// bottom, the lake and the forest at the right edge, the blacksmith at his forge and the butcher with his pig, and
/// at the left edge the two guild halls with the fountain between them. Survival and the escape run have no town:
/// there it builds nothing, and the fountain counts as fallen, so enemies go for the hero.

#include <memory>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/particles/ParticleSystem.h"
#include "engine/render/Geometry.h"
#include "game/core/Entity.h"

namespace game {

class Blacksmith;
class Butcher;
class FightersGuild;
class Forest;
class Fountain;
class Lake;
class MagesGuild;

/// The world layers the town is laid on, bottom to top, and where entities join the match.
struct TownLayers {
    engine::DisplayObjectContainer* bottom = nullptr;
    engine::DisplayObjectContainer* forest = nullptr;
    /// The townsfolk.
    engine::DisplayObjectContainer* friends = nullptr;
    /// Drawn over the units: the bottom houses, the tree tops and the buildings.
    engine::DisplayObjectContainer* top = nullptr;
    /// The topmost particle layer: the forge's fire.
    engine::DisplayObjectContainer* particles = nullptr;

    /// The running match's layers.
    static TownLayers ofMatch();
};

class TownBuildings {
public:
    /// The house strips are this much larger than the world scale.
    static constexpr double STRIP_SCALE = 1.111;

    /// Builds the town over a world of that size in pixels, in the campaign only, and adds its entities to the
    /// running match on `layers`.
    TownBuildings(int worldWidth, int worldHeight, bool hideBuildings, TownLayers layers = TownLayers::ofMatch());
    TownBuildings(const TownBuildings&) = delete;
    TownBuildings& operator=(const TownBuildings&) = delete;
    ~TownBuildings();

    /// The fountain has fallen, or there is none.
    bool isFountainDead() const;
    /// Forgets the buildings and folk (the match destroys them) and lets the forge's fire burn out.
    void destroy();

    /// The fighters' guild, the fountain and the mages' guild.
    std::vector<std::shared_ptr<Entity>> buildings;
    std::shared_ptr<Fountain> townCenter;
    std::shared_ptr<FightersGuild> fightersGuild;
    std::shared_ptr<MagesGuild> magesGuild;
    /// Where the hero stands at the start of a campaign match, at his home's door.
    engine::Point heroHomePoint;
    std::shared_ptr<Lake> lake;
    std::shared_ptr<Forest> forest;
    std::shared_ptr<Blacksmith> smithy;
    std::shared_ptr<Butcher> butcher;
    std::shared_ptr<engine::ParticleSystem> blacksmithFire;
    std::shared_ptr<engine::Sprite> topHouseStrip;
    std::shared_ptr<engine::Sprite> bottomHouseStrip;
    std::shared_ptr<engine::Image> grassPath;

private:
    void build(int worldWidth, int worldHeight);
    TownLayers _layers;
};

}  // namespace game
