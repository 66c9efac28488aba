/*
 * Puts a follower's clip and shadow into its view from a table of proportions: apply() once to
 * build them, then place() whenever facing or width may have changed.
 */
#include "game/units/followers/FollowerClipLayout.h"

#include "game/units/BaseUnitView.h"
#include "hearth/textures/Textures.h"

namespace game {

void FollowerClipLayout::apply(BaseUnitView& view) const {
    view.characterWidth = characterWidth;
    view.characterHeight = characterHeight;
    view.spriter = hearth::Textures::getSpriterClip(clip);
    view.spriter->play("idle");
    if (holdIdle) {
        // Stopping right after play() leaves "idle" chosen but held on its pose.
        view.spriter->stop();
    }
    view.spriter->setY(clipY * view.spriter->playback().animationHeight);
    view.layer->addChild(view.spriter);
    if (view.shadow) {
        view.shadow->setScaleX(shadowStretch);
        view.shadow->setX(shadowX * view.shadow->width());
        const engine::Image* piece = view.spriter->getImage(foot);
        // A clip y of -27 with a shadowY of 0.8 puts the shadow 21.6 above the foot piece's y; a
        // clip without that piece counts from 0.
        view.shadow->setY((piece != nullptr ? piece->y() : 0) + shadowY * view.spriter->y());
        view.layer->addChildAt(view.shadow, 0);
    }
    if (customScale) {
        view.setCustomScale(*customScale);
    }
}

void FollowerClipLayout::place(BaseUnitView& view) const {
    if (view.spriter) {
        view.spriter->setX((view.faceRight() ? clipXRight : clipXLeft) * view.width());
    }
}

}  // namespace game
