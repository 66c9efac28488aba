#pragma once
/// The wizard's bolt in flight: one picture along its flight, sized by the wizard's level alone.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class WizardLightningView : public View {
public:
    using View::View;
    void init() override;

    std::shared_ptr<engine::Image> image;
};

}  // namespace game
