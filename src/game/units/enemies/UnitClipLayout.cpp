/*
 * Puts a unit's clip, shadow and health bar in place from a table of numbers. apply is the
 * one-time build and ends by calling placeBar and place, which views call again later as the
 * facing changes or the bar is repositioned.
 */
#include "game/units/enemies/UnitClipLayout.h"

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/hud/HealthBar.h"
#include "game/units/BaseUnitView.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr double BAR_Y = -0.2;  // of the view's height, above the body's top
}  // namespace

void UnitClipLayout::apply(BaseUnitView& view) const {
    const double art = Game::textureScale;
    view.spriter = hearth::Textures::getSpriterClip(clip);
    view.spriter->play("idle");
    view.spriter->setPivotX(pivotX * art);
    view.spriter->setY(clipY * art);
    view.layer->addChild(view.spriter);
    view.characterWidth = characterWidth;
    view.characterHeight = characterHeight;
    if (view.shadow) {
        view.shadow->setScaleX(shadowScale);
        const engine::Image* foot = view.spriter->getImage(shadowPiece);
        // Needs the clip's y set above; without the named piece the shadow lies at that y alone.
        view.shadow->setY((foot != nullptr ? foot->y() : 0) + view.spriter->y());
        // Index 0 puts the shadow behind the clip.
        view.layer->addChildAt(view.shadow, 0);
    }
    // The scale comes first, since placeBar and place read the view's height and scale.
    view.setCustomScale(customScale);
    placeBar(view, barDrop);
    place(view);
}

void UnitClipLayout::placeBar(BaseUnitView& view, double barDrop) {
    if (view.healthBar) {
        view.healthBar->setY((BAR_Y + barDrop) * view.height());
    }
}

void UnitClipLayout::place(BaseUnitView& view) const {
    if (view.spriter) {
        view.spriter->setX((view.faceRight() ? clipXRight : clipXLeft) * Game::textureScale);
    }
    // The clip stands centred in the body whichever way it faces, so its shadow lies under the body's middle.
    if (view.shadow && view.body && view.scale() > 0) {
        // Dividing by the scale turns the body's width into the view's own units. A body 120 wide
        // at scale 2 with shadowX 0.1 gives 60 * 0.6 = 36, and a shadow 20 wide then starts at 26.
        const double middle = view.body->width / view.scale() * (0.5 + shadowX);
        view.shadow->setX(middle - view.shadow->width() / 2);
    }
}

}  // namespace game
