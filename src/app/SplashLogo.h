#pragma once
/// A logo of the splash, on the classic layer over the display: a `bounds` box that gives its extent, for scaling
/// and centring, and a `mainImage` with its picture. The maker's logo is an animated cut-out clip: it plays its
/// timeline once, stops on its last frame and says so with `splashComplete`. The publisher's logo is a still.

#include <filesystem>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "spriter/SpriterClip.h"

namespace app {

class SplashLogo final : public engine::Sprite {
public:
    /// Where the application folder keeps the splash's clips; their pieces are in the atlas `SPLASH_ATLAS`.
    static constexpr const char* CLIPS_FILE = "assets/splash/splashClips.bin";
    static constexpr const char* SPLASH_ATLAS = "splashTextures";

    /// A logo of `width` by `height` art pixels showing `picture` or `clip`; either may be null while the build
    /// lacks the art, and the logo then keeps its extent and its timeline. A timeline of no frames does not play.
    SplashLogo(std::shared_ptr<engine::Texture> picture, std::shared_ptr<spriter::SpriterClip> clip, double width,
               double height, int frames = 0);
    void init() override;

    /// The maker's animated logo: it stops at its frame 108.
    static std::shared_ptr<SplashLogo> maker(std::shared_ptr<spriter::SpriterClip> clip);
    /// The publisher's logo, a still.
    static std::shared_ptr<SplashLogo> publisher(std::shared_ptr<engine::Texture> picture);
    /// The maker's clip from the application folder, in high definition; null (and a line in the log) when its
    /// files are missing or damaged.
    static std::shared_ptr<spriter::SpriterClip> loadMakerClip(const std::filesystem::path& applicationFolder);

    engine::Quad& bounds() const { return *_bounds; }
    engine::Sprite& mainImage() const { return *_mainImage; }
    /// Runs the timeline from its first frame, at `frameRate` frames a second.
    void play(double frameRate);
    /// Whether it has a timeline to play: the maker's logo has, the publisher's has not.
    bool animated() const { return _frames > 0; }
    bool playing() const { return _frame > 0 && _frame < _frames; }

    engine::Signal<> splashComplete;

private:
    void onFrame(double seconds);
    /// The clip's own `bounds` piece, where it has one, gives the extent.
    void fitBoundsToClip();

    std::shared_ptr<engine::Texture> _picture;
    std::shared_ptr<spriter::SpriterClip> _clip;
    double _width;
    double _height;
    int _frames;
    int _frame = 0;
    double _frameTime = 0;  // seconds into the current frame
    double _frameLength = 0;
    std::shared_ptr<engine::Quad> _bounds;
    std::shared_ptr<engine::Sprite> _mainImage;
};

}  // namespace app
