#pragma once
/// The floor of a match. It fixes the size of the world for the mode, strews the town's grass tufts and patches of
/// good, plain and bad ground (or survival's dirt, blood, rocks and spikes) over the playfield, and keeps the layer
/// on which the sprites of dead units and opened chests lie and fade away. The hero's body never fades.
///
/// One ground exists per match, held by the class: the match calls `init` while it builds its layers, adds
/// `entity` to the world and sizes the world from `width` and `height`; the town calls `addDecorators` once the
/// playfield is known; `destroy` ends it with the match.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"
#include "game/core/Entity.h"

namespace game {

class Ground {
public:
    Ground() = delete;

    /// The ground entity for the mode of the match (`Game::mode`), with its four layers and empty lists.
    static void init();
    /// Strews the decorations of the mode over the playfield `innerBounds`; the escape run has a ground of its own.
    static void addDecorators(const engine::Rect& innerBounds);
    /// One frame: the corpses fade.
    static void update();
    /// Lays a destroyed entity's sprite on the corpse layer, above the corpses already there, to fade out.
    static void addCorpse(const std::shared_ptr<Entity>& corpse);
    static void destroy();

    /// The world's size in pixels.
    static int width();
    static int height();

    /// Scattered pieces of the textures of `prefix`, each kept clear of the others' centres by 1 u with
    /// `preventOverlap`.
    static void addRandomPieces(const std::string& prefix, int count, double minX, double maxX, double minY,
                                double maxY, double (*xSpread)(double, double), double (*ySpread)(double, double),
                                bool flipScale = true, double scaleVariance = 0.3, bool preventOverlap = false);
    /// About three cells in four of a grid of `size` cells get a piece, jittered within the cell.
    static void addGridPieces(const std::string& prefix, double size, double minX, double maxX, double minY,
                              double maxY, double scaleVariance = 0, double xVariance = 0, double yVariance = 0);

    /// The ways a range is filled: evenly, toward its start, toward its middle or toward its end.
    static double spreadEven(double min, double max);
    static double spreadLeft(double min, double max);
    static double spreadMiddle(double min, double max);
    static double spreadRight(double min, double max);

    static inline std::shared_ptr<Entity> entity;
    /// The escape run's ground, pits and signs.
    static inline std::shared_ptr<engine::Sprite> layer1;
    static inline std::shared_ptr<engine::Sprite> layer2;
    /// The decoration pieces, drawn as one batch once placed.
    static inline std::shared_ptr<engine::Sprite> layer3;
    static inline std::shared_ptr<engine::Sprite> corpses;
    static inline std::vector<std::shared_ptr<Entity>> corpseList;
    /// The pieces placed with the overlap test, which later ones keep away from.
    static inline std::vector<std::shared_ptr<engine::Image>> groundPieces;

    /// Each frame a corpse loses this much alpha per frame factor.
    static constexpr double CORPSE_FADE = 0.008;
};

}  // namespace game
