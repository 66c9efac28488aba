#pragma once
/// The town's health on the mini map: an upright bar that empties from the top as the fountain is hit, split by
/// a divider for each level of the town's health upgrade.

#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "hearth/views/SizableGpuView.h"

namespace game {

class MiniMapHealthBar : public hearth::SizableGpuView {
public:
    MiniMapHealthBar(int width, int height);
    void init() override;
    void updateLayout() override;

    /// Value − 1 dividers split the bar into that many parts.
    void setNumSegments(int value);
    int numSegments() const { return static_cast<int>(_segments.size()) + 1; }
    /// The health shown, 0 to 1.
    void setPercent(double value);
    double percent() const { return _percent; }

    const engine::Image& fill() const { return *_fill; }
    const engine::Image& background() const { return *_bg; }
    const std::vector<std::shared_ptr<engine::Image>>& segments() const { return _segments; }

private:
    void layOutFill();

    int _width;
    int _height;
    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Image> _fill;
    std::shared_ptr<engine::Image> _frame;
    std::shared_ptr<engine::Sprite> _segmentsLayer;
    std::vector<std::shared_ptr<engine::Image>> _segments;
    double _percent = 1;
    int _segmentsCount = 1;
};

}  // namespace game
