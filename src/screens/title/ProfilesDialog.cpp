/*
 * Builds the board of three rows, lays it out, and runs its way in and out. `transitionIn` fades
 * the backdrop and slides the board up; `transitionOut` reverses this and ends in `close`.
 * `_inTransition` ties the parts together: while it is set, picks and backdrop presses are ignored
 * and `updateLayout` leaves the board's height on screen to the tween. A pick arrives from a row's
 * `saveSelected` and is passed on under the same name after a delay, which must end before `close`
 * drops the listeners.
 */
#include "screens/title/ProfilesDialog.h"

#include <algorithm>

#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/model/Colors.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace screens {

namespace {
// The board, in parts of the view's width: most screens, tablets, square screens.
constexpr double BOARD_WIDTH = 0.7;
constexpr double BOARD_WIDTH_TABLET = 0.6;
constexpr double BOARD_WIDTH_SQUARE = 0.9;
constexpr double BOARD_ASPECT = 0.63;  // height over width
// In parts of the board's height.
constexpr double TITLE_HEIGHT = 0.115;
constexpr double FIRST_SLOT_TOP = 0.21;
// In parts of the board's width.
constexpr double SLOT_WIDTH = 0.925;
// Leaves a gap of a tenth of a row between rows.
constexpr double SLOT_STEP = 1.1;    // in slot heights
constexpr double BOARD_FOOT = 0.25;  // below the last row, in slot heights

// The square test comes first and wins over the tablet one: a square tablet 1000 wide gets a board
// of 900, not 600.
double boardWidth(double viewWidth) {
    if (hearth::DeviceUtils::isSquarescreen()) {
        return viewWidth * BOARD_WIDTH_SQUARE;
    }
    return viewWidth * (hearth::DeviceUtils::isTablet() ? BOARD_WIDTH_TABLET : BOARD_WIDTH);
}
}  // namespace

void ProfilesDialog::init() {
    hearth::SizableGpuView::init();
    _bg = engine::make<hearth::GpuButton>(hearth::Textures::getColor(0x000000));
    _bg->setName("profilesBackdrop");
    _bg->setScaleWhenDown(1);
    _bg->setAlpha(0);
    _bg->triggered.add(this, &ProfilesDialog::onBackdrop);
    addChild(_bg);
    _board = engine::make<engine::Sprite>();
    addChild(_board);
    _dialogBg = engine::make<hearth::Slice3ImageVt>(hearth::Textures::getTexture(BOARD_TOP),
                                                    hearth::Textures::getTexture(BOARD_MIDDLE),
                                                    hearth::Textures::getTexture(BOARD_BOTTOM));
    _board->addChild(_dialogBg);
    for (int number = 1; number <= 3; ++number) {
        auto row = engine::make<ProfileButton>(number);
        row->setName("slot" + std::to_string(number));
        // The rows' `saveDeleted` is not listened to here, so the board stays open after a
        // deletion.
        row->saveSelected.add(this, &ProfilesDialog::onSlotSelected);
        _board->addChild(row);
        _slots.at(static_cast<std::size_t>(number - 1)) = row;
    }
    // Stays off until the slide in has finished, so no row can be pressed while it moves.
    setTouchable(false);
    setFocusOrder({_slots[0], _slots[1], _slots[2]});
    hearth::FocusManager::setFocusTargets(focusOrder(), _slots[0].get());
    // The reachable controls follow each row's state (filled, confirming, empty) without moving the focus.
    enterFrame.add(this, [this](double) { refreshFocus(); });
}

void ProfilesDialog::destroy() {
    // The frame listener holds a bare `this`, so it must not outlive the dialog.
    enterFrame.removeAll();
    saveSelected.removeAll();
    closing.removeAll();
    hearth::SizableGpuView::destroy();
}

void ProfilesDialog::refreshFocus() {
    // Once the board is leaving, the frame listener must stop, or it would put the rows' controls
    // back as focus targets on each frame, over those set by the next view.
    if (!_refreshing) {
        return;
    }
    hearth::FocusTargets targets;
    for (const auto& row : _slots) {
        for (const auto& control : row->focusButtons()) {
            targets.push_back(control);
        }
    }
    hearth::FocusManager::setFocusTargets(targets, nullptr, false);
}

// The rows come first, as their heights decide the height of the board, and that in turn sizes the
// title and centres the board.
void ProfilesDialog::updateLayout() {
    const double width = viewWidth();
    const double height = viewHeight();
    _bg->setImageSize(width, height);
    const double boardW = boardWidth(width);
    double y = boardW * BOARD_ASPECT * FIRST_SLOT_TOP;
    for (const auto& row : _slots) {
        // The size must be set before `rowHeight` is asked, as that follows from the width. The
        // cast drops the fraction, 647.5 becoming 647, so the row is centred by the width it
        // really has.
        row->setSize(static_cast<int>(boardW * SLOT_WIDTH), -1);
        row->setPosition((boardW - row->viewWidth()) / 2, y);
        y += row->rowHeight() * SLOT_STEP;
    }
    // Tall rows make the board taller, so that the last one stands on it.
    const double boardH = std::max(boardW * BOARD_ASPECT, y + _slots[2]->rowHeight() * BOARD_FOOT);
    _boardHeight = boardH;
    _dialogBg->setSize(static_cast<int>(boardW), static_cast<int>(boardH));
    // The title is drawn once, at the size of the first layout; later layouts only scale that
    // picture.
    if (!_title) {
        _title = hearth::GpuText::getStrokedText(hearth::getString("PROFILES", true), boardH * TITLE_HEIGHT,
                                                 game::Colors::TEXT_LIGHT_GREY, 0x000000);
        _board->addChild(_title);
    }
    // Measured from the texture and not from the present height, so repeated layouts do not
    // multiply the scale.
    const double titleScale = boardH * TITLE_HEIGHT / _title->texture()->height();
    _title->setScale(titleScale);
    _title->setPosition((boardW - _title->width()) / 2, boardH * 0.02);
    _board->setX((width - boardW) / 2);
    // During a slide the tween owns y; setting it here would make the board jump to the middle.
    if (!_inTransition) {
        _board->setY((height - boardH) / 2);
    }
}

void ProfilesDialog::transitionIn() {
    _inTransition = true;
    // Focus takes only controls on the stage: the owner has added the board by now.
    hearth::FocusManager::setFocusTargets(focusOrder(), _slots[0].get());
    engine::tweens().fromTo(this, BACKDROP_FADE, {{engine::alphaOf(*_bg), 0, BACKDROP_ALPHA}});
    // Laying the rows out again also rewrites their summaries from the records they hold now.
    for (const auto& row : _slots) {
        row->updateLayout();
    }
    // Starts just below the lower edge. The slide begins after 200 ms and takes 1000, so the board
    // accepts presses 1200 ms after the call.
    _board->setY(viewHeight());
    engine::after(this, SLIDE_DELAY, [this] { slideIn(); });
}

// The target is worked out when the slide starts, from the height left by the last `updateLayout`:
// a board 440 high in a view of 800 stops at 180. The easing carries it a little past that and
// back.
void ProfilesDialog::slideIn() {
    const double boardH = _boardHeight;
    engine::TweenOptions options;
    options.ease = engine::Ease::BackOut;
    options.onComplete = [this] {
        _inTransition = false;
        setTouchable(true);
    };
    engine::tweens().to(this, SLIDE, {{engine::yOf(*_board), (viewHeight() - boardH) / 2}}, std::move(options));
}

// `closing` is sent as the board starts to leave, not when it is gone. The flags are set before
// that, so a listener already finds the board untouchable and in transition.
void ProfilesDialog::transitionOut() {
    setTouchable(false);
    _refreshing = false;
    _inTransition = true;
    closing.dispatch();
    engine::TweenOptions drop;
    drop.ease = engine::Ease::BackIn;
    engine::tweens().to(this, SLIDE, {{engine::yOf(*_board), static_cast<double>(viewHeight())}}, std::move(drop));
    engine::TweenOptions fade;
    fade.delay = BACKDROP_OUT_DELAY;
    // The fade ends at 650 + 500 = 1150 ms, after the 1000 ms slide, so the board is out of view
    // before it is emptied.
    fade.onComplete = [this] { close(); };
    engine::tweens().to(this, BACKDROP_FADE, {{engine::alphaOf(*_bg), 0}}, std::move(fade));
}

void ProfilesDialog::close() {
    removeChildren();
    removeFromParent();
    saveSelected.removeAll();
}

void ProfilesDialog::onSlotSelected() {
    // The row has made its slot current already; a second pick while the board leaves changes nothing more.
    if (_inTransition) {
        return;
    }
    transitionOut();
    // Sent 500 ms after the pick, well before `close` at 1150 ms removes the listeners. A longer
    // `SELECTED_DELAY` must stay below that, or nobody would hear the pick.
    engine::after(this, SELECTED_DELAY, [this] { saveSelected.dispatch(); });
}

// Leaves without `saveSelected`; listeners get `closing` alone.
void ProfilesDialog::onBackdrop() {
    if (!_inTransition) {
        transitionOut();
    }
}

}  // namespace screens
