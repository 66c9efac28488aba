/*
 * Builds two door layers out of sprites, lays them out from the view's size and moves them with
 * tweens. Closing is a chain: closeDoors sends both layers to the meeting line, the lower door's
 * tween starts the latch, the skull's turn ends in onDoorsClosed, and a timer there dispatches
 * doorsClosed. openDoors undoes the latch first, swings the layers out and ends in onDoorsOpened.
 * Tween ids gather in _motion and the two timers in their own fields, so that stopMotion can end
 * either direction midway. init must run before layout or motion, which use the pieces it makes.
 */
#include "screens/LoadingView.h"

#include <cmath>
#include <numbers>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/display/DisplayProperties.h"

namespace screens {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t DOOR_COLOR = 0x23231F;
constexpr double BAR_HEIGHT = 0.02;  // of the view's height; the latch, badge and clamps follow it
// In radians. The skull lies at this angle while the doors are open and stands at 0 once they are
// latched; the spinner does the reverse.
constexpr double QUARTER_TURN = -std::numbers::pi / 2;
constexpr double BADGE_SHUT = 0.96;  // of the latch's scale, pressed in once the doors meet

// A close adds up to 350 ms of slam, 350 ms of wait and 400 ms of skull turn, so the callback runs
// after about 1100 ms and `doorsClosed` follows at about 1200 ms.
constexpr engine::Ms SLAM = 350ms;
constexpr engine::Ms LATCH = 300ms;
constexpr engine::Ms SKULL_WAIT = 350ms;
constexpr engine::Ms SKULL_TURN = 400ms;
constexpr engine::Ms CLOSED_NOTICE = 100ms;  // from the latch to `doorsClosed`
constexpr engine::Ms OPEN_START = 1ms;
// Counted from the start of the opening, like the swing's wait. The skull has finished turning at
// 400 ms and the latch at 700 ms, which leaves 100 ms before the doors move.
constexpr engine::Ms UNLATCH_WAIT = 400ms;
constexpr engine::Ms SWING_WAIT = 800ms;
constexpr engine::Ms SWING = 700ms;

// The getter and setter refer to the object itself, so it must outlive every tween that uses the
// property.
engine::Property rotationOf(engine::DisplayObject& object) {
    return {&object, "rotation", [&object] { return object.rotation(); },
            [&object](double value) { object.setRotation(value); }};
}

// With the pivot in the middle, rotation and scale act about the picture's centre, and setPosition
// places that centre rather than a corner.
void centrePivot(engine::Image& image) {
    image.setPivot(image.quadWidth() / 2, image.quadHeight() / 2);
}

}  // namespace

// A null texture is not noticed here; `image` throws for it when a piece is built from it.
LoadingArt LoadingArt::fromAtlas(const std::function<std::shared_ptr<engine::Texture>(const std::string&)>& byName,
                                 const hearth::TexturesByPrefix& byPrefix, TipStrip::TextMaker tipText) {
    LoadingArt art;
    art.bar = byName("bar");
    art.barShading = byName("barShading");
    art.centerBuckle = byName("centerBuckle");
    art.centerTab = byName("centerTab");
    art.sideTab = byName("sideTab");
    art.spinner = byName("spinner");
    art.skull = byName("skull");
    art.tipStripBg = byName("tipStripBg");
    art.scratches = byPrefix("scratch");
    art.tipText = std::move(tipText);
    return art;
}

// Makes a new picture on each call over the same texture, so one bar texture serves both doors and
// one tab texture both sides.
std::shared_ptr<engine::Image> LoadingView::image(const std::shared_ptr<engine::Texture>& texture) const {
    if (!texture) {
        throw engine::Error("[LoadingView] a picture of the curtain is missing from " + _art.atlasName);
    }
    return std::make_shared<engine::Image>(texture);
}

void LoadingView::init() {
    _top = std::make_shared<engine::Sprite>();
    _bottom = std::make_shared<engine::Sprite>();
    buildDoor(*_bottom, _bottomDoor, _bottomScratches);
    buildDoor(*_top, _topDoor, _topScratches);
    // Second handles to the doors' own strips, not copies.
    _topShading = _topDoor.shading;
    _bottomShading = _bottomDoor.shading;

    _centerBuckle = image(_art.centerBuckle);
    centrePivot(*_centerBuckle);
    _bottom->addChild(_centerBuckle);
    _tipStrip = engine::make<TipStrip>(_art.tipStripBg, _art.tipText);
    _tipStrip->setVisible(false);
    _bottom->addChild(_tipStrip);

    _centerTab = image(_art.centerTab);
    centrePivot(*_centerTab);
    _top->addChild(_centerTab);
    // The group lets one scale and one position move the whole badge, while spinner and skull
    // inside it keep their separate rotations.
    _middle = std::make_shared<engine::Sprite>();
    _spinner = image(_art.spinner);
    centrePivot(*_spinner);
    _skull = image(_art.skull);
    centrePivot(*_skull);
    _middle->addChild(_spinner);
    _middle->addChild(_skull);
    _top->addChild(_middle);
    _leftTab = image(_art.sideTab);
    _rightTab = image(_art.sideTab);
    centrePivot(*_leftTab);
    centrePivot(*_rightTab);
    _top->addChild(_leftTab);
    _top->addChild(_rightTab);

    addChild(_bottom);
    // Added after the lower door, so that the latch and badge, which reach past the meeting line,
    // are drawn over it.
    addChild(_top);
    engine::log("[LoadingView] Created. atlas = {}", _art.atlasName);
}

// The order of adding is the drawing order: background, scratches, shading, bar. The 1 by 1 quad
// gets its real size in layOutDoor. Scratches are appended, so each list must be passed only once.
void LoadingView::buildDoor(engine::Sprite& layer, Door& door, std::vector<std::shared_ptr<engine::Image>>& scratches) {
    door.background = std::make_shared<engine::Quad>(1, 1, DOOR_COLOR);
    door.shading = std::make_shared<engine::Sprite>();
    door.bar = image(_art.bar);
    layer.addChild(door.background);
    for (const auto& texture : _art.scratches) {
        scratches.push_back(image(texture));
        layer.addChild(scratches.back());
    }
    layer.addChild(door.shading);
    layer.addChild(door.bar);
}

int LoadingView::doorHeight() const {
    return static_cast<int>(engine::toInt(viewHeight() / 2.0));
}

// The scale that makes the bar's texture exactly as high as the bar: a view 1000 high with a
// texture of 40 gives 1000 * 0.02 / 40 = 0.5. A texture without height gives 1 instead of a
// division by zero.
double LoadingView::latchScale() const {
    const double barTexture = _art.bar->height();
    return barTexture > 0 ? viewHeight() * BAR_HEIGHT / barTexture : 1;
}

void LoadingView::updateLayout() {
    const int width = std::max(0, viewWidth());
    const int topHeight = std::max(0, doorHeight());
    // The lower door takes what the upper one leaves, so the two always fill the view: a height of
    // 721 splits into 360 and 361 with no gap.
    const int bottomHeight = std::max(0, viewHeight() - topHeight);
    const double barHeight = viewHeight() * BAR_HEIGHT;
    const double scale = latchScale();

    layOutDoor(_topDoor, width, topHeight, false);
    layOutDoor(_bottomDoor, width, bottomHeight, true);
    layOutShading(*_topShading, width, topHeight - barHeight);
    layOutShading(*_bottomShading, width, barHeight);
    // Has to follow layOutShading, which resets the scale to 1. Flipped, the strip extends upwards
    // from its y, the upper edge of the bar.
    _topShading->setScaleY(-1);  // its dark edge against the bar

    // The latch, badge and clamps sit on the meeting line, which is the top door's lower edge.
    _centerTab->setScale(scale);
    _centerTab->setPosition(width / 2.0, topHeight);
    _middle->setScale(scale);
    _middle->setPosition(width / 2.0, topHeight);
    _leftTab->setScale(scale);
    _leftTab->setPosition(_leftTab->width() / 2, topHeight - barHeight / 2);
    _rightTab->setScale(scale);
    // The negative scale mirrors the shared tab texture for the right side; the centred pivot
    // keeps it in place.
    _rightTab->setScaleX(-scale);
    _rightTab->setPosition(width - _rightTab->width() / 2, topHeight - barHeight / 2);
    _centerBuckle->setScale(scale);
    // In the lower layer's own coordinates the meeting line is 0.
    _centerBuckle->setPosition(width / 2.0, 0);

    placeScratches(_topScratches, width, 0, true);
    placeScratches(_bottomScratches, width, bottomHeight, false);
    _tipStrip->setSize(width, bottomHeight);

    _top->setY(0);
    _bottom->setY(topHeight);
}

void LoadingView::layOutDoor(Door& door, int width, int height, bool flipped) {
    door.background->setQuadSize(width, height);
    const double barHeight = viewHeight() * BAR_HEIGHT;
    door.bar->setQuadSize(width, barHeight);
    if (flipped) {
        // Upside down along the lower door's top edge.
        door.bar->setScaleY(-1);
        // A flipped bar reaches upwards from its y, so this makes it cover 0 to barHeight.
        door.bar->setY(barHeight);
    } else {
        door.bar->setY(height - barHeight);
    }
}

// Rebuilds the strip from nothing on each layout. Tiles are set until the width is covered and the
// last may overhang: a width of 1000 with tiles of 300 takes four, at 0, 300, 600 and 900.
void LoadingView::layOutShading(engine::Sprite& strip, int width, double y) {
    strip.removeChildren();
    strip.setScaleY(1);
    strip.setY(y);
    const double tileWidth = _art.barShading->width() * latchScale();
    // A tile width of zero would keep the loop below from ever ending; the negated test also
    // catches NaN.
    if (width <= 0 || !(tileWidth > 0)) {
        return;
    }
    for (double x = 0; x < width; x += tileWidth) {
        auto tile = image(_art.barShading);
        tile->setScale(latchScale());
        tile->setX(x);
        strip.addChild(tile);
    }
}

void LoadingView::placeScratches(std::vector<std::shared_ptr<engine::Image>>& scratches, int width, double baseline,
                                 bool hanging) {
    const double scale = latchScale();
    for (std::size_t i = 0; i < scratches.size(); ++i) {
        engine::Image& scratch = *scratches[i];
        scratch.setScale(scale);
        // Measured after scaling. A scratch wider than the door leaves no room and starts at 0.
        const double room = std::max(0.0, width - scratch.width());
        double x = engine::random().between(0, room);
        // The top door's outer scratches keep to its corners, so its edges never look bare.
        if (hanging && i == 0) {
            x = 0;
        } else if (hanging && i + 1 == scratches.size()) {
            x = room;
        }
        scratch.setPosition(x, hanging ? 0 : baseline - scratch.height());
    }
}

engine::TweenId LoadingView::track(engine::TweenId id) {
    _motion.push_back(id);
    return id;
}

// The list may still hold ids of tweens that have ended, as a finished close does not clear it.
// Zero in a timer field means that none is pending.
void LoadingView::stopMotion() {
    for (engine::TweenId id : _motion) {
        engine::tweens().cancel(id);
    }
    _motion.clear();
    engine::cancel(_openStart);
    engine::cancel(_closedNotice);
    _openStart = 0;
    _closedNotice = 0;
}

void LoadingView::closeDoors(std::optional<std::string> tip, std::function<void()> callback) {
    stopMotion();
    hearth::FocusLink::setEnabled(false);
    _skull->setRotation(QUARTER_TURN);
    _doorClosedCallback = std::move(callback);

    const int meet = doorHeight();
    // For a view 600 high the upper door moves from -300 to 0 and the lower from 600 to 300. Both
    // take the same time and easing, so the lower one's completion stands for both.
    track(engine::tweens().fromTo(this, SLAM, {{engine::yOf(*_top), -_topDoor.background->quadHeight(), 0}},
                                  {.ease = engine::Ease::QuadIn}));
    track(engine::tweens().fromTo(this, SLAM, {{engine::yOf(*_bottom), viewHeight(), meet}},
                                  {.ease = engine::Ease::QuadIn, .onComplete = [this] { onBottomDoorShut(); }}));
    engine::log("[LoadingView] Doors Closed");

    _tipStrip->setVisible(tip.has_value());
    if (tip && !tip->empty()) {
        _tipStrip->setTipText(*tip);
    }
}

// All three tweens start together, but the skull's delay of 350 ms outlasts the 300 ms latch, so
// it turns only after the badge is pressed in.
void LoadingView::onBottomDoorShut() {
    track(engine::tweens().to(this, LATCH, {{rotationOf(*_spinner), QUARTER_TURN}}));
    track(engine::tweens().to(this, LATCH, {{engine::scaleOf(*_middle), BADGE_SHUT * latchScale()}}));
    track(engine::tweens().to(
        this, SKULL_TURN, {{rotationOf(*_skull), 0}},
        {.delay = SKULL_WAIT, .ease = engine::Ease::BackOut, .onComplete = [this] { onDoorsClosed(); }}));
}

void LoadingView::onDoorsClosed() {
    // Taken out of the field before it runs, so that a new callback set by a close from inside it
    // is not wiped afterwards.
    std::function<void()> callback = std::move(_doorClosedCallback);
    _doorClosedCallback = nullptr;
    if (callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            // The scene change goes on; whatever the callback left undone stays undone.
            engine::log("[LoadingView] The doors' callback failed: {}", error.what());
        }
    }
    // Started only after the callback has returned, so the callback's work comes before any
    // `doorsClosed` listener.
    _closedNotice = engine::after(this, CLOSED_NOTICE, [this] {
        _closedNotice = 0;
        doorsClosed.dispatch();
    });
}

void LoadingView::openDoors() {
    _openStart = engine::after(this, OPEN_START, [this] {
        // The timer has fired, so its id is dropped before stopMotion could use it again.
        _openStart = 0;
        const double scale = latchScale();
        const int meet = doorHeight();
        track(engine::tweens().to(this, SKULL_TURN, {{rotationOf(*_skull), QUARTER_TURN}},
                                  {.ease = engine::Ease::QuartIn}));
        track(engine::tweens().to(this, LATCH, {{rotationOf(*_spinner), 0}}, {.delay = UNLATCH_WAIT}));
        track(engine::tweens().to(this, LATCH, {{engine::scaleOf(*_middle), scale}}, {.delay = UNLATCH_WAIT}));
        track(engine::tweens().fromTo(this, SWING, {{engine::yOf(*_top), 0, -_topDoor.background->quadHeight()}},
                                      {.delay = SWING_WAIT, .ease = engine::Ease::QuartIn}));
        track(engine::tweens().fromTo(
            this, SWING, {{engine::yOf(*_bottom), meet, viewHeight()}},
            {.delay = SWING_WAIT, .ease = engine::Ease::QuartIn, .onComplete = [this] { onDoorsOpened(); }}));
    });
}

void LoadingView::onDoorsOpened() {
    // The lower door's tween ends last, so no motion is left to cancel. Listeners of `doorsOpened`
    // run while the curtain is still on its parent and the focus is still held.
    _motion.clear();
    doorsOpened.dispatch();
    removeFromParent();
    hearth::FocusLink::setEnabled(true);
}

}  // namespace screens
