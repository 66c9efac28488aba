#pragma once
/// A dwarf as it shows: its clip a little smaller than the world's scale and a stretched shadow under its big boot.
/// While its hammer flies its hand is empty; while it holds a charge the hammer in its hand glows.

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "game/units/BaseUnitView.h"

namespace game {

class DwarfView : public BaseUnitView {
public:
    static constexpr int THROW_TIME = 440;  // clip ms into the attack at which the hammer leaves

    using BaseUnitView::BaseUnitView;
    void init() override;
    void render() override;

    /// The empty hand from now on, or the hammer back in it.
    void setHideHammer(bool value);
    bool hideHammer() const { return _hideHammer; }
    bool glowingHammer() const { return _glowingHammer; }
    /// The charged hammer in the hand, or the plain one.
    void setGlowingHammer(bool value);
    /// The hand's picture as the clip shows it now.
    engine::Image* handHammer() const { return _handHammer; }

private:
    bool _hideHammer = false;
    bool _glowingHammer = false;
    /// The clip's own image of the hand, kept for the clip's life.
    engine::Image* _handHammer = nullptr;
    std::shared_ptr<engine::Texture> _emptyHand;
};

}  // namespace game
