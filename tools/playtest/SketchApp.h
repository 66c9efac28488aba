#pragma once
/// What the driver plays while no game is booted under it: a coloured field (its colour drawn from the seed), a
/// block that crosses it with time, a mark under the pointer, one tick per held key and a dot for each pad's left
/// stick. It shows on shots that time, input and the seed reach a frame, and it logs errors as the game does.

#include <filesystem>
#include <memory>

#include "PlaytestRegistry.h"
#include "engine/core/Object.h"
#include "engine/host/TestHost.h"

namespace playtest {

class SketchApp final : public engine::HostApp {
public:
    SketchApp(engine::TestHost& host, std::filesystem::path errorLog);

    /// Its fields: pointerX, pointerY (stage units), touching, keysHeld, wheel, stickX.
    void addFields(Registry& registry);

    void frame(engine::Ms elapsed) override;
    void render() override;
    void pointer(const engine::PointerEvent& event) override;
    void wheel(const engine::WheelEvent& event) override { _wheel += event.delta; }
    void error(std::string_view where, const std::exception& error) override;

private:
    engine::TestHost& _host;
    std::filesystem::path _errorLog;
    float _background[3];
    double _runnerX = 0;
    double _pointerX = 0;
    double _pointerY = 0;
    bool _touching = false;
    double _wheel = 0;
};

}  // namespace playtest
