/*
 * Plays the tutorial as a small state machine over _index, the step, and _subIndex, the text
 * within it. showIndex() lays out the box and shows the first text; showText() ends in
 * runActions(), which sets up the hero and the HUD for that pair. OK and the hero's solo both lead
 * to advance(), and _waitingForSolo decides which of them counts. Steps 0 to 3 are reported as
 * soon as their last text appears, step 4 once that text is confirmed. Layout comes before text,
 * since a text is sized from the laid-out box.
 */
#include "game/hud/TutorialView.h"

#include <algorithm>
#include <chrono>
#include <numbers>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "engine/display/Quad.h"
#include "game/controls/GameInputs.h"
#include "game/core/GameManager.h"
#include "game/hud/GameHud.h"
#include "game/hud/SoloButton.h"
#include "game/hud/SoloButtons.h"
#include "game/hud/StunSoloButton.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "game/units/hero/Player.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
using namespace std::chrono_literals;

// The box's shape, in parts of the view's height: the goblin's height by screen.
constexpr double GOBLIN_SQUARE = 0.28;
constexpr double GOBLIN_TABLET_WIDE = 0.45;
constexpr double GOBLIN_TABLET = 0.35;
constexpr double GOBLIN_WIDE = 0.5;
constexpr double GOBLIN = 0.4;
// The text box in parts of the goblin's height, its width in parts of its own height.
constexpr double BOX_HEIGHT_WIDE = 0.9;
constexpr double BOX_HEIGHT = 1.1;
constexpr double BOX_ASPECT_WIDE = 2.4;
constexpr double BOX_ASPECT = 2.1;
constexpr double BOX_OVERLAP = 0.2;  // of the goblin's width
constexpr double TITLE_HEIGHT = 0.2;
constexpr double OK_HEIGHT = 0.25;
// Leaves 0.09 of the box free on either side; the text starts 0.12 down the box, so with
// TEXT_HEIGHT its area ends at 0.92.
constexpr double TEXT_WIDTH = 0.82;
constexpr double TEXT_HEIGHT = 0.8;
constexpr double FONT_ENGLISH = 0.135;
constexpr double FONT_OTHER = 0.11;
// Docked, the box's left part hides off the screen.
constexpr double DOCK_SHIFT_WIDE = 0.075;
constexpr double DOCK_SHIFT = 0.1;
constexpr double ARROW_SIZE = 0.12;    // of the view's width
constexpr double GOBLIN_ASPECT = 0.8;  // where the picture is missing
constexpr double MIN_TOP = 0.58;
// Wins over MIN_TOP: with the bar's top at 0.7 of the view's height only 0.12 would be left for
// the goblin, so it takes 0.25 and rises above the 0.58 line.
constexpr double MIN_GOBLIN = 0.25;
// With this much of the view's width left of the bar, the box stands beside it, this far from it.
constexpr double BESIDE_ROOM = 0.45;
constexpr double BESIDE_GAP = 0.01;
constexpr double BAR_REGION = 0.5;  // the bottom bar lies below this part of the view's height       // the box's top
                                    // stays below this part of the view's height

constexpr const char* GOBLIN_TEXTURE = "tutorial/tutorialGoblin";
constexpr const char* BOX_TEXTURE = "tutorial/textBoxBg";
constexpr const char* TITLE_TEXTURE = "tutorial/textBoxTitleBg";
constexpr const char* OK_TEXTURE = "tutorial/okButton";
constexpr const char* ARROW_TEXTURE = "tutorial/arrow";

/// The texts of each step; true marks a key that takes the controls' suffix.
const std::vector<std::vector<std::pair<const char*, bool>>> STEPS = {
    {{"TUTORIAL0_0", false}, {"TUTORIAL0_1", false}, {"TUTORIAL0_2", true}, {"TUTORIAL0_3", true}},
    {{"TUTORIAL1_0", false}, {"TUTORIAL1_1", false}, {"TUTORIAL1_2", true}, {"TUTORIAL1_3", false}},
    {{"TUTORIAL2_0", false}, {"TUTORIAL2_1", false}, {"TUTORIAL2_2", true}, {"TUTORIAL2_3", false}},
    {{"TUTORIAL3_0", false}, {"TUTORIAL3_1", true}, {"TUTORIAL3_2", false}},
    {{"TUTORIAL4_0", false}, {"TUTORIAL4_1", false}},
};

// A picture that raises an engine::Error gives way to a plain colour, so the tutorial still runs
// without its art. The layout takes a texture up to 32 wide for such a plain one and uses a fixed
// aspect for it.
std::shared_ptr<engine::Texture> picture(const char* name, std::uint32_t color) {
    try {
        return hearth::Textures::getTexture(name);
    } catch (const engine::Error&) {
        return hearth::Textures::getColor(color);
    }
}

// Looked up afresh at each use and never stored here; it can be null, so callers test it.
Player* hero() {
    return GameManager::player().get();
}
}  // namespace

// Desktop wins over a pad: the texts are then the desktop ones, though _controllerMode still moves
// the stun arrow.
std::string TutorialView::modeSuffix(bool desktop, bool controllerMode) {
    if (desktop) {
        return "_DESKTOP";
    }
    return controllerMode ? "_CONTROLLER" : "";
}

// For step 0 and "_CONTROLLER" this gives TUTORIAL0_0, TUTORIAL0_1, TUTORIAL0_2_CONTROLLER and
// TUTORIAL0_3_CONTROLLER. A step outside the table, a negative one included, makes at() throw.
std::vector<std::string> TutorialView::stepKeys(int step, const std::string& suffix) {
    std::vector<std::string> keys;
    for (const auto& [key, suffixed] : STEPS.at(static_cast<std::size_t>(step))) {
        keys.push_back(std::string(key) + (suffixed ? suffix : ""));
    }
    return keys;
}

void TutorialView::init() {
    hearth::SizableGpuView::init();
    const bool attached = GameInputs::isControllerAttached();
    // Read once, here: a pad attached later changes neither the texts nor the place of the stun
    // arrow.
    _controllerMode = GameInputs::bigPictureMode || attached;
    _suffix = modeSuffix(hearth::DeviceUtils::onDesktop(), _controllerMode);
    engine::log("[TutorialView] GameInputs.isControllerAttached: {}", attached);
    engine::log("[TutorialView] modeSuffix: {}", _suffix);
    for (int step = 0; step < static_cast<int>(STEPS.size()); ++step) {
        std::vector<std::string> texts;
        for (const std::string& key : stepKeys(step, _suffix)) {
            texts.push_back(hearth::Strings::getString(key));
        }
        _steps.push_back(std::move(texts));
    }

    _box = engine::make<engine::Sprite>();
    addChild(_box);
    _goblin = engine::make<engine::Image>(picture(GOBLIN_TEXTURE, 0x478740));
    _box->addChild(_goblin);
    auto boxTexture = picture(BOX_TEXTURE, 0xE3E5BA);
    const double hd = hearth::Textures::hiRes() ? 2 : 1;
    // The slice grid has to lie within the texture. The plain one's 8 + 16 + 8 just fills 32,
    // while the real picture's grid doubles with the hi-res textures, its left edge going from 65
    // to 130.
    const bool plain = boxTexture->width() <= 32;
    const engine::Rect grid = plain ? engine::Rect{8, 8, 16, 16} : engine::Rect{65 * hd, 20 * hd, 8 * hd, 8 * hd};
    _textBox = engine::make<engine::NineSliceImage>(boxTexture, grid);
    _box->addChild(_textBox);
    _titleBg = engine::make<engine::Image>(picture(TITLE_TEXTURE, 0x3E3931));
    _box->addChild(_titleBg);
    _title =
        hearth::GpuText::getRegular(1, 1, Colors::TEXT_ALMOST_WHITE, engine::HAlign::Center, engine::VAlign::Center);
    _title->setText(hearth::toUpperCase(hearth::Strings::getString("TUTORIAL_TITLE")));
    _box->addChild(_title);
    _okButton = engine::make<hearth::StrokedButton>(hearth::Strings::getString("BTN_OK"), picture(OK_TEXTURE, 0x619D44),
                                                    Colors::TEXT_ALMOST_WHITE);
    _okButton->setName("tutorialOkButton");
    _okButton->triggered.add(this, &TutorialView::onOkClicked);
    _box->addChild(_okButton);
    _arrowLayer = engine::make<engine::Sprite>();
    // The arrows lie over the controls they point at, so they must let the touches through.
    _arrowLayer->setTouchable(false);
    addChild(_arrowLayer);
    setVisible(false);
    setTouchable(false);
    setFocusOrder({_okButton});
    restoreFocus(true);
    // The signal is joined only here, so the hero has to exist before init(); otherwise a step
    // that waits for a solo isn't told of it.
    if (Player* player = hero()) {
        player->soloStarted.add(this, &TutorialView::onSoloStarted);
    }
}

// Settles the goblin's height first, by the screen's shape and the solo bar, then derives every
// other size in the box from it. Positions are relative to _box, whose origin is the goblin's top
// left corner.
void TutorialView::updateLayout() {
    if (_isDestroyed || viewWidth() <= 0) {
        return;
    }
    const double w = viewWidth();
    const double h = viewHeight();
    const bool wide = hearth::DeviceUtils::isWidescreen();
    _arrowSize = engine::toInt(ARROW_SIZE * w);
    double goblinShare = wide ? GOBLIN_WIDE : GOBLIN;
    // Tested before the tablet case, so a square tablet takes the square share.
    if (hearth::DeviceUtils::isSquarescreen()) {
        goblinShare = GOBLIN_SQUARE;
    } else if (hearth::DeviceUtils::isTablet()) {
        goblinShare = wide ? GOBLIN_TABLET_WIDE : GOBLIN_TABLET;
    }
    double goblinHeight = goblinShare * h;
    const double boxShare = wide ? BOX_HEIGHT_WIDE * BOX_ASPECT_WIDE : BOX_HEIGHT * BOX_ASPECT;
    const double plainAspect =
        _goblin->texture()->width() > 32 ? _goblin->texture()->width() / _goblin->texture()->height() : GOBLIN_ASPECT;
    // The width from the goblin's left edge to the text box's right one. On a wide 1280 x 720
    // phone screen with a goblin of aspect 0.8: height 360, so 360 * (0.8 * 0.8 + 0.9 * 2.4) =
    // 1008.
    const double wholeWidth = goblinHeight * (plainAspect * (1 - BOX_OVERLAP) + boxShare);
    // Where the solo panel's bottom bar would lie under the box, the box stands on the bar instead, so that
    // the cards the arrows point at stay in sight.
    const engine::Rect bar = restingBar();
    _bottom = h;
    if (bar.width > 0 && bar.x < wholeWidth) {
        // With those numbers the limit is 576. A bar starting at 700 scales the goblin by (700 -
        // 12.8) / 1008, to about 245, and the box then ends 12.8 short of the bar.
        if (bar.x >= BESIDE_ROOM * w) {
            // Room enough beside the bar: the box shrinks to end where the bar begins.
            goblinHeight *= (bar.x - BESIDE_GAP * w) / wholeWidth;
        } else {
            // A bar starting at 500 and 600 down lifts the box instead: 600 - 0.58 * 720 leaves
            // 182.4 for the goblin, just above its least height of 180.
            _bottom = bar.y;
            goblinHeight = std::min(goblinHeight, std::max(MIN_GOBLIN * h, _bottom - MIN_TOP * h));
        }
    }
    const auto& goblinTexture = *_goblin->texture();
    const double aspect = goblinTexture.width() > 32 ? goblinTexture.width() / goblinTexture.height() : GOBLIN_ASPECT;
    _goblin->setScale(1);
    _goblin->setWidth(goblinHeight * aspect);
    _goblin->setHeight(goblinHeight);
    _goblin->setPosition(0, 0);

    const double boxHeight = goblinHeight * (wide ? BOX_HEIGHT_WIDE : BOX_HEIGHT);
    const double boxWidth = boxHeight * (wide ? BOX_ASPECT_WIDE : BOX_ASPECT);
    _textBox->setWidth(boxWidth);
    _textBox->setHeight(boxHeight);
    // Goblin and text box share their bottom edge. Where the box is the taller one its y is
    // negative: a goblin of 200 gives a box of 220 at -20.
    _textBox->setPosition(_goblin->width() * (1 - BOX_OVERLAP), goblinHeight - boxHeight);

    const double titleHeight = TITLE_HEIGHT * boxHeight;
    const auto& titleTexture = *_titleBg->texture();
    const double titleAspect = titleTexture.width() > 32 ? titleTexture.width() / titleTexture.height() : 4;
    _titleBg->setWidth(titleHeight * titleAspect);
    _titleBg->setHeight(titleHeight);
    _titleBg->setPosition(_textBox->x() + 0.05 * boxWidth, _textBox->y() - 0.6 * titleHeight);
    _title->setBoxSize(_titleBg->width(), titleHeight);
    _title->setFontSize(0.6 * titleHeight);
    _title->setPosition(_titleBg->x(), _titleBg->y());

    const double okHeight = OK_HEIGHT * boxHeight;
    // Back to full size before measuring, so that no earlier layout's scale enters the new one.
    _okButton->setScale(1);
    const double plainOk = _okButton->textureImage().height();
    _okButton->setScale(plainOk > 0 ? okHeight / plainOk : 1);
    _okButton->setPosition(_textBox->x() + boxWidth - 0.7 * _okButton->width(),
                           _textBox->y() + boxHeight - 1.1 * _okButton->height());
    if (_text) {
        _text->setPosition(_textBox->x() + (1 - TEXT_WIDTH) / 2 * boxWidth, _textBox->y() + 0.12 * boxHeight);
    }
    // Once docked, the box's place belongs to the tweens of dock() and leave(); a new layout must
    // not pull it back.
    if (!_docked) {
        _box->setPosition(0, _bottom - goblinHeight);
    }
}

// Joins the bounds of the panel's parts that lie along the bottom. It starts out inverted, at the
// view's far corner, so that the first part found sets x and y; with none found the width stays 0,
// which updateLayout() takes as no bar. The height is never filled in.
engine::Rect TutorialView::restingBar() const {
    const auto& solos = _hud ? _hud->soloButtons : nullptr;
    engine::Rect bar{static_cast<double>(viewWidth()), static_cast<double>(viewHeight()), 0, 0};
    if (!solos || stage() == nullptr) {
        return bar;
    }
    double right = 0;
    for (const engine::DisplayObject* part : std::initializer_list<const engine::DisplayObject*>{
             solos->attack.get(), solos->unit1.get(), solos->summonFrame.get(), solos->buffFrame.get()}) {
        // Bounds in this view's space need a part that is on the stage, and the slide is read from
        // its parent.
        if (part == nullptr || part->stage() == nullptr || part->parent() == nullptr) {
            continue;
        }
        // Where the bar rests, whether or not it has slid away for now.
        const engine::DisplayObject& layer = *part->parent();
        const engine::Rect at = part->getBounds(this);
        const engine::Rect own = layer.getBounds(&layer);
        const engine::Rect seen = layer.getBounds(this);
        // Turns the layer's own units into the view's. A layer 200 wide that is seen as 100 has
        // scale 0.5; if it has slid down by 80, a part seen at 700 rests at 660.
        const double scale = own.width > 0 ? seen.width / own.width : 1;
        const double x = at.x - layer.x() * scale;
        const double y = at.y - layer.y() * scale;
        // Only what lies along the bottom: on a touch screen the summon cards stand in a column at the side.
        if (y < BAR_REGION * viewHeight()) {
            continue;
        }
        bar.x = std::min(bar.x, x);
        bar.y = std::min(bar.y, y);
        right = std::max(right, x + at.width);
    }
    bar.width = std::max(0.0, right - bar.x);
    return bar;
}

// Starts a step over from its first text, whatever state the last one ended in. An index outside
// the loaded steps is ignored.
void TutorialView::showIndex(int index) {
    if (_isDestroyed || index < 0 || index >= static_cast<int>(_steps.size())) {
        return;
    }
    setTouchable(true);
    setVisible(true);
    // This view never turns the controls on again; that is left to the code that runs the
    // tutorial.
    _hud->controls->setEnabled(false);
    _index = index;
    _subIndex = 0;
    _maxSubIndex = static_cast<int>(_steps[static_cast<std::size_t>(index)].size()) - 1;
    // Cleared before updateLayout(), which places the box only while it is undocked; the y it sets
    // is where the slide from below the screen ends.
    _docked = false;
    _waitingForSolo = false;
    updateLayout();
    const double restY = _box->y();
    engine::tweens().fromTo(this, BOX_SLIDE_IN, {{xOf(*_box), _box->x(), 0.0}, {yOf(*_box), viewHeight(), restY}},
                            {.ease = engine::Ease::QuadOut});
    showText();
}

void TutorialView::onOkClicked() {
    // Before the first step nothing is shown to move on from, and a step waiting for a solo moves on only by it.
    if (_isDestroyed || _index < 0 || _waitingForSolo) {
        return;
    }
    advance();
}

void TutorialView::onSoloStarted() {
    if (_isDestroyed || !_waitingForSolo) {
        return;
    }
    // Cleared before advance(), because the text shown next may set it again through runActions().
    // A solo started while nothing waits for it is ignored.
    _waitingForSolo = false;
    advance();
}

void TutorialView::advance() {
    if (_isDestroyed) {
        return;
    }
    // waitForSolo() may have hidden the button; if the next text waits as well, runActions() hides
    // it again.
    _okButton->setVisible(true);
    ++_subIndex;
    if (_subIndex <= _maxSubIndex) {
        showText();
    } else if (_index == static_cast<int>(_steps.size()) - 1) {
        // The final step's last text neither docks nor reports by itself, so it takes one more OK
        // to get here. The box starts leaving before listeners hear of it.
        leave();
        stepCompleted.dispatch(_index);
    } else {
        // A press while docked: the step is reported again, and the director takes it once.
        stepCompleted.dispatch(_index);
    }
}

// Replaces the text on show with the one at _index and _subIndex; both must be in range, which
// showIndex() and advance() see to.
void TutorialView::showText() {
    if (_text) {
        // Its fade may still run; it goes with the text.
        engine::tweens().cancelTarget(_text.get());
        _text->removeFromParent();
    }
    _currentText = _steps[static_cast<std::size_t>(_index)][static_cast<std::size_t>(_subIndex)];
    const double boxWidth = _textBox->width();
    const double boxHeight = _textBox->height();
    const double size = (hearth::Strings::isEnglish ? FONT_ENGLISH : FONT_OTHER) * boxHeight;
    _text = hearth::GpuText::getMultilineSprite(_currentText, TEXT_WIDTH * boxWidth, TEXT_HEIGHT * boxHeight, size,
                                                Colors::TEXT_ALMOST_BLACK);
    _text->setPosition(_textBox->x() + (1 - TEXT_WIDTH) / 2 * boxWidth, _textBox->y() + 0.12 * boxHeight);
    // Inserted just below the OK button, so that the button is drawn over the text where they
    // meet.
    _box->addChildAt(_text, _box->childIndex(_okButton.get()));
    _text->setAlpha(0);
    engine::tweens().to(this, TEXT_FADE, {{alphaOf(*_text), 1}});
    // Comes last, since on a step's last text it docks the box and reports the step.
    runActions();
}

// Undone by the hero's solo alone: onSoloStarted() clears the flag, and advance() brings the
// button back.
void TutorialView::waitForSolo() {
    _okButton->setVisible(false);
    _waitingForSolo = true;
}

// The case is the step times ten plus the text, so 12 is the third text of step 1; this stays
// unambiguous while no step has more than ten texts. Texts without a case are only shown.
void TutorialView::runActions() {
    Player* player = hero();
    const auto& solos = _hud->soloButtons;
    const bool last = _subIndex == _maxSubIndex;
    switch (_index * 10 + _subIndex) {
        case 11:
            _hud->highlightNotes(true);
            if (player) {
                // At 0.005 notes a frame one note takes 200 frames, slow enough to watch the
                // counter, and the cap stays one short of the 10 given with the next text.
                player->noteRechargeRate = SLOW_RECHARGE;
                player->maxNotes = FIRST_NOTE_CAP;
            }
            addArrow(viewWidth() - hearth::DeviceUtils::hitSize() - _arrowSize,
                     (solos ? solos->topBarHeight() : 0) + 0.25 * _arrowSize, -15);
            break;
        case 12:
            if (player) {
                // Leaves the summon as the solo to try; the ban is lifted when the step's last
                // text shows. The cap of 9 has to go here too, as 10 notes are given.
                player->disablePowerSolos = true;
                player->noteRechargeRate = 0;
                player->maxNotes = GameModel::MAX_NOTES;
                player->noteCount = SOLO_NOTES;
            }
            _hud->highlightNotes(false);
            waitForSolo();
            if (solos) {
                solos->hideBottom(false);
            }
            removeArrows();
            // The card is measured when the delay is over, not now, so the arrow goes where the
            // card is by then. The view may be destroyed meanwhile, and destroy() clears _hud, so
            // the flag is tested before _hud is used.
            engine::after(this, ARROW_DELAY, [this] {
                const auto& panel = _hud->soloButtons;
                if (!_isDestroyed && panel && panel->unit1) {
                    const engine::Rect at = panel->unit1->getBounds(this);
                    addArrow(at.x - 0.8 * _arrowSize, at.y - 0.15 * _arrowSize, 15);
                }
            });
            break;
        case 20:
            if (solos) {
                solos->hideBottom(false);
                // Locked for the first two texts: a solo started now would not count, since
                // nothing waits for one yet. Text 22 unlocks the panel.
                solos->setTouchable(false);
            }
            if (player) {
                player->noteCount = SOLO_NOTES;
                player->disableSummonSolos = true;
            }
            break;
        case 22:
            waitForSolo();
            if (solos) {
                solos->setTouchable(true);
                solos->highlightAttackSolo = true;
                if (solos->attack) {
                    const engine::Rect at = solos->attack->getBounds(this);
                    addArrow(at.x - _arrowSize, viewHeight() - 0.5 * _arrowSize, 10);
                }
            }
            break;
        case 30:
            // Holds for the whole step, until its last text shows.
            Player::setIsInvincible(true);
            if (solos) {
                solos->hideBottom(false);
            }
            engine::after(this, ARROW_DELAY, [this] { pointAtStun(); });
            break;
        case 31:
            waitForSolo();
            // Charged three times because pointAtStun(), still pending from the text before, may
            // set the combo back to 3. With OK pressed 400 ms into that text the combo is set to 5
            // at 400 and 500, to 3 at 1000, and to 5 again at 1400. The last charge follows a full
            // second after this text, so it comes after the pending one.
            chargeStun();
            engine::after(this, 100ms, [this] { chargeStun(); });
            engine::after(this, 1000ms, [this] { chargeStun(); });
            break;
        default:
            break;
    }
    // The final step is left to advance(), which reports it after OK.
    if (!last || _index == static_cast<int>(_steps.size()) - 1) {
        return;
    }
    // The last text of steps 0 to 3 completes the step at once and stays readable in the docked box.
    if (_index == 2) {
        // Lifts what text 20 forbade and text 22 highlighted, before the step is reported.
        if (player) {
            player->disableSummonSolos = false;
        }
        if (solos) {
            solos->highlightAttackSolo = false;
        }
    }
    // Docked before the report, so a listener already finds docked() true, though the box is still
    // sliding.
    dock();
    stepCompleted.dispatch(_index);
    if (_index == 1 && player) {
        player->disablePowerSolos = false;
    }
    if (_index == 3) {
        Player::setIsInvincible(false);
    }
}

// Runs a second after step 3 begins. With a pad the arrow stands at the bottom centre, otherwise
// near the bottom right corner. The combo of 3 leaves the stun partly charged until the next text
// fills it.
void TutorialView::pointAtStun() {
    if (_isDestroyed) {
        return;
    }
    const double a = _arrowSize;
    if (_controllerMode) {
        addArrow((viewWidth() - a) / 2, viewHeight() - 1.25 * a, 45);
    } else {
        addArrow(viewWidth() - hearth::DeviceUtils::hitSize() - a, viewHeight() - 0.5 * a, 0);
    }
    GameModel::setKillCombo(PART_STUN_COMBO);
}

void TutorialView::chargeStun() {
    if (!_isDestroyed) {
        GameModel::setKillCombo(FULL_STUN_COMBO);
    }
}

void TutorialView::dock() {
    setTouchable(false);
    removeArrows();
    _docked = true;
    const double shift = hearth::DeviceUtils::isWidescreen() ? DOCK_SHIFT_WIDE : DOCK_SHIFT;
    // Puts the text box's left edge a little off the screen, which takes the goblin out of sight
    // as well. With the box 777.6 wide at 230.4 and a shift of 0.075, x is about -288.7: the box
    // starts at -58.3, and a goblin 288 wide ends just left of 0.
    const double x = -_textBox->x() - _textBox->width() * shift;
    // The upper half of the text box stays above the line _bottom and the lower half hangs below
    // it.
    const double y = _bottom - _textBox->height() / 2 - _textBox->y();
    engine::tweens().to(this, BOX_DOCK, {{xOf(*_box), x}, {yOf(*_box), y}}, {.ease = engine::Ease::QuadOut});
}

void TutorialView::leave() {
    setTouchable(false);
    removeArrows();
    // Set so that a layout during or after the slide doesn't bring the box back up.
    _docked = true;
    engine::tweens().to(this, BOX_DOCK, {{yOf(*_box), static_cast<double>(viewHeight())}},
                        {.ease = engine::Ease::QuadOut});
    // The OK button is off the screen from now on, so it must not keep the focus.
    hearth::FocusManager::setFocusTargets({});
}

void TutorialView::addArrow(double x, double y, double angleDegrees) {
    auto texture = picture(ARROW_TEXTURE, 0xFF9933);
    auto arrow = engine::make<engine::Image>(texture);
    // Height over width here, the other way round from the goblin's aspect; at a view width of
    // 1000 a plain arrow is 120 by 60.
    const double aspect = texture->width() > 32 ? texture->height() / texture->width() : 0.5;
    arrow->setWidth(_arrowSize);
    arrow->setHeight(_arrowSize * aspect);
    arrow->setPosition(x, y);
    arrow->setRotation(angleDegrees * std::numbers::pi / 180);
    arrow->setAlpha(0);
    _arrowLayer->addChild(arrow);
    engine::tweens().to(this, ARROW_FADE, {{alphaOf(*arrow), 1}});
}

void TutorialView::removeArrows() {
    // The fades are stopped before their arrows are released, so that none goes on working on an
    // arrow that is gone.
    for (const auto& arrow : _arrowLayer->children()) {
        engine::tweens().cancelTarget(arrow.get());
    }
    _arrowLayer->removeChildren();
}

// May run twice, or before init() has built the arrow layer and the button, hence the tests. The
// flag is set first, so anything called back during or after the teardown returns at once.
void TutorialView::destroy() {
    if (_isDestroyed) {
        return;
    }
    _isDestroyed = true;
    stepCompleted.removeAll();
    if (Player* player = hero()) {
        // The hero can outlive this view, so its signal must not keep pointing here.
        player->soloStarted.remove(this, &TutorialView::onSoloStarted);
    }
    if (_arrowLayer) {
        removeArrows();
    }
    if (_okButton) {
        _okButton->triggered.remove(this, &TutorialView::onOkClicked);
    }
    _hud = nullptr;
    if (_text) {
        engine::tweens().cancelTarget(_text.get());
    }
    engine::tweens().cancelOwner(this);
    removeChildren();
    removeFromParent();
    hearth::SizableGpuView::destroy();
}

}  // namespace game
