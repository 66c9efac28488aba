#pragma once
/// A soft shadow on the ground, centred on its body: where the fire golem's mortar shell is about to fall. Its
/// user places, scales and fades it, and ends it.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/Entity.h"

namespace game {

class Shadow final : public Entity {
public:
    void create(ViewClass viewClass = nullptr) override;

    const std::shared_ptr<engine::Image>& image() const { return _image; }

private:
    std::shared_ptr<engine::Image> _image;
};

}  // namespace game
