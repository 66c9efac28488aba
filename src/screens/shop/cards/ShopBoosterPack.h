#pragma once
/// A card that sells a pack of upgrades for gold. The upgrade panel can hold one and enables it while the gold
/// suffices; no tab places one at present.

#include <memory>

#include "engine/core/Signal.h"
#include "hearth/ui/SpriteButton.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class ShopBoosterPack final : public hearth::SizableGpuView {
public:
    static constexpr int COST = 30000;  // gold

    void init() override;
    void destroy() override;
    void updateLayout() override;

    int cost() const { return COST; }
    bool enabled() const;
    void setEnabled(bool value);

    engine::Signal<> clicked;

private:
    std::shared_ptr<hearth::SpriteButton> _button;
};

}  // namespace screens
