#pragma once
/// A brawler as it shows: its clip, quicker than most, and a shadow under its big foot. Its fists leave from its
/// middle.

#include "game/units/BaseUnitView.h"

namespace game {

class BrawlerView : public BaseUnitView {
public:
    static constexpr int THROW_TIME = 650;  // clip ms into the attack at which the fists leave
    static constexpr double PLAYBACK_SPEED = 1.2;

    using BaseUnitView::BaseUnitView;
    void init() override;
    void render() override;
    std::optional<engine::Point> attackPoint() const override { return std::nullopt; }
};

}  // namespace game
