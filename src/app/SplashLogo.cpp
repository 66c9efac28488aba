/*
 * Shows a splash logo as an invisible box that gives the extent and a sprite above it that holds a
 * still picture or a clip. Init builds the children and poses the clip, and play starts the
 * timeline. From then on the frame handler advances the clip and a frame counter side by side. The
 * counter, not the clip, decides when the logo is complete, so the timing holds even without the
 * art.
 */
#include "app/SplashLogo.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/display/Image.h"
#include "engine/io/Files.h"
#include "engine/io/ImageFile.h"
#include "hearth/textures/AtlasDescription.h"
#include "hearth/textures/TextureAtlas.h"
#include "spriter/SpriterClips.h"

namespace app {

namespace {
constexpr int MAKER_FRAMES = 108;  // the frame the maker's logo stops on
// The maker's clip: its box and the origin in it, in the art's pixels (art/loading/splash/poses.txt).
constexpr double MAKER_WIDTH = 1000;
constexpr double MAKER_HEIGHT = 560;
constexpr double MAKER_ORIGIN_X = 500;
constexpr double MAKER_ORIGIN_Y = 560;
constexpr const char* MAKER_CLIP = "splash";
constexpr const char* MAKER_ANIMATION = "splash";
constexpr const char* BOUNDS_PIECE = "bounds";
constexpr double PUBLISHER_WIDTH = 600;
constexpr double PUBLISHER_HEIGHT = 300;
constexpr double HIGH_DEFINITION = 1;  // the texture scale of the "-hd" art
}  // namespace

SplashLogo::SplashLogo(std::shared_ptr<engine::Texture> picture, std::shared_ptr<spriter::SpriterClip> clip,
                       double width, double height, int frames)
    : _picture(std::move(picture)), _clip(std::move(clip)), _width(width), _height(height), _frames(frames) {}

std::shared_ptr<SplashLogo> SplashLogo::maker(std::shared_ptr<spriter::SpriterClip> clip) {
    return engine::make<SplashLogo>(nullptr, std::move(clip), MAKER_WIDTH, MAKER_HEIGHT, MAKER_FRAMES);
}

std::shared_ptr<SplashLogo> SplashLogo::publisher(std::shared_ptr<engine::Texture> picture) {
    // The size is read before the picture is moved into the logo below.
    const double width = picture ? picture->width() : PUBLISHER_WIDTH;
    const double height = picture ? picture->height() : PUBLISHER_HEIGHT;
    return engine::make<SplashLogo>(std::move(picture), nullptr, width, height);
}

std::shared_ptr<spriter::SpriterClip> SplashLogo::loadMakerClip(const std::filesystem::path& applicationFolder) {
    const std::string atlas = std::string(SPLASH_ATLAS) + "-hd";
    const std::filesystem::path folder = applicationFolder / "assets/texturePacker/exports-jpgxr-hd";
    try {
        const auto description = hearth::AtlasDescription::parse(engine::readText(folder / (atlas + ".xml")), atlas);
        auto picture = engine::Texture::fromBitmap(engine::readImageFile(folder / (atlas + ".png")));
        auto pieces = std::make_shared<hearth::TextureAtlas>(std::move(picture), description);
        spriter::SpriterClips clips;
        clips.load(applicationFolder / CLIPS_FILE, HIGH_DEFINITION);
        // The lookup holds the atlas by shared pointer, so the pieces stay available for as long
        // as the clip keeps the lookup.
        return engine::make<spriter::SpriterClip>(
            clips.get(MAKER_CLIP), [pieces](const std::string& piece) { return pieces->getTexture(piece); });
    } catch (const std::exception& error) {
        engine::log("[SplashLogo] The maker's logo cannot be shown: {}", error.what());
        return nullptr;
    }
}

void SplashLogo::init() {
    _bounds = std::make_shared<engine::Quad>(_width, _height);
    // The box is there to be measured, not seen.
    _bounds->setAlpha(0);
    addChild(_bounds);
    _mainImage = std::make_shared<engine::Sprite>();
    if (_picture) {
        _mainImage->addChild(std::make_shared<engine::Image>(_picture));
    }
    addChild(_mainImage);
    if (_clip) {
        _clip->setPosition(MAKER_ORIGIN_X, MAKER_ORIGIN_Y);
        _mainImage->addChild(_clip);
        _clip->play(MAKER_ANIMATION);
        // An update of no time puts the clip in its opening pose, which the measuring in the next
        // step relies on.
        _clip->update(0);
        fitBoundsToClip();
    }
    enterFrame.add(this, &SplashLogo::onFrame);
}

// Needs the clip in its pose and both children added. When the piece is missing or has no area,
// the extent given to the constructor stays.
void SplashLogo::fitBoundsToClip() {
    engine::Image* piece = _clip->getImage(BOUNDS_PIECE);
    if (piece == nullptr) {
        return;
    }
    const engine::Rect box = piece->getBounds(this);
    if (box.width <= 0 || box.height <= 0) {
        return;
    }
    // The extent starts at the logo's corner, so that centring the box centres the picture.
    _bounds->setQuadSize(box.width, box.height);
    // The box is measured in the logo's own space, so shifting the image by its corner brings that
    // corner to zero: a box at (-20, 30) moves the image by 20 and -30.
    _mainImage->setPosition(_mainImage->x() - box.x, _mainImage->y() - box.y);
}

// Frames count from 1, since 0 means "never started". The rate divides, so it must be above zero.
// The clip is started anew because init has already begun it for the measuring.
void SplashLogo::play(double frameRate) {
    if (_frames <= 0) {
        return;
    }
    _frame = 1;
    _frameTime = 0;
    _frameLength = 1 / frameRate;
    if (_clip) {
        _clip->play(MAKER_ANIMATION);
    }
}

void SplashLogo::onFrame(double seconds) {
    if (!playing()) {
        return;
    }
    if (_clip) {
        // The clip counts in milliseconds, the frame handler in seconds.
        _clip->update(seconds * 1000);
    }
    _frameTime += seconds;
    // A slow display frame may cover several timeline frames, and the rest of the time is carried
    // over. At 24 frames a second, 0.1 seconds from frame 1 leads to frame 3 with about 0.017
    // seconds left.
    while (_frameTime >= _frameLength && _frame < _frames) {
        _frameTime -= _frameLength;
        ++_frame;
    }
    // From here on playing() is false, so the handler returns early and the signal goes out once
    // for each run.
    if (_frame == _frames) {
        splashComplete.dispatch();
    }
}

}  // namespace app
