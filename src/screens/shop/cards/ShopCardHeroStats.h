#pragma once
/// The stat line of a hero or town upgrade's details: what the upgrade gives now and after the next purchase,
/// with its unit, or the upgrade's own text for the next level.

#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "game/model/ShopItemData.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class ShopCardHeroStats final : public hearth::SizableGpuView {
public:
    explicit ShopCardHeroStats(std::shared_ptr<game::ShopItemData> item) : _item(std::move(item)) {}
    void updateLayout() override;
    void updateData(double current, double next);

    /// A value as the player reads it: buffs as whole percentages, cut toward zero.
    static double displayValue(const std::string& type, double value);

    /// The texts shown now, and whether the second one is there.
    const std::string& currentText() const { return _currentText; }
    const std::string& nextText() const { return _nextText; }

private:
    void build();

    std::shared_ptr<game::ShopItemData> _item;
    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Image> _icon;
    std::shared_ptr<engine::TextField> _title;
    std::shared_ptr<engine::Sprite> _values;
    std::string _currentText;
    std::string _nextText;
};

}  // namespace screens
