#pragma once
/// The three stat cells of a unit's details: health, range and attack at the unit's level, with the next level's
/// value in green beside each that a purchase would change.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "game/model/UnitProps.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class ShopCardStats final : public hearth::SizableGpuView {
public:
    void updateLayout() override;
    void updateData(const game::UnitProps& current, const game::UnitProps& next);

    /// How much harder a kind hits than its damage says: brawlers and ninjas strike three times, the engineer
    /// fires a burst and a half.
    static double attackFactor(const std::string& followerType);

    /// What a cell shows: its current value and, when a purchase would change it, the next one.
    struct Cell {
        std::string current;
        std::string next;
    };
    const std::vector<Cell>& cells() const { return _cells; }

private:
    void build();
    void addText(const engine::Image& icon, const std::string& current, const std::string& next);

    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Image> _health;
    std::shared_ptr<engine::Image> _range;
    std::shared_ptr<engine::Image> _attack;
    std::shared_ptr<engine::Sprite> _values;
    std::vector<Cell> _cells;
};

}  // namespace screens
