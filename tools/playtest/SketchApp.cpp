#include "SketchApp.h"

#include <epoxy/gl.h>

#include <fstream>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

namespace playtest {

namespace {
constexpr double RUNNER_SPEED = 0.25;  // stage widths a second
constexpr double BLOCK = 0.05;         // the size of a mark, in stage heights
constexpr double TICK = 0.02;          // a held key's tick, in stage widths

/// Fills a rectangle given in stage units, through the letterbox.
void fill(const engine::Letterbox& box, double x, double y, double width, double height, float r, float g, float b) {
    const auto viewport = box.viewport();
    const double scale = viewport.width / box.stageWidth;
    const double top = viewport.y + y * scale;
    glScissor(engine::toInt32(viewport.x + x * scale), engine::toInt32(box.drawableHeight - top - height * scale),
              engine::toInt32(width * scale), engine::toInt32(height * scale));
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}
}  // namespace

SketchApp::SketchApp(engine::TestHost& host, std::filesystem::path errorLog)
    : _host(host), _errorLog(std::move(errorLog)) {
    for (float& channel : _background) {
        channel = static_cast<float>(engine::random().between(0.1, 0.6));
    }
}

void SketchApp::addFields(Registry& registry) {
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
}

void SketchApp::frame(engine::Ms elapsed) {
    const double width = _host.letterbox().stageWidth;
    _runnerX += engine::seconds(elapsed) * RUNNER_SPEED * width;
    while (_runnerX >= width) {
        _runnerX -= width;
    }
}

void SketchApp::render() {
    const engine::Letterbox& box = _host.letterbox();
    glViewport(0, 0, engine::toInt32(box.drawableWidth), engine::toInt32(box.drawableHeight));
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    const double w = box.stageWidth;
    const double h = box.stageHeight;
    const double block = BLOCK * h;
    fill(box, 0, 0, w, h, _background[0], _background[1], _background[2]);
    fill(box, _runnerX, h / 2 - block / 2, block, block, 1, 1, 1);
    const double mark = _touching ? block : block / 2;
    fill(box, _pointerX - mark / 2, _pointerY - mark / 2, mark, mark, 1, 0.8f, 0);
    for (std::size_t key = 0; key < _host.keyboard().held().size(); ++key) {
        fill(box, static_cast<double>(key) * TICK * w * 1.5, 0, TICK * w, TICK * w, 0, 1, 0);
    }
    int pad = 0;
    for (const auto& device : _host.pads().devices()) {
        const double x = (device->axis(0)->value() + 1) / 2 * (w - block);
        const double y = (device->axis(1)->value() + 1) / 2 * (h - block);
        fill(box, x, y, block, block, 0.2f, 0.4f + 0.2f * static_cast<float>(pad++ % 3), 1);
    }
    glDisable(GL_SCISSOR_TEST);
}

void SketchApp::pointer(const engine::PointerEvent& event) {
    _pointerX = event.x;
    _pointerY = event.y;
    _touching = event.phase == engine::TouchPhase::Began || event.phase == engine::TouchPhase::Moved;
}

void SketchApp::error(std::string_view where, const std::exception& error) {
    std::ofstream log(_errorLog, std::ios::app);
    log << "Error in " << where << ": " << error.what() << "\n";
}

}  // namespace playtest
