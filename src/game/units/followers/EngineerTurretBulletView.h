#pragma once
/// A turret's shell in flight: it swells to twice its size as it leaves the barrel, turned along its flight. Its
/// hit box keeps the size it had at the muzzle.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class EngineerTurretBulletView : public View {
public:
    using View::View;
    void init() override;
    void render() override;

protected:
    std::shared_ptr<engine::Image> image;
};

}  // namespace game
