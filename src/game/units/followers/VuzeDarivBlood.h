#pragma once
/// A drop of the meat stack's blood on the ground: one splash picture, sized, turned and mirrored at random. It lies
/// for its lifetime, then fades and takes itself out of the match.

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "game/core/Entity.h"

namespace game {

class VuzeDarivBlood final : public Entity {
public:
    /// Game ms that a drop lies before it fades.
    static constexpr double LIFETIME = 1500;

    explicit VuzeDarivBlood(std::shared_ptr<engine::Texture> texture);
    /// Its body, and a plain view holding the picture.
    void create(ViewClass viewClass = nullptr) override;
    void update() override;

    double lifetime = LIFETIME;
    /// Game ms at which it fell.
    double startTime = 0;
    const std::shared_ptr<engine::Image>& image() const { return _image; }

private:
    std::shared_ptr<engine::Texture> _texture;
    std::shared_ptr<engine::Image> _image;
};

}  // namespace game
