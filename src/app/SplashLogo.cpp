#include "app/SplashLogo.h"

#include "engine/display/Image.h"

namespace app {

namespace {
constexpr int MAKER_FRAMES = 108;    // the frame the maker's logo stops on
constexpr double MAKER_WIDTH = 800;  // the logos' extent, in the art's pixels
constexpr double MAKER_HEIGHT = 600;
constexpr double PUBLISHER_WIDTH = 600;
constexpr double PUBLISHER_HEIGHT = 300;
}  // namespace

std::shared_ptr<SplashLogo> SplashLogo::maker(std::shared_ptr<engine::Texture> picture) {
    const double width = picture ? picture->width() : MAKER_WIDTH;
    const double height = picture ? picture->height() : MAKER_HEIGHT;
    return engine::make<SplashLogo>(std::move(picture), width, height, MAKER_FRAMES);
}

std::shared_ptr<SplashLogo> SplashLogo::publisher(std::shared_ptr<engine::Texture> picture) {
    const double width = picture ? picture->width() : PUBLISHER_WIDTH;
    const double height = picture ? picture->height() : PUBLISHER_HEIGHT;
    return engine::make<SplashLogo>(std::move(picture), width, height);
}

void SplashLogo::init() {
    _bounds = std::make_shared<engine::Quad>(_width, _height);
    _bounds->setAlpha(0);
    addChild(_bounds);
    _mainImage = std::make_shared<engine::Sprite>();
    if (_picture) {
        _mainImage->addChild(std::make_shared<engine::Image>(_picture));
    }
    addChild(_mainImage);
    enterFrame.add(this, &SplashLogo::onFrame);
}

void SplashLogo::play(double frameRate) {
    if (_frames <= 0) {
        return;
    }
    _frame = 1;
    _frameTime = 0;
    _frameLength = 1 / frameRate;
}

void SplashLogo::onFrame(double seconds) {
    if (!playing()) {
        return;
    }
    _frameTime += seconds;
    while (_frameTime >= _frameLength && _frame < _frames) {
        _frameTime -= _frameLength;
        ++_frame;
    }
    if (_frame == _frames) {
        splashComplete.dispatch();
    }
}

}  // namespace app
