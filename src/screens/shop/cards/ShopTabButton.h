#pragma once
/// One of the tabs that hang at the right edge of the upgrade panel (Units, Hero, Town). Hovering it moves the
/// focus onto it, except while it is the selected tab.

#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/display/Sprite.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/ui/IButtonDispatcher.h"
#include "hearth/ui/SpriteButton.h"

namespace screens {

class ShopTabButton final : public engine::Sprite, public hearth::IButtonDispatcher {
public:
    ShopTabButton(std::string title, std::string texture) : _title(std::move(title)), _texture(std::move(texture)) {}
    void init() override;
    void destroy() override;
    void dispatchButtonEvent() override { triggered.dispatch(this); }

    /// Switches the hover focus on or off; the tab stays clickable.
    void setEnabled(bool value);
    bool isEnabled() const { return _enabled; }
    /// Sizes the tab to a height, keeping its picture's proportions.
    void setTabHeight(double height);

    engine::Signal<ShopTabButton*> triggered;

private:
    std::string _title;
    std::string _texture;
    std::shared_ptr<hearth::SpriteButton> _button;
    std::shared_ptr<hearth::RollOverHandler> _rollOver;
    bool _enabled = true;
};

}  // namespace screens
