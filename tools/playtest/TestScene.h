#pragma once
/// What the driver shows while no game is booted under it, built of quads on the real stage: a field coloured from
/// the seed, a block that crosses it with time, a mark under the pointer (larger while pressed), a tick for each
/// held key, a dot for each pad's left stick, and a button called "button" that counts its presses. Its shots show
/// that time, input and the seed reach a drawn frame through the stage, the touch routing and the renderer.

#include <memory>

#include "PlaytestRegistry.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/host/Host.h"

namespace engine {
class TouchEvent;
struct ScrollWheelEvent;
}  // namespace engine

namespace playtest {

class TestScene final : public engine::Sprite {
public:
    TestScene(engine::Host& host, double width, double height);
    void init() override;

    /// Its fields: pointerX, pointerY (stage units), touching, keysHeld, wheel, stickX, presses.
    void addFields(Registry& registry);

private:
    void onFrame(double seconds);
    void onTouch(engine::TouchEvent& event);
    void onWheel(engine::ScrollWheelEvent& event);
    /// Shows `count` quads in `group`, adding the ones missing; the first `count` stay visible.
    static engine::Quad& mark(engine::Sprite& group, int index, double size, std::uint32_t color);
    static void hideFrom(engine::Sprite& group, int count);

    engine::Host& _host;
    double _width;
    double _height;
    std::shared_ptr<engine::Quad> _runner;
    std::shared_ptr<engine::Quad> _pointer;
    std::shared_ptr<engine::Sprite> _keys;
    std::shared_ptr<engine::Sprite> _pads;
    double _pointerX = 0;
    double _pointerY = 0;
    bool _touching = false;
    double _wheel = 0;
    int _presses = 0;
};

}  // namespace playtest
