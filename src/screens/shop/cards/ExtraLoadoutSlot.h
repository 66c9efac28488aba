#pragma once
/// The fourth party slot, for sale after the campaign: a covered frame with a gem that carries its price. Bought,
/// the gem fades and the cover slides away.

#include <memory>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "hearth/ui/IButtonDispatcher.h"
#include "hearth/ui/StrokedButton.h"

namespace screens {

class ExtraLoadoutSlot final : public engine::Sprite, public hearth::IButtonDispatcher {
public:
    static constexpr int SLOT_COST = 50000;  // gold

    void init() override;
    void destroy() override;
    /// The same as a tap on the gem.
    void dispatchButtonEvent() override;

    /// Takes the cover away, sliding it when `animate`.
    void unlock(bool animate);
    /// Sizes the slot to a width, keeping its frame's proportions.
    void setSlotWidth(double width);
    bool isUnlocked() const { return _unlocked; }
    const std::shared_ptr<hearth::StrokedButton>& gem() const { return _gem; }

    engine::Signal<> unlocked;

private:
    void onGemClicked();

    std::shared_ptr<engine::Image> _bottom;
    std::shared_ptr<engine::Image> _middle;
    std::shared_ptr<engine::Image> _top;
    std::shared_ptr<hearth::StrokedButton> _gem;
    bool _unlocked = false;
};

}  // namespace screens
