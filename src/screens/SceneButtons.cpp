/*
 * Turns two coloured rectangles into named buttons, wires them to the view's goNext and goBack,
 * and sizes them as fractions of the view. build must run before layOut, which places the buttons
 * it made and passes over a back button that was left out.
 */
#include "screens/SceneButtons.h"

#include "engine/display/Quad.h"

namespace screens {

namespace {
constexpr double BUTTON_WIDTH = 0.15;  // of the view's width
constexpr double BUTTON_HEIGHT = 0.1;  // of the view's height
constexpr double BUTTON_Y = 0.85;      // the centre, down the view
constexpr double BACK_X = 0.12;        // the centres, across the view
constexpr double NEXT_X = 0.88;
constexpr std::uint32_t BACK_COLOR = 0x8C2F2F;
constexpr std::uint32_t NEXT_COLOR = 0x2F8C45;

std::shared_ptr<hearth::SpriteButton> button(const char* name, std::uint32_t color) {
    auto face = std::make_shared<engine::Sprite>();
    face->addChild(std::make_shared<engine::Quad>(1, 1, color));
    auto made = engine::make<hearth::SpriteButton>(face);
    made->setName(name);
    return made;
}
}  // namespace

void SceneButtons::build(hearth::SizableGpuView& view, bool withBack) {
    _next = button("next", NEXT_COLOR);
    // The view is captured by reference and also owns the listener, so it must outlive the
    // button's use.
    _next->triggered.add(&view, [&view] { view.goNext(); });
    view.addChild(_next);
    if (withBack) {
        _back = button("back", BACK_COLOR);
        _back->triggered.add(&view, [&view] { view.goBack(); });
        view.addChild(_back);
        view.setFocusOrder({_next, _back});
    } else {
        view.setFocusOrder({_next});
    }
}

void SceneButtons::layOut(const hearth::SizableGpuView& view) {
    const double width = BUTTON_WIDTH * view.viewWidth();
    const double height = BUTTON_HEIGHT * view.viewHeight();
    auto place = [&](hearth::SpriteButton& made, double x) {
        // Relies on `button` having put the quad first in the face.
        auto& face = static_cast<engine::Quad&>(*made.sprite()->getChildAt(0));
        face.setQuadSize(width, height);
        made.center();
        // Turns a centre into a corner: in a view 1000 wide the button is 150 wide, and next gets
        // x = 880 - 75 = 805.
        made.setPosition(x * view.viewWidth() - width / 2, BUTTON_Y * view.viewHeight() - height / 2);
    };
    place(*_next, NEXT_X);
    if (_back) {
        place(*_back, BACK_X);
    }
}

}  // namespace screens
