#pragma once
/// A word that pops up over the fight: BOOM, THUD, PSHK and BZZT over critical hits, the level-up word over a
/// follower. It springs in from nothing, overshoots a little, stays half a second of game time and fades out.

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "game/core/Entity.h"

namespace game {

class BatFloaty final : public Entity {
public:
    /// Game ms before the word fades.
    static constexpr double SHOW_TIME = 500;

    /// Centred on (x, y) of the world, at `scale` times the world's scale; tilted a little at random when
    /// `rotate`.
    BatFloaty(std::shared_ptr<engine::Texture> texture, int x, int y, double scale = 0.65, bool rotate = true);

    void create(ViewClass viewClass = nullptr) override;
    /// Once shown long enough, fades by a twentieth a frame, then leaves.
    void update() override;

    double endTime() const { return _endTime; }
    const std::shared_ptr<engine::Image>& image() const { return _image; }

private:
    std::shared_ptr<engine::Texture> _texture;
    int _x;
    int _y;
    double _scale;
    bool _rotate;
    std::shared_ptr<engine::Image> _image;
    double _endTime = 0;
};

}  // namespace game
