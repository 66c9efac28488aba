// The shut curtain covers the screen in its doors' colour; once open, the screen shows again.

#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/render/GlFixture.h"
#include "screens/LoadingView.h"

namespace screens {
namespace {

std::shared_ptr<engine::Texture> solid(std::uint8_t red, int size = 4) {
    engine::Bitmap pixels(size, size);
    for (int i = 0; i < size * size; ++i) {
        pixels.pixels[i * 4] = red;
        pixels.pixels[i * 4 + 3] = 255;
    }
    return engine::Texture::fromBitmap(pixels);
}

class CurtainDrawTest : public engine::GlFixture {};

TEST_F(CurtainDrawTest, TheShutDoorsCoverTheScreen) {
    LoadingArt art;
    art.bar = art.barShading = art.centerBuckle = art.centerTab = art.sideTab = art.spinner = art.skull =
        art.tipStripBg = solid(255);
    auto stage = engine::make<engine::Stage>(WIDTH, HEIGHT);
    stage->setColor(0x0000FF);
    auto curtain = engine::make<LoadingView>(art);
    stage->mainRoot().addChild(curtain);
    curtain->setSize(WIDTH, HEIGHT);

    stage->render(*painter);
    expectNear(pixel(2, 8), {0x23, 0x23, 0x1F, 255});            // the top door
    expectNear(pixel(2, HEIGHT - 8), {0x23, 0x23, 0x1F, 255});   // the bottom door
    expectNear(pixel(WIDTH / 2, HEIGHT / 2), {255, 0, 0, 255});  // the badge on the meeting line

    curtain->removeFromParent();
    stage->render(*painter);
    expectNear(pixel(2, 8), {0, 0, 255, 255});
    engine::releaseRetired();
}

}  // namespace
}  // namespace screens
