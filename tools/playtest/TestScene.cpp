/*
 * Draws a small scene that turns time, input and the seed into marks on the stage and into
 * readable fields. After init has built the layers and hooked up the listeners, touch and wheel
 * events only store values in members; onFrame reads those, with the host's keyboard and pads, and
 * places the marks. The fields read the same state directly, so they can be ahead of the picture
 * until the next frame. Touches and the wheel are heard only once the scene is on a stage.
 */
#include "TestScene.h"

#include "engine/core/Random.h"
#include "engine/display/ButtonBase.h"
#include "engine/display/Stage.h"
#include "engine/display/touch/TouchEvent.h"

namespace playtest {

namespace {
constexpr double RUNNER_SPEED = 0.25;  // stage widths a second
constexpr double BLOCK = 0.05;         // the size of a mark, in stage heights
constexpr double TICK = 0.02;          // a held key's tick, in stage widths
constexpr double BUTTON = 0.15;        // the button's side, in stage heights

constexpr std::uint32_t RUNNER = 0xFFFFFF;
constexpr std::uint32_t POINTER = 0xFFCC00;
constexpr std::uint32_t KEY = 0x00FF00;
constexpr std::uint32_t PAD = 0x3366FF;
// Indexed by the button's State cast to int, so the order here must follow that enum and each
// state needs an entry.
constexpr std::uint32_t BUTTON_FACES[] = {0x884422, 0xAA6633, 0xFF9944, 0x444444};  // up, over, down, disabled

/// A square button that shows its state in its colour.
class SquareButton final : public engine::ButtonBase {
public:
    explicit SquareButton(double side) : _side(side) {}
    void init() override {
        ButtonBase::init();
        _face = engine::make<engine::Quad>(_side, _side, BUTTON_FACES[0]);
        addChild(_face);
    }

protected:
    void stateChanged(State state) override { _face->setColor(BUTTON_FACES[static_cast<int>(state)]); }

private:
    double _side;
    std::shared_ptr<engine::Quad> _face;
};

// Takes three draws from the shared random source, the first ending up as red. A draw of 0.5 gives
// 127 (0x7F); the range keeps each channel between 25 and 153, so the white runner stands out on
// any seed.
std::uint32_t seededColor() {
    std::uint32_t rgb = 0;
    for (int channel = 0; channel < 3; ++channel) {
        rgb = rgb << 8 | static_cast<std::uint32_t>(engine::random().between(0.1, 0.6) * 255);
    }
    return rgb;
}
}  // namespace

TestScene::TestScene(engine::Host& host, double width, double height) : _host(host), _width(width), _height(height) {}

void TestScene::init() {
    Sprite::init();
    auto field = engine::make<engine::Quad>(_width, _height, seededColor());
    field->setName("field");
    addChild(field);
    const double block = BLOCK * _height;
    _runner = engine::make<engine::Quad>(block, block, RUNNER);
    _runner->setY(_height / 2 - block / 2);
    _runner->setTouchable(false);
    addChild(_runner);

    auto button = engine::make<SquareButton>(BUTTON * _height);
    button->setName("button");
    // Leaves a margin of one button side at the right and bottom: on a 1000 by 600 stage the side
    // is 90 and the corner lies at 820, 420.
    button->setPosition(_width - 2 * BUTTON * _height, _height - 2 * BUTTON * _height);
    button->triggered.add(this, [this] { ++_presses; });
    addChild(button);

    _keys = engine::make<engine::Sprite>();
    _pads = engine::make<engine::Sprite>();
    _pointer = engine::make<engine::Quad>(1, 1, POINTER);
    // These layers are added after the button and so lie over it; they must be untouchable, or a
    // mark could take the click meant for the button.
    for (const auto& layer : {_keys, _pads}) {
        layer->setTouchable(false);
        addChild(layer);
    }
    _pointer->setTouchable(false);
    addChild(_pointer);

    enterFrame.add(this, &TestScene::onFrame);
    // The stage hears every touch and turn of the wheel that nothing below it stopped.
    addedToStage.addOnce(this, [this] {
        // stage() can be used only once the scene has been added, hence the wait; addOnce keeps a
        // second adding from doubling the listeners.
        stage()->touched.add(this, &TestScene::onTouch);
        stage()->wheeled.add(this, &TestScene::onWheel);
    });
}

// The lambdas hold `this`, so the scene must live as long as the registry is read.
void TestScene::addFields(Registry& registry) {
    registry.addField("pointerX", [this] { return _pointerX; });
    registry.addField("pointerY", [this] { return _pointerY; });
    registry.addField("touching", [this] { return _touching; });
    registry.addField("keysHeld", [this] { return _host.keyboard().held().size(); });
    registry.addField("wheel", [this] { return _wheel; });
    registry.addField("stickX", [this]() -> nlohmann::json {
        if (_host.pads().devices().empty()) {
            return nullptr;
        }
        return _host.pads().devices().front()->axis(0)->value();
    });
    registry.addField("presses", [this] { return _presses; });
}

// Works as a pool: quads are made up to `index` and reused on later frames. Size and colour count
// only when a quad is made, so a group must keep to one of each.
engine::Quad& TestScene::mark(engine::Sprite& group, int index, double size, std::uint32_t color) {
    while (group.numChildren() <= index) {
        group.addChild(engine::make<engine::Quad>(size, size, color));
    }
    auto& quad = static_cast<engine::Quad&>(*group.getChildAt(index));
    quad.setVisible(true);
    return quad;
}

void TestScene::hideFrom(engine::Sprite& group, int count) {
    for (int i = count; i < group.numChildren(); ++i) {
        group.getChildAt(i)->setVisible(false);
    }
}

void TestScene::onFrame(double seconds) {
    double x = _runner->x() + seconds * RUNNER_SPEED * _width;
    // A loop and not a single subtraction, since a long frame may cross the stage more than once.
    // At width 1000, x 990 and 0.1 seconds, 1015 wraps to 15.
    while (x >= _width) {
        x -= _width;
    }
    _runner->setX(x);

    const double block = BLOCK * _height;
    const double size = _touching ? block : block / 2;
    _pointer->setQuadSize(size, size);
    _pointer->setPosition(_pointerX - size / 2, _pointerY - size / 2);

    const int keys = static_cast<int>(_host.keyboard().held().size());
    for (int key = 0; key < keys; ++key) {
        // Ticks sit one and a half widths apart: at width 1000 they are 20 wide and start at 0,
        // 30, 60.
        mark(*_keys, key, TICK * _width, KEY).setX(key * TICK * _width * 1.5);
    }
    hideFrom(*_keys, keys);

    int pad = 0;
    for (const auto& device : _host.pads().devices()) {
        engine::Quad& dot = mark(*_pads, pad++, block, PAD);
        // Maps an axis from -1..1 to the stage less the dot's size, so the dot stays whole at both
        // ends; 0 puts it in the middle.
        dot.setPosition((device->axis(0)->value() + 1) / 2 * (_width - block),
                        (device->axis(1)->value() + 1) / 2 * (_height - block));
    }
    hideFrom(*_pads, pad);
}

void TestScene::onTouch(engine::TouchEvent& event) {
    const engine::Touch* touch = event.getTouch(nullptr);
    // Only the mouse moves the mark; other touches leave position and state as they were.
    if (touch == nullptr || touch->id != engine::MOUSE_TOUCH_ID) {
        return;
    }
    _pointerX = touch->globalX;
    _pointerY = touch->globalY;
    _touching = touch->phase == engine::TouchPhase::Began || touch->phase == engine::TouchPhase::Moved;
}

void TestScene::onWheel(engine::ScrollWheelEvent& event) {
    // A running sum, so turns in opposite directions cancel out.
    _wheel += event.delta;
}

}  // namespace playtest
