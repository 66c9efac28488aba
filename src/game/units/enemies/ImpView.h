#pragma once
/// An imp as it shows: its clip, a shadow under its big foot, and a charge glow over its head that swells while
/// the imp gathers a volley and fades after; its head throbs at each shot.

#include <memory>
#include <string>

#include "engine/core/Numbers.h"

#include "engine/display/Image.h"
#include "game/units/BaseUnitView.h"
#include "game/units/enemies/UnitClipLayout.h"

namespace game {

class ImpView : public BaseUnitView {
public:
    /// Of the unit's level: the clip and its size.
    using BaseUnitView::BaseUnitView;
    void init() override;
    void render() override;
    void renderSpriter() override;
    void positionHealthBar() override;

    /// The head swells a little and back.
    void pulseHead();
    bool isGlowing() const { return _isGlowing; }
    void setIsGlowing(bool value) { _isGlowing = value; }
    void swapMagicBody();
    /// The head piece's middle in the body's frame, once the clip has shown it.
    std::optional<engine::Point> headPoint() const;

    engine::Image* head = nullptr;
    std::shared_ptr<engine::Image> headGlow;

private:
    /// The head's swell over the clip's own pose, wall ms since the pulse began.
    double pulseFactorX(double elapsed) const;
    double pulseFactorY(double elapsed) const;
    double _pulseStart = engine::NaN;

    bool _isGlowing = false;
};

}  // namespace game
