#include "screens/title/CreditsView.h"

#include <gtest/gtest.h>

#include "hearth/device/DeviceUtils.h"
#include "hearth/device/TestDevice.h"
#include "screens/title/CreditsClip.h"
#include "screens/title/TitleFixture.h"

namespace screens::test {

namespace {

class CreditsViewTest : public TitleFixture {
protected:
    static constexpr double HINT_ROOM = 60;

    void screen(const char* name, int width, int height) {
        hearth::test::useDevice({.width = width, .height = height, .device = name});
    }
};

TEST_F(CreditsViewTest, ThePageStandsWholeInTheViewAndHoldsItsLinks) {
    // The phone's page carries four links under its words; a squarer screen leaves the desktop page no room at
    // its sides. Either way the page stays inside the view, and the links stand on it above its closing hint.
    struct Case {
        const char* device;
        int width;
        int height;
    };
    for (const Case& at : {Case{hearth::DeviceUtils::DESKTOP, 1280, 720}, Case{hearth::DeviceUtils::DESKTOP, 1024, 768},
                           Case{hearth::DeviceUtils::IPHONE, 1280, 720}, Case{hearth::DeviceUtils::IPAD, 1024, 768}}) {
        SCOPED_TRACE(std::string(at.device) + " " + std::to_string(at.width) + "x" + std::to_string(at.height));
        screen(at.device, at.width, at.height);
        auto view = engine::make<CreditsView>(nullptr);
        view->setSize(at.width, at.height);
        CreditsClip& page = view->clip();
        // The page hangs on the classic layer, which the view centres on itself.
        const engine::DisplayObjectContainer& layer = *page.parent();
        engine::Rect bounds = page.getBounds(&layer);
        bounds.x += layer.x();
        bounds.y += layer.y();
        EXPECT_GT(bounds.x, 0);
        EXPECT_LT(bounds.x + bounds.width, at.width);
        EXPECT_GT(bounds.y, 0);
        EXPECT_LT(bounds.y + bounds.height, at.height);
        EXPECT_EQ(page.links().empty(), std::string(at.device) == hearth::DeviceUtils::DESKTOP);
        for (const auto& link : page.links()) {
            const engine::Rect button = link->getBounds(&page);
            // The hint that closes the page stands in its last 60 points.
            EXPECT_LT(button.y + button.height, page.pageHeight() - HINT_ROOM) << link->name();
        }
        view->destroy();
    }
}

}  // namespace

}  // namespace screens::test
