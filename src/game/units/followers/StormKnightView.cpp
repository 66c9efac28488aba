/*
 * Shows the knight through a shared layout and gives the base the moments at which bolt and sword
 * leave. The layout is applied once in init and placed again after each base render. StormKnight
 * calls powerSword when its charge is full and again at the throw.
 */
#include "game/units/followers/StormKnightView.h"

#include "game/units/followers/FollowerClipLayout.h"

namespace game {

namespace {
const FollowerClipLayout LAYOUT{.clip = "stormknight",
                                .customScale = 1,
                                .characterWidth = 150,
                                .characterHeight = 275,
                                .clipY = -0.05,
                                .clipXRight = 1.35,
                                .clipXLeft = -0.3,
                                .foot = "stormknight_footbig"};
constexpr const char* HEAD = "stormknight_head";
constexpr const char* HEAD_READY = "stormknight_head_ready";
constexpr const char* SWORD = "stormknight_handsword";
constexpr const char* SWORD_READY = "stormknight_handsword_ready";
}  // namespace

void StormKnightView::init() {
    BaseUnitView::init();
    attackAnimDelay = BOLT_TIME;
    attack2AnimDelay = THROW_TIME;
    basePlaybackSpeed = PLAYBACK_SPEED;
    LAYOUT.apply(*this);
}

void StormKnightView::render() {
    BaseUnitView::render();
    LAYOUT.place(*this);
}

void StormKnightView::powerSword(bool value) {
    // Without a clip the call is dropped, not kept for later.
    if (!spriter) {
        return;
    }
    if (value) {
        spriter->swapPiece(HEAD, HEAD_READY);
        spriter->swapPiece(SWORD, SWORD_READY);
    } else {
        // Pieces are put back by their plain names, the same keys they were swapped under.
        spriter->unswapPiece(HEAD);
        spriter->unswapPiece(SWORD);
    }
}

}  // namespace game
