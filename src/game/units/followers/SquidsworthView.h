#pragma once
/// Squidsworth as he shows: a dapper squid with his mallet, his clip placed a little ahead of the way he faces.

#include "game/units/BaseUnitView.h"

namespace game {

class SquidsworthView : public BaseUnitView {
public:
    using BaseUnitView::BaseUnitView;
    void init() override;
    /// The base render, then the clip's x for the facing.
    void render() override;
};

}  // namespace game
