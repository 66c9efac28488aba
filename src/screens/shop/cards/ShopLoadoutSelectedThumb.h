#pragma once
/// One slot of the party in the party view's side bar. A filled slot shows its unit with a remove mark; a tap or
/// a focus press on it takes the unit out. An empty slot is hidden.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "hearth/ui/IButtonDispatcher.h"
#include "hearth/ui/SpriteButton.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class ShopLoadoutSelectedThumb final : public hearth::SizableGpuView, public hearth::IButtonDispatcher {
public:
    void init() override;
    void destroy() override;
    void updateLayout() override;
    void dispatchButtonEvent() override;

    /// The follower kind in the slot; none for an empty slot, which is hidden.
    const std::optional<std::string>& type() const { return _type; }
    void setType(std::optional<std::string> value);

    engine::Signal<ShopLoadoutSelectedThumb*> removeClicked;

private:
    std::optional<std::string> _type;
    std::shared_ptr<hearth::SpriteButton> _button;
    std::shared_ptr<engine::Sprite> _face;
    std::shared_ptr<engine::Image> _back;
    std::shared_ptr<engine::Image> _picture;
    std::shared_ptr<engine::Image> _frame;
    std::shared_ptr<engine::Image> _remove;
};

}  // namespace screens
