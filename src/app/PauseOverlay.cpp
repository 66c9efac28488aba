/*
 * Builds a black backdrop with the logo above it once, hidden, and sizes both later for whatever
 * stage it is given. Layout needs the children that init makes, so init must have run first.
 */
#include "app/PauseOverlay.h"

#include "engine/core/Numbers.h"
#include "engine/display/Image.h"

namespace app {

namespace {
constexpr std::uint32_t BG_COLOR = 0x000000;
constexpr double MARGIN = 100;       // pixels beyond the stage, so that no edge shows
constexpr double LOGO_HEIGHT = 0.2;  // of the stage's height
constexpr double LOGO_SIDE = 256;    // the logo's extent without its picture
}  // namespace

void PauseOverlay::init() {
    _bg = std::make_shared<engine::Quad>(1, 1, BG_COLOR);
    addChild(_bg);
    _logo = std::make_shared<engine::Sprite>();
    if (_logoPicture) {
        auto image = std::make_shared<engine::Image>(_logoPicture);
        // With the pivot at the picture's middle, the logo's position is its centre.
        image->setPivot(image->quadWidth() / 2, image->quadHeight() / 2);
        _logo->addChild(image);
    }
    addChild(_logo);
    setVisible(false);
}

void PauseOverlay::layOut(double stageWidth, double stageHeight) {
    _bg->setQuadSize(stageWidth + MARGIN, stageHeight + MARGIN);
    // The scale comes from the height alone: on a stage 1000 high, a picture 256 high gets 0.2 *
    // 1000 / 256, about 0.78.
    const double pictureHeight = _logoPicture ? _logoPicture->height() : LOGO_SIDE;
    _logo->setScale(LOGO_HEIGHT * stageHeight / pictureHeight);
    // Whole pixels for the centre: a stage 801 wide puts it at 400.
    _logo->setPosition(static_cast<double>(engine::toInt(stageWidth / 2)),
                       static_cast<double>(engine::toInt(stageHeight / 2)));
}

}  // namespace app
