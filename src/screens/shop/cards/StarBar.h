#pragma once
/// The row of level stars on both faces of a shop card: bought levels shine, the level to buy next can be marked,
/// and a bonus last level, sold only after the campaign, shows red until it is bought.

#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class StarBar final : public hearth::SizableGpuView {
public:
    explicit StarBar(int numStars = 5, bool highlightNextLevel = false, bool enableBonusLevel = false,
                     bool showBonusLevel = false);
    void init() override;

    int numStars() const { return _numStars; }
    int level() const { return _level; }
    void setLevel(int value);
    /// The region name each star shows now, left to right.
    std::vector<std::string> starNames() const;

    /// Scales the row to the bar's height; the width follows.
    void updateLayout() override;

private:
    int _numStars;
    bool _highlightNextLevel;
    bool _enableBonusLevel;
    bool _showBonusLevel;
    int _level = 0;
    std::shared_ptr<engine::Sprite> _row;
    std::vector<std::shared_ptr<engine::Image>> _stars;
    std::vector<std::string> _names;
};

}  // namespace screens
