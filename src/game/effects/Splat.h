#pragma once
/// A short splash where something was struck: a few frames of art, 50 ms of game time each, centred on the point
/// of the hit, after which the splash takes itself out of the match. The blood of units and the crystal chips of
/// the fountain are its kinds.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "game/core/Entity.h"
#include "hearth/textures/TextureAtlas.h"

namespace game {

class Splat : public Entity {
public:
    /// Game ms each frame shows, at least.
    static constexpr double FRAME_LENGTH = 50;

    using Frames = std::vector<std::shared_ptr<engine::Texture>>;

    /// At (x, y) of the world, at `scale` times the world's scale.
    Splat(int x, int y, double scale);

    void update() override;

    int currentFrame() const { return _currentFrame; }
    double nextFrameTime() const { return _nextFrameTime; }
    const std::shared_ptr<engine::Image>& image() const { return _image; }

protected:
    /// The frames of a kind, looked up in the game's atlas at its first splat and again after a new atlas.
    struct FrameCache {
        std::weak_ptr<hearth::TextureAtlas> atlas;
        Frames frames;
    };
    static const Frames& framesOf(FrameCache& cache, const std::string& prefix);

    /// Builds the body, the view and the first frame.
    void build(const Frames& frames);

private:
    void showFrame();

    int _x;
    int _y;
    double _scale;
    Frames _frames;
    std::shared_ptr<engine::Image> _image;
    int _currentFrame = 0;
    double _nextFrameTime = 0;
};

/// The blood of a unit struck by a projectile.
class Bloodsplat final : public Splat {
public:
    static constexpr const char* FRAMES = "inGame/Bloodsplat-";
    static constexpr double SCALE = 1.5;  // of the world's

    Bloodsplat(int x, int y) : Splat(x, y, SCALE) {}
    void create(ViewClass viewClass = nullptr) override;
};

/// Chips of the fountain's crystal, tinted green to red as it takes damage.
class Gemsplat final : public Splat {
public:
    static constexpr const char* FRAMES = "inGame/crystaldamage";
    static constexpr double SCALE = 2.49;  // of the world's
    /// The tint at each damage level, 0 to 3.
    static constexpr std::uint32_t TINTS[] = {0x99EF3A, 0xF0FF2F, 0xFFB328, 0xCC2216};

    /// Levels beyond 3 count as 3.
    Gemsplat(int x, int y, int damageLevel = 0);
    void create(ViewClass viewClass = nullptr) override;

    int damageLevel() const { return _damageLevel; }

private:
    int _damageLevel;
};

}  // namespace game
