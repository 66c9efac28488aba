#pragma once
/// The close button that unrolls below an open card's details: a tab with "Close" on it. A tap or a focus press
/// reports `triggered`.

#include <memory>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "hearth/ui/IButtonDispatcher.h"
#include "hearth/ui/SpriteButton.h"

namespace screens {

class ShopCloseButton final : public engine::Sprite, public hearth::IButtonDispatcher {
public:
    void init() override;
    void destroy() override;
    void dispatchButtonEvent() override { triggered.dispatch(); }

    engine::Signal<> triggered;
    const std::shared_ptr<hearth::SpriteButton>& button() const { return _button; }

private:
    std::shared_ptr<hearth::SpriteButton> _button;
};

}  // namespace screens
