/*
 * Builds the floor as one entity whose sprite holds four stacked layers, then fills one of them
 * with randomly placed pictures. All state is static, so init clears the last match's ground
 * before it makes a new one, and the other methods do nothing or return 0 while no ground exists.
 * addDecorators picks texture prefixes, counts and ranges for the mode and hands them to two
 * placers, one that scatters freely and one that fills the cells of a grid. Corpses take a
 * separate path: addCorpse lists them, and update fades them and drops them from the list.
 */
#include "game/town/Ground.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/View.h"
#include "game/model/GameMode.h"
#include "game/model/UnitTypes.h"
#include "game/units/BaseUnit.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/PerformanceProfile.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

// The world's size in high-definition art pixels, before the world scale.
constexpr double TOWN_WIDTH = 12000;
constexpr double TOWN_HEIGHT = 6000;
constexpr double SURVIVAL_SIDE = 10000;

// The town's decorations, and the fewer that weak devices get.
constexpr int TUFTS = 120;
constexpr int LOW_TUFTS = 30;
constexpr int PATCHES = 25;
constexpr int LOW_PATCHES = 10;
// The product is cut to a whole number: 25 patches give 18 good ones, and 10 give 7.
constexpr double GOOD_PATCH_SHARE = 0.75;
// Good ground keeps to the left (this share of the field stays clear), bad ground to the right of this share.
constexpr double GOOD_RIGHT_MARGIN = 0.25;
// The two kinds share a middle band. With a field 1000 wide starting at 0 and u at 20, left is 20
// and right is 980, so good ground ends at 730 while bad ground starts at 570.
constexpr double BAD_LEFT_SHARE = 0.55;
// Tufts and bad patches may reach this far (in u) above the field, under the houses' feet.
constexpr double TUFT_RISE = 3;
constexpr double BAD_RISE = 2;
// Scattered pieces keep this far (in u) from each other, and give up after this many tries.
constexpr double OVERLAP_DISTANCE = 1;
constexpr int PLACEMENT_TRIES = 30;
// A grid leaves a cell empty at this chance.
constexpr double EMPTY_CELL = 0.25;

// Every random draw in this file that is not a texture index comes through here.
double r() {
    return engine::random().next();
}
/// The textures of a prefix in the town's atlas (the ground's where there is no town).
std::vector<std::shared_ptr<engine::Texture>> texturesOf(const std::string& prefix) {
    // With no atlas the list is empty, and both placers then return without adding anything.
    auto atlas = hearth::Textures::townAtlas();
    return atlas ? atlas->getTextures(prefix) : std::vector<std::shared_ptr<engine::Texture>>{};
}

/// The hero lies where he fell until the match ends.
bool isHero(const Entity& entity) {
    return unitTypeOf(&entity) == UnitTypes::PLAYER;
}

}  // namespace

void Ground::init() {
    // Makes a repeated init harmless: the old layers, corpses and placed pieces are gone before
    // new ones are made.
    destroy();
    const double art = Game::scale * Game::textureScale;
    double width = TOWN_WIDTH * art;
    double height = TOWN_HEIGHT * art;
    if (Game::mode == GameMode::SURVIVAL) {
        width = height = SURVIVAL_SIDE * art;
    } else if (Game::mode == GameMode::ENDLESS) {
        // The escape run takes the game's own width and height as they are, with no art scale on
        // top.
        width = Game::width;
        height = Game::height;
    }
    entity = engine::make<Entity>();
    entity->body = Body::create(entity.get());
    // The size is set before the view is told of the body, and it is what width and height report
    // afterwards.
    entity->body->setSize(width, height);
    entity->view = engine::make<View>(entity.get());
    entity->view->sprite = entity->view->makeSprite();
    entity->view->onBodyCreated(entity->body);
    layer1 = engine::make<engine::Sprite>();
    layer2 = engine::make<engine::Sprite>();
    layer3 = engine::make<engine::Sprite>();
    corpses = engine::make<engine::Sprite>();
    // The order of adding is the order of drawing, so corpses lie above all the decorations.
    for (const auto& layer : {layer1, layer2, layer3, corpses}) {
        entity->view->sprite->addChild(layer);
    }
}

// Needs init to have run, since the ranges of survival come from the entity's body and the pieces
// go on its layer.
void Ground::addDecorators(const engine::Rect& innerBounds) {
    if (!entity || Game::mode == GameMode::ENDLESS) {
        return;
    }
    const double u = Game::unitSize();
    if (Game::mode == GameMode::SURVIVAL) {
        const double minX = 0;
        const double maxX = width() - 0.5 * u;
        const double minY = 0.5 * u;
        const double maxY = height() - 0.5 * u;
        // Cell sizes are given in u, so the number of pieces follows the size of the world and not
        // the size of the screen.
        addGridPieces("survival-ground-dirt", engine::toInt32(2.75 * u), minX, maxX, minY, maxY, 0.1, 0.15, 0.6);
        addGridPieces("survival-ground-blood", engine::toInt32(10 * u), minX, maxX, minY, maxY, 0.2, 0.5, 0.5);
        // These three calls share groundPieces, so rocks, extras and specials keep clear of one
        // another. The grid pieces before and after them are not listed there and may lie over or
        // under them.
        addRandomPieces("survival-ground-rock", 30, minX, maxX, minY, maxY, spreadEven, spreadEven, true, 0.25, true);
        addRandomPieces("survival-ground-extras", 30, minX, maxX, minY, maxY, spreadEven, spreadEven, true, 0.25, true);
        addRandomPieces("survival-ground-special", 15, minX, maxX, minY, maxY, spreadEven, spreadEven, true, 0.25,
                        true);
        addGridPieces("survival-ground-grass", engine::toInt32(2.75 * u), minX, maxX, minY, maxY, 0.2, 0.5, 0.5);
        addGridPieces("survival-ground-spikes", engine::toInt32(8 * u), minX, maxX, minY, maxY, 0.1, 0.2, 0.2);
        return;
    }
    const bool weak = hearth::DeviceUtils::performanceProfile() == hearth::PerformanceProfile::LOW;
    const int tufts = weak ? LOW_TUFTS : TUFTS;
    const int patches = weak ? LOW_PATCHES : PATCHES;
    // The field is drawn in by 1 u on each side; tufts and bad patches then add their own rise to
    // the top edge.
    const double left = engine::toInt32(innerBounds.x + u);
    const double right = engine::toInt32(innerBounds.x + innerBounds.width - u);
    const double top = engine::toInt32(innerBounds.y + u);
    const double bottom = engine::toInt32(innerBounds.y + innerBounds.height - u);
    const double fieldWidth = innerBounds.width;
    // Only the tufts ask for the overlap test. The patches after them may overlap each other and
    // the tufts, and being added later they are drawn above.
    addRandomPieces("grasspiece_", tufts, left, right, top - TUFT_RISE * u, bottom, spreadMiddle, spreadMiddle, true, 0,
                    true);
    addRandomPieces("ground_good_", engine::toInt32(patches * GOOD_PATCH_SHARE), left,
                    right - GOOD_RIGHT_MARGIN * fieldWidth, top, bottom, spreadLeft, spreadMiddle, true, 0.3);
    addRandomPieces("ground_generic_", patches, left, right, top, bottom, spreadMiddle, spreadMiddle, true, 0.3);
    addRandomPieces("ground_bad_", patches, left + BAD_LEFT_SHARE * fieldWidth, right, top - BAD_RISE * u, bottom,
                    spreadRight, spreadMiddle, true, 0);
}

void Ground::addRandomPieces(const std::string& prefix, int count, double minX, double maxX, double minY, double maxY,
                             double (*xSpread)(double, double), double (*ySpread)(double, double), bool flipScale,
                             double scaleVariance, bool preventOverlap) {
    const auto textures = texturesOf(prefix);
    if (textures.empty() || !layer3) {
        return;
    }
    const int u = Game::unitSize();
    for (int i = 0; i < count; ++i) {
        // Textures are dealt in turn, so with 4 textures piece 5 gets the one at index 1, and all
        // of them appear once count reaches their number.
        auto piece = engine::make<engine::Image>(textures[static_cast<std::size_t>(i) % textures.size()]);
        // A variance of 0.3 gives 0.7 to 1.3 times the game's scale, and a variance of 0 gives
        // exactly that scale.
        const double s = Game::scale * (1 - scaleVariance + 2 * scaleVariance * r());
        piece->setScaleY(s);
        piece->setScaleX(flipScale && r() > 0.5 ? -s : s);
        const double halfWidth = piece->width() / 2;
        const double halfHeight = piece->height() / 2;
        // If every try is crowded the piece stays at the last spot tried, so count pieces are
        // always added, even on a full field. Without the overlap test the first spot stands.
        for (int attempt = 0; attempt < PLACEMENT_TRIES; ++attempt) {
            piece->setPosition(engine::toInt32(xSpread(minX, maxX)), engine::toInt32(ySpread(minY, maxY)));
            if (!preventOverlap) {
                break;
            }
            // Compares with the pieces of earlier calls as well as this one, so the cost of a try
            // grows with the length of the list.
            const bool crowded = std::any_of(groundPieces.begin(), groundPieces.end(), [&](const auto& other) {
                const int offX = engine::toInt32(piece->x() + halfWidth - (other->x() + other->width() / 2));
                const int offY = engine::toInt32(piece->y() + halfHeight - (other->y() + other->height() / 2));
                return std::hypot(offX, offY) < OVERLAP_DISTANCE * u;
            });
            if (!crowded) {
                break;
            }
        }
        layer3->addChild(piece);
        if (preventOverlap) {
            groundPieces.push_back(piece);
        }
    }
}

// Pieces placed here neither check groundPieces nor join it. A size of zero or less is turned
// away, as it would break the division into cells.
void Ground::addGridPieces(const std::string& prefix, double size, double minX, double maxX, double minY, double maxY,
                           double scaleVariance, double xVariance, double yVariance) {
    const auto textures = texturesOf(prefix);
    if (textures.empty() || !layer3 || size <= 0) {
        return;
    }
    // Rounding up covers the whole range, so the last cell may stick out past it: a range of 1000
    // in cells of 300 gives 4 columns, the last centred on 1050.
    const int columns = static_cast<int>(std::ceil((maxX - minX) / size));
    const int rows = static_cast<int>(std::ceil((maxY - minY) / size));
    // The jitter goes this far to either side of the cell's centre. At 0.5 a piece can reach the
    // cell's edge, and at 0.6 it can cross a tenth of a cell into the next.
    const int jitterX = engine::toInt32(xVariance * size);
    const int jitterY = engine::toInt32(yVariance * size);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            if (r() < EMPTY_CELL) {
                continue;
            }
            auto piece = engine::make<engine::Image>(
                textures[static_cast<std::size_t>(engine::random().nextInt(static_cast<int>(textures.size())))]);
            // With the pivot in the middle, the position below means the piece's centre, and a
            // mirrored piece stays in its cell.
            piece->setPivot(engine::toInt32(piece->width() / 2), engine::toInt32(piece->height() / 2));
            const double s = Game::scale * (1 - scaleVariance + 2 * scaleVariance * r());
            piece->setScaleY(s);
            piece->setScaleX(r() > 0.5 ? -s : s);
            const double x = minX + size / 2 + column * size + (2 * r() - 1) * jitterX;
            const double y = minY + size / 2 + row * size + (2 * r() - 1) * jitterY;
            piece->setPosition(x, y);
            layer3->addChild(piece);
        }
    }
}

double Ground::spreadEven(double min, double max) {
    return min + r() * (max - min);
}

double Ground::spreadLeft(double min, double max) {
    // The largest of three draws averages 3/4, so results average a quarter of the way along.
    // Draws of 0.2, 0.5 and 0.9 land at 0.1 of the range.
    const double largest = std::max({r(), r(), r()});
    return min + (1 - largest) * (max - min);
}

double Ground::spreadMiddle(double min, double max) {
    // The mean of four draws gathers around the middle and seldom comes near either end.
    return min + (r() + r() + r() + r()) / 4 * (max - min);
}

double Ground::spreadRight(double min, double max) {
    // The product of two draws averages 1/4, so results average three quarters of the way along.
    // Draws of 0.5 and 0.4 land at 0.8 of the range.
    const double product = r() * r();
    return min + (1 - product) * (max - min);
}

void Ground::update() {
    const double step = CORPSE_FADE * Game::frameFactor;
    // Runs from the back so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = corpseList.size(); i-- > 0;) {
        const auto corpse = corpseList[i];
        if (isHero(*corpse) || !corpse->view) {
            continue;
        }
        // Tested before subtracting, so alpha never falls below zero. From an alpha of 1 at a
        // frame factor of 1, a corpse lasts about 125 frames.
        if (corpse->view->alpha <= step) {
            if (corpse->view->sprite) {
                corpse->view->sprite->removeFromParent();
            }
            corpseList.erase(corpseList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        corpse->view->alpha -= step;
        corpse->view->render();
    }
}

void Ground::addCorpse(const std::shared_ptr<Entity>& corpse) {
    if (!corpse || !corpse->view || !corpse->view->sprite || !corpses) {
        return;
    }
    // A corpse listed twice would fade at double speed.
    if (std::find(corpseList.begin(), corpseList.end(), corpse) != corpseList.end()) {
        return;
    }
    corpses->addChild(corpse->view->sprite);
    corpseList.push_back(corpse);
}

// May run before any init or twice in a row, since each pointer is checked and then reset.
void Ground::destroy() {
    for (const auto& layer : {layer1, layer2, layer3, corpses}) {
        if (layer) {
            layer->removeChildren();
            layer->removeFromParent();
        }
    }
    layer1.reset();
    layer2.reset();
    layer3.reset();
    corpses.reset();
    if (entity) {
        entity->destroy();
        entity.reset();
    }
    corpseList.clear();
    groundPieces.clear();
}

int Ground::width() {
    return entity && entity->body ? engine::toInt32(entity->body->width) : 0;
}

int Ground::height() {
    return entity && entity->body ? engine::toInt32(entity->body->height) : 0;
}

}  // namespace game
