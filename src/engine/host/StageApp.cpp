/*
 * Joins a display tree to a host: the host calls in with elapsed time, drawing requests, input and
 * size changes, and these are passed to the animation clock, the stage, the touch router or the
 * key signal. Drawing converts the window's letterbox into stage units, so display objects never
 * deal with window points or pixels.
 */
#include "engine/host/StageApp.h"

#include "engine/core/Numbers.h"
#include "engine/core/Object.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/touch/TouchRouter.h"
#include "engine/host/Fatal.h"
#include "engine/host/SdlHost.h"
#include "engine/render/Painter.h"

namespace engine {

namespace {
constexpr std::uint32_t BARS = 0x000000;  // the colour beside a letterboxed stage
}  // namespace

StageApp::StageApp(Host& host)
    : _host(host),
      _stage(make<Stage>(host.letterbox().stageWidth, host.letterbox().stageHeight)),
      _touches(std::make_unique<TouchRouter>(_stage)),
      _background(make<Quad>(1, 1, 0)) {
    // The stage gets its density before the host is given this app, so the host's first call meets
    // a finished object.
    fit(host.letterbox());
    _host.setApp(this);
}

StageApp::~StageApp() {
    // Another app may have been bound since, and that one must stay bound.
    if (&_host.app() == this) {
        _host.setApp(nullptr);
    }
    _stage->destroy();
}

int StageApp::drawCalls() const {
    return _painter != nullptr ? _painter->lastFrameDrawCalls() : 0;
}

void StageApp::setDryDrawing(bool dry) {
    // Remembered here because the painter does not exist until the first render, which then
    // applies it.
    _dry = dry;
    if (_painter != nullptr) {
        _painter->setDry(dry);
    }
}

void StageApp::fit(const Letterbox& letterbox) {
    _stage->setSize(letterbox.stageWidth, letterbox.stageHeight);
    // The stage's points become this many of the drawable's pixels, so high-density displays get their own.
    _stage->setContentScale(letterbox.scale() * letterbox.pixelsPerPoint());
}

void StageApp::resize(const Letterbox& letterbox) {
    fit(letterbox);
}

void StageApp::frame(Ms elapsed) {
    _animation.advance(elapsed);
    _stage->advanceFrame(seconds(elapsed));
}

void StageApp::render() {
    if (_painter == nullptr) {
        _painter = std::make_unique<Painter>();
        _painter->setDry(_dry);
    }
    const Letterbox& box = _host.letterbox();
    Painter& painter = *_painter;
    Stage& stage = *_stage;
    // The whole drawable is the target, in stage points; the stage sits in it at the letterbox's offset.
    painter.beginFrame(toInt32(box.drawableWidth), toInt32(box.drawableHeight), stage.contentScale(), BARS);
    RenderState state;
    // The offsets are in window points, so dividing by the scale gives stage units. An 800x600
    // stage in a 2000x1200 window has scale 2 and a side offset of 200 points, which is 100 units.
    state.matrix = Matrix::translation(box.offsetX() / box.scale(), box.offsetY() / box.scale());
    const Rect area = state.matrix.bounds({0, 0, stage.stageWidth(), stage.stageHeight()});
    // The clip keeps objects that reach past the stage's edge from drawing over the bars.
    painter.pushClip(area);
    _background->setQuadSize(stage.stageWidth(), stage.stageHeight());
    _background->setColor(stage.color());
    _background->render(painter, state);
    // Naming the class makes this a direct call to the container's own drawing rather than a
    // virtual one.
    stage.DisplayObjectContainer::render(painter, stage.childState(state));
    painter.popClip();
    painter.endFrame();
}

void StageApp::key(KeyEvent& event) {
    keyTarget.dispatch(event);
}

void StageApp::pointer(const PointerEvent& event) {
    _touches->handle(event);
}

void StageApp::pointerLeft() {
    _touches->pointerLeft();
}

void StageApp::wheel(const WheelEvent& event) {
    _touches->wheel(event);
}

int runOnDesktop(const Host::Options& options, const std::function<void(StageApp&)>& boot) {
    std::unique_ptr<SdlHost> host;
    std::unique_ptr<StageApp> app;
    try {
        host = std::make_unique<SdlHost>(options);
        app = std::make_unique<StageApp>(*host);
        boot(*app);
    } catch (const std::exception& error) {
        fatal(options.window.title, error.what());
    }
    host->run();
    // The app goes before the host because its destructor still calls the host.
    app.reset();
    releaseRetired();
    return 0;
}

}  // namespace engine
