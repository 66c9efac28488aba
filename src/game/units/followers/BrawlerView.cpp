/*
 * Builds the brawler's clip and shadow once in `init`, then moves the clip sideways every frame to
 * suit the way he faces. Heights are settled in `init`; only the clip's x depends on the facing.
 */
#include "game/units/followers/BrawlerView.h"

#include "game/core/Game.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "brawler";
constexpr int CHARACTER_WIDTH = 180;  // art px
constexpr int CHARACTER_HEIGHT = 240;
constexpr double CLIP_Y = -0.3;       // in unit sizes
constexpr double CLIP_X_RIGHT = 260;  // art px, facing right
constexpr double CLIP_X_LEFT = -80;   // facing left
constexpr double SHADOW_STRETCH = 1.35;
constexpr double SHADOW_Y = 0.9;  // of the clip's y, below the foot piece
constexpr const char* FOOT = "Brawler_flats_bigfoot";
}  // namespace

void BrawlerView::init() {
    BaseUnitView::init();
    attackAnimDelay = THROW_TIME;
    basePlaybackSpeed = PLAYBACK_SPEED;
    characterWidth = CHARACTER_WIDTH;
    characterHeight = CHARACTER_HEIGHT;
    spriter = hearth::Textures::getSpriterClip(CLIP);
    spriter->play("idle");
    spriter->stop();
    spriter->setY(CLIP_Y * Game::unitSize());
    layer->addChild(spriter);
    if (shadow) {
        shadow->setScaleX(SHADOW_STRETCH);
        shadow->setX(0);
        const engine::Image* foot = spriter->getImage(FOOT);
        // This reads the clip's y, so the clip must be placed first. A foot piece at 100 with the
        // clip at -20 puts the shadow at 100 - 18 = 82; without the piece the foot counts as 0.
        shadow->setY((foot != nullptr ? foot->y() : 0) + SHADOW_Y * spriter->y());
        // Index 0 puts the shadow behind the clip, which was added before it.
        layer->addChildAt(shadow, 0);
    }
    setCustomScale(1);
}

void BrawlerView::render() {
    BaseUnitView::render();
    if (spriter) {
        // The two offsets make up for art that is not centred on the body. At a texture scale of
        // 0.5 the clip stands at 130 facing right and at -40 facing left.
        spriter->setX((faceRight() ? CLIP_X_RIGHT : CLIP_X_LEFT) * Game::textureScale);
    }
}

}  // namespace game
