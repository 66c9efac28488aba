/*
 * Builds one and a half screens of cliffs and decals up front, then keeps that stock ahead of the
 * camera's left edge. What create works out, the cliff width and the column spacing, is what
 * update and addColumn measure by, so create must run first. Both cliff vectors stay ordered by x,
 * leftmost first, and move in step. A decal passes from takeDecal through addColumn into
 * groundImages and, once behind the view, into a pool from which takeDecal serves the next column.
 */
#include "game/town/EndlessGround.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/PerformanceProfile.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr double COVER = 1.5;           // screen widths of cliffs and of the first decal columns
constexpr double FIRST_CLIFF = 0.2;     // of a cliff's width, the first cliff's middle
constexpr double TOP_CLIFF_Y = 0.4;     // of its height, its middle below the top
constexpr double BOTTOM_CLIFF_Y = 0.2;  // of its height, its middle above the bottom
constexpr int ROWS = 9;
constexpr int FEW_ROWS = 5;
constexpr int DESKTOP_ROWS = 14;
constexpr double TOP_MARGIN = 0.1;  // of the screen's height
constexpr double BOTTOM_MARGIN = 0.05;
constexpr double DECAL_SCALE = 0.9;  // and a random share up to the next
constexpr double DECAL_SCALE_SPREAD = 0.3;
constexpr double DECAL_X = 1.5;          // unit sizes into the column, and as much either way
constexpr double DECAL_Y_SPREAD = 0.25;  // of the row's height either way

double draw() {
    return engine::random().next();
}
bool flip() {
    return draw() < 0.5;
}
}  // namespace

// The weaker devices get 5 rows, desktop or not; the desktop's 14 count only above the medium
// profile.
int EndlessGround::rowCount() {
    const int level = hearth::DeviceUtils::performanceProfile();
    if (level <= hearth::PerformanceProfile::MEDIUM) {
        return FEW_ROWS;
    }
    return hearth::DeviceUtils::onDesktop() ? DESKTOP_ROWS : ROWS;
}

void EndlessGround::create(ViewClass) {
    body = Body::create(this);
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    view->onBodyCreated(body);
    rocksLayer = engine::make<engine::Sprite>();
    view->sprite->addChild(rocksLayer);
    groundSpacingX = COLUMN_WIDTH * Game::unitSize();
    _crackTextures = hearth::Textures::getTextures("groundCrack");
    _rockTextures = hearth::Textures::getTextures("groundRocks");

    cliffWidth = hearth::Textures::getTexture("cliffs")->width() * Game::scale;
    const int count = static_cast<int>(std::ceil(Game::width * COVER / cliffWidth));
    const bool showBottom = hearth::DeviceUtils::performanceProfile() > hearth::PerformanceProfile::MEDIUM;
    int x = engine::toInt32(cliffWidth * FIRST_CLIFF);
    for (int i = 0; i < count; ++i) {
        auto top = makeCliff();
        top->setPosition(x, top->height() * TOP_CLIFF_Y);
        // Index 0 puts the cliff beneath the decal layer, which is already a child.
        view->sprite->addChildAt(top, 0);
        topCliffs.push_back(top);
        auto bottom = makeCliff();
        bottom->setPosition(x, Game::height - bottom->height() * BOTTOM_CLIFF_Y);
        // On weaker devices the bottom cliffs are made but not shown. They still join their row,
        // so both rows hold the same count and update can turn them together.
        if (showBottom && _game != nullptr && _game->townLayerTop) {
            _game->townLayerTop->addChild(bottom);
        }
        bottomCliffs.push_back(bottom);
        // Neighbours overlap by a pixel, so no seam shows.
        x = engine::toInt32(x + cliffWidth - 1);
    }
    nextGroundX = 0;
    // With a screen 1200 wide and a unit of 40, the spacing is 120 and 15 columns reach x 1800, so
    // update adds none until the left edge passes 600.
    const int columns = engine::toInt32(Game::width * COVER / groundSpacingX);
    for (int i = 0; i < columns; ++i) {
        addColumn();
    }
}

std::shared_ptr<engine::Image> EndlessGround::makeCliff() {
    auto cliff = hearth::Textures::getImage("cliffs");
    // The pivot is the picture's middle, so a mirrored cliff turns over in place and x means the
    // middle everywhere below.
    cliff->setPivot(engine::toInt32(cliff->width() / 2), engine::toInt32(cliff->height() / 2));
    cliff->setScaleY(Game::scale);
    cliff->setScaleX(flip() ? -Game::scale : Game::scale);
    cliff->setTouchable(false);
    return cliff;
}

// A pooled decal comes back with its old scale, pivot and place, so the caller must set all three
// anew.
std::shared_ptr<engine::Image> EndlessGround::takeDecal(const std::shared_ptr<engine::Texture>& texture) {
    auto& pool = imagesByTexture[texture.get()];
    if (pool.empty()) {
        auto image = engine::make<engine::Image>(texture);
        image->setTouchable(false);
        return image;
    }
    auto image = pool.back();
    pool.pop_back();
    return image;
}

void EndlessGround::addColumn() {
    const int rows = rowCount();
    const double H = Game::height;
    const int top = engine::toInt32(H * TOP_MARGIN);
    const int bottom = engine::toInt32(H * BOTTOM_MARGIN);
    // At a height of 800 with 9 rows, the margins are 80 and 40 and a row is 680 / 9, cut to 75.
    const int rowHeight = engine::toInt32((H - top - bottom) / rows);
    const double u = Game::unitSize();
    for (int row = 0; row < rows; ++row) {
        // Cracks and rocks are equally likely; without rock pictures every decal is a crack.
        const auto& textures = flip() || _rockTextures.empty() ? _crackTextures : _rockTextures;
        if (textures.empty()) {
            return;
        }
        const auto& texture =
            textures[static_cast<std::size_t>(engine::random().nextInt(static_cast<int>(textures.size())))];
        auto decal = takeDecal(texture);
        decal->setScale(1);
        decal->setPivot(engine::toInt32(texture->width() / 2), engine::toInt32(texture->height() / 2));
        const double s = Game::scale * (DECAL_SCALE + DECAL_SCALE_SPREAD * draw());
        decal->setScaleY(s);
        decal->setScaleX(flip() ? -s : s);
        // The middle lies 1.5 units into the column, give or take 1.5, so it may fall anywhere
        // across the column's 3 units.
        decal->setPosition(nextGroundX + DECAL_X * u + (2 * draw() - 1) * DECAL_X * u,
                           top + row * rowHeight + rowHeight * 0.5 + (2 * draw() - 1) * DECAL_Y_SPREAD * rowHeight);
        rocksLayer->addChild(decal);
        groundImages.push_back(decal);
    }
    nextGroundX = engine::toInt32(nextGroundX + groundSpacingX);
}

void EndlessGround::update() {
    Entity::update();
    const double left = Camera::viewPort.x;
    // As x is the middle, a cliff is half its width past the left edge before it moves. The top
    // row's test serves both rows, which share their x values.
    if (!topCliffs.empty() && topCliffs.front()->x() + cliffWidth < left) {
        for (auto* row : {&topCliffs, &bottomCliffs}) {
            auto cliff = row->front();
            row->erase(row->begin());
            cliff->setX(engine::toInt32(row->back()->x() + cliffWidth - 1));
            row->push_back(cliff);
        }
    }
    if (left + Game::width > nextGroundX) {
        addColumn();
    }
    // Running backwards, an erase shifts only decals already looked at.
    for (std::size_t i = groundImages.size(); i-- > 0;) {
        // This is a copy of the pointer, not a reference, because the erase below would leave a
        // reference pointing at the wrong element.
        const auto decal = groundImages[i];
        if (decal->x() + decal->width() < left) {
            decal->removeFromParent();
            groundImages.erase(groundImages.begin() + static_cast<std::ptrdiff_t>(i));
            imagesByTexture[decal->texture().get()].push_back(decal);
        }
    }
}

void EndlessGround::destroy() {
    // The bottom cliffs hang from the match's top layer, not from this view's sprite, so they are
    // taken off one by one.
    for (const auto& cliff : bottomCliffs) {
        cliff->removeFromParent();
    }
    _crackTextures.clear();
    _rockTextures.clear();
    imagesByTexture.clear();
    Entity::destroy();
}

}  // namespace game
