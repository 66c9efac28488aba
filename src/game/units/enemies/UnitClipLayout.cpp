#include "game/units/enemies/UnitClipLayout.h"

#include "game/core/Game.h"
#include "game/units/BaseUnitView.h"
#include "hearth/textures/Textures.h"

namespace game {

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
        view.shadow->setX(shadowX * view.width() + (foot != nullptr ? foot->x() : 0));
        view.shadow->setY((foot != nullptr ? foot->y() : 0) + view.spriter->y());
        view.layer->addChildAt(view.shadow, 0);
    }
    view.setCustomScale(customScale);
    place(view);
}

void UnitClipLayout::place(BaseUnitView& view) const {
    if (view.spriter) {
        view.spriter->setX((view.faceRight() ? clipXRight : clipXLeft) * Game::textureScale);
    }
}

}  // namespace game
