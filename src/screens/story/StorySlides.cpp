/*
 * Plays the six pages of the story. Each slide builds its pieces in create, places them from the
 * view's size in updateLayout, runs a timed show in transitionIn that ends by dispatching
 * completed, and hands its exit to leave. Layout has to come before the show, since some motions
 * start from the positions it set. The slides also share the music: the first starts it, the
 * second pauses it, the third resumes it, the fifth starts the shop's and the sixth fades it out.
 */
#include "screens/story/StorySlides.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>

#include "engine/audio/SoundInstance.h"
#include "engine/core/Numbers.h"
#include "engine/display/DisplayProperties.h"
#include "game/core/Sounds.h"
#include "hearth/device/DeviceUtils.h"

namespace screens {

namespace {
using namespace std::chrono_literals;
using engine::Ease;
using game::Sounds;

constexpr double STORY_MUSIC_VOLUME = 0.7;
constexpr double SHOP_MUSIC_VOLUME = 0.35;
constexpr double SCRATCH_VOLUME = 0.5;
constexpr double KNOCK_VOLUME = 0.8;
constexpr double DIMMED = 0.6;
constexpr auto SLIDE_IN = 700ms;
constexpr auto SECOND_PANEL_MOVE = 600ms;
constexpr double PANEL_TOP = 0.05;      // of the view's height
constexpr double SIDE_PANEL_TOP = 0.1;  // slides with two panels side by side
constexpr double EDGE_MARGIN = 0.02;    // of the view's width, the least room beside a panel

bool wide() {
    return hearth::DeviceUtils::isWidescreen();
}

/// The owner of the story's steps that nothing stops: sounds that ring on under the fade to black.
const engine::Object* unstoppable() {
    // One owner for the whole run of the program. Timers set on it are not in a slide's records,
    // so killAll leaves them running.
    static const auto owner = engine::make<engine::Object>();
    return owner.get();
}

/// Scales `image` uniformly to `height` and gives the scale.
double fitHeight(engine::DisplayObject& image, double height) {
    // Back to natural size before measuring, so that repeated layouts agree. A picture 700 high
    // fitted to 350 gets scale 0.5; measured again while scaled, it would give 350 / 350 and jump
    // to scale 1.
    image.setScale(1);
    // A picture without height keeps scale 1 instead of dividing by zero.
    const double scale = image.height() > 0 ? height / image.height() : 1;
    image.setScale(scale);
    return scale;
}

double fitWidth(engine::DisplayObject& image, double width) {
    image.setScale(1);
    const double scale = image.width() > 0 ? width / image.width() : 1;
    image.setScale(scale);
    return scale;
}

/// A page's one big panel: `share` of the view's height tall, centred across it near the top. Gives its scale.
double placePage(const BaseStorySlide& slide, engine::DisplayObject& panel, double share) {
    // In a view 800 high, a share of 0.7 gives a panel 560 high with its top at 40. The returned
    // scale is what pin needs to keep the smaller pieces in proportion.
    const double scale = fitHeight(panel, slide.viewHeight() * share);
    panel.setPosition((slide.viewWidth() - panel.width()) / 2, slide.viewHeight() * PANEL_TOP);
    return scale;
}

/// Where a piece sits on its panel: shares of the panel's size from its top-left corner, plus shares of the
/// piece's own size.
struct OnPanel {
    double panelX = 0;
    double panelY = 0;
    double ownX = 0;
    double ownY = 0;
};

/// Scales `piece` and sets it on `panel`; both in the same parent.
void pin(engine::DisplayObject& piece, double scale, const engine::DisplayObject& panel, OnPanel at) {
    // The scale is set first because the piece's own shares below use its scaled size. With a
    // panel at y 40 and 560 high, panelY 1 and ownY -0.5 put a caption 100 high at 550, half of it
    // below the panel's edge.
    piece.setScale(scale);
    piece.setPosition(panel.x() + at.panelX * panel.width() + at.ownX * piece.width(),
                      panel.y() + at.panelY * panel.height() + at.ownY * piece.height());
}

/// The pieces that fade in later start unseen.
void hide(std::initializer_list<engine::DisplayObject*> pieces) {
    for (engine::DisplayObject* piece : pieces) {
        // Hidden by alpha, the value that fadeIn later raises to 1.
        piece->setAlpha(0);
    }
}

std::shared_ptr<spriter::SpriterClip> comicClip(BaseStorySlide& slide, engine::DisplayObjectContainer& parent,
                                                const std::string& animation) {
    // The clip joins its parent right here, so the place of this call among the addChild calls
    // decides what it covers. It also plays from now on, even while still hidden.
    auto clip = slide.createAnimation();
    clip->play(animation);
    parent.addChild(clip);
    return clip;
}
}  // namespace

// The bard asleep.
void StorySlide1::create() {
    _panel = storyImage("panel1");
    _caption = storyImage("panel1-text1", 800, 120);
    layer().addChild(_panel);
    _zzz = comicClip(*this, layer(), "frame1-zzz");
    layer().addChild(_caption);
    hide({_zzz.get(), _caption.get()});
}

void StorySlide1::updateLayout() {
    const double scale = placePage(*this, *_panel, wide() ? 0.8 : 0.7);
    pin(*_zzz, scale, *_panel, {.panelX = 0.15, .panelY = 0.1});
    pin(*_caption, scale, *_panel, {.panelY = 1, .ownY = -0.5});
}

void StorySlide1::transitionIn() {
    Sounds::playMusic(Sounds::STORY_MORNING, 0ms, STORY_MUSIC_VOLUME);
    // The resting place set by updateLayout; the panel starts a tenth of its width to the right
    // and drifts back to it.
    const double x = _panel->x();
    _panel->setX(x + 0.1 * _panel->width());
    addTween(*_panel, 1000ms, {.x = x});
    fadeIn(*_panel);
    addTimeout([this] { fadeIn(*_zzz); }, 500ms);
    addTimeout([this] { fadeIn(*_caption); }, 1000ms);
    // The last fade runs from 1000 to 1500 ms, which leaves the finished page a second before it
    // can be turned.
    addTimeout([this] { completed.dispatch(); }, 2500ms);
}

void StorySlide1::transitionOut() {
    leave(-viewWidth(), 0, Ease::QuadOut);
}

// A knock at the door.
void StorySlide2::create() {
    _panel = storyImage("panel2");
    _caption1 = storyImage("panel2-text1", 500, 140);
    _caption2 = storyImage("panel2-text2", 500, 140);
    layer().addChild(_panel);
    _help = comicClip(*this, layer(), "frame2-help");
    _hand = comicClip(*this, layer(), "frame2-hand");
    layer().addChild(_caption1);
    layer().addChild(_caption2);
    hide({_help.get(), _hand.get(), _caption1.get(), _caption2.get()});
}

void StorySlide2::updateLayout() {
    const double scale = placePage(*this, *_panel, wide() ? 0.85 : 0.7);
    pin(*_help, scale, *_panel, {.panelX = 0.5, .panelY = 0.08});
    pin(*_hand, scale * 0.9, *_panel, {.panelX = 0.5, .panelY = 1.0 / 3});
    pin(*_caption1, scale, *_panel, {.panelY = 0.04, .ownX = -0.1});
    // A tenth of the caption's width hangs past the panel's right edge and a fifth of its height
    // below the bottom one.
    pin(*_caption2, scale, *_panel, {.panelX = 1, .panelY = 1, .ownX = -0.9, .ownY = -0.8});
}

void StorySlide2::transitionIn() {
    layer().setX(viewWidth());
    engine::tweens().to(this, SLIDE_IN, {{engine::xOf(layer()), 0}}, {.ease = Ease::QuadOut});
    // The scratch, the knock and the pause ring on even when the story is skipped under them.
    engine::after(unstoppable(), 500ms, [] {
        Sounds::play(Sounds::STORY_RECORD_SCRATCH, SCRATCH_VOLUME);
        Sounds::play(Sounds::STORY_KNOCK_KNOCK, KNOCK_VOLUME, 500ms);
    });
    // StorySlide3 resumes this music as it comes in, so the pause has to fall earlier: here at
    // 1000 ms, while completed waits until 2500.
    engine::after(unstoppable(), 1000ms, [] {
        if (auto music = Sounds::getSound(Sounds::STORY_MORNING)) {
            music->pause();
        }
    });
    addTimeout(
        [this] {
            fadeIn(*_help);
            fadeIn(*_hand);
        },
        500ms);
    addTimeout([this] { fadeIn(*_caption1); }, 1000ms);
    addTimeout([this] { fadeIn(*_caption2); }, 2250ms);
    // The second caption is still fading until 2750 ms. An exit that starts now moves the layer
    // and lets that fade go on.
    addTimeout([this] { completed.dispatch(); }, 2500ms);
}

void StorySlide2::transitionOut() {
    leave(0, -viewHeight(), Ease::QuadOut);
}

// The morning wash, and a look in the mirror.
void StorySlide3::create() {
    // Holds the first panel with its hands and caption, so that one motion in showSecondPanel
    // moves them all aside.
    _first = engine::make<engine::Sprite>();
    _panel = storyImage("panel3", 700, 900);
    _caption1 = storyImage("panel3-text1", 500, 140);
    _first->addChild(_panel);
    layer().addChild(_first);
    _handTop = comicClip(*this, *_first, "frame3-handtop");
    _handBottom = comicClip(*this, *_first, "frame3-handbottom");
    _first->addChild(_caption1);
    _panel2 = storyImage("panel4", 700, 900);
    _caption2 = storyImage("panel4-text1", 500, 140);
    layer().addChild(_panel2);
    _brush = comicClip(*this, layer(), "frame4-brush");
    layer().addChild(_caption2);
    hide({_handTop.get(), _handBottom.get(), _caption1.get(), _panel2.get(), _caption2.get(), _brush.get()});
}

void StorySlide3::updateLayout() {
    const double scale = fitWidth(*_panel, viewWidth() * (wide() ? 0.35 : 0.4));
    // The panel sits at the origin of _first, and the pieces pinned to it below are children of
    // _first too, so their positions are local to it.
    _panel->setPosition(0, 0);
    _first->setPosition((viewWidth() - _panel->width()) / 2, viewHeight() * SIDE_PANEL_TOP);
    pin(*_handTop, scale, *_panel, {.panelX = 0.85, .panelY = 0.05});
    pin(*_handBottom, scale * 0.9, *_panel, {.panelX = 0.05, .panelY = 0.85});
    pin(*_caption1, scale, *_panel, {.panelX = 0.97, .panelY = 0.97, .ownX = -1, .ownY = -1});
    // The second panel takes the first one's scale instead of being fitted itself, which keeps
    // both drawings in the same proportion.
    _panel2->setScale(scale);
    _panel2->setPosition(viewWidth() / 2.0 - 0.1 * _panel2->width(), viewHeight() * SIDE_PANEL_TOP);
    pin(*_brush, scale * 0.9, *_panel2, {.panelX = 0.2, .panelY = 0.45});
    pin(*_caption2, scale, *_panel2, {.panelX = 1, .panelY = 1, .ownX = -0.9, .ownY = -0.8});
}

void StorySlide3::transitionIn() {
    // Picks up the music that StorySlide2 paused; if the sound is gone, the slide goes on without
    // it.
    if (auto music = Sounds::getSound(Sounds::STORY_MORNING)) {
        music->resume();
        music->fadeFrom(0, 1);
    }
    layer().setY(viewHeight());
    addTween(layer(), SLIDE_IN, {.y = 0}, {.ease = Ease::QuadOut});
    addTimeout(
        [this] {
            fadeIn(*_handTop);
            fadeIn(*_handBottom);
        },
        500ms);
    addTimeout([this] { fadeIn(*_caption1); }, 1000ms);
    addTimeout([this] { showSecondPanel(); }, 3000ms);
    // Timed to the second panel, whose own fade waits 500 ms after the 3000 ms step and so also
    // begins at 3500.
    addTimeout([this] { fadeIn(*_brush); }, 3500ms);
    addTimeout([this] { completed.dispatch(); }, 4000ms);
}

void StorySlide3::showSecondPanel() {
    _panel2->setAlpha(0);
    addTween(*_panel2, 700ms, {.alpha = 1}, {.delay = 500ms});
    // Only the picture is dimmed, not _first, so the hands and the first caption keep their full
    // alpha.
    addTween(*_panel, SECOND_PANEL_MOVE, {.alpha = DIMMED});
    // On a squarer screen that place would cut the first panel: it stops short of the view's edge, whole.
    const double aside = viewWidth() / 2.0 - 1.4 * _panel->width();
    // In a wide view of 1000 the panel is 350 wide and aside is 500 - 490 = 10, which is used as
    // it is. In a squarer one the panel is 400 wide, aside is 500 - 560 = -60, and the margin of
    // 20 is taken instead.
    addTween(*_first, SECOND_PANEL_MOVE, {.x = aside >= 0 ? aside : viewWidth() * EDGE_MARGIN});
    _handTop->stop();
    _handBottom->stop();
    fadeIn(*_caption2, 500ms);
}

void StorySlide3::transitionOut() {
    leave(0, -viewHeight(), Ease::QuadIn);
}

// A wait that will not end.
void StorySlide4::create() {
    // The box carries the scale while the picture inside keeps its natural size, so a clip added
    // to the box later is scaled, moved and dimmed with it.
    _panel1Box = engine::make<engine::Sprite>();
    _panel = storyImage("panel5", 700, 900);
    _panel1Box->addChild(_panel);
    _caption1 = storyImage("panel5-text1", 500, 140);
    layer().addChild(_panel1Box);
    layer().addChild(_caption1);
    _panel2Box = engine::make<engine::Sprite>();
    _panel2 = storyImage("panel6", 700, 900);
    _panel2Box->addChild(_panel2);
    _caption2 = storyImage("panel6-text1", 500, 140);
    layer().addChild(_panel2Box);
    layer().addChild(_caption2);
    hide({_caption1.get(), _panel2Box.get(), _caption2.get()});
}

void StorySlide4::updateLayout() {
    const double scale = fitWidth(*_panel1Box, viewWidth() * (wide() ? 0.35 : 0.4));
    _panel1Box->setPosition((viewWidth() - _panel1Box->width()) / 2, viewHeight() * SIDE_PANEL_TOP);
    pin(*_caption1, scale, *_panel1Box, {.panelY = 0.03, .ownX = -0.1});
    _panel2Box->setScale(scale);
    // In a wide view of 1000, with both boxes 350 wide, this one spans 570 to 920. The first ends
    // at 500 once it has moved aside, which leaves a gap of 70.
    _panel2Box->setPosition(viewWidth() / 2.0 + 0.2 * _panel2Box->width(), _panel1Box->y());
    pin(*_caption2, scale, *_panel2Box, {.panelX = 0.5, .ownX = -0.5, .ownY = -0.3});
}

void StorySlide4::transitionIn() {
    layer().setY(viewHeight());
    engine::tweens().to(this, SLIDE_IN, {{engine::yOf(layer()), 0}}, {.ease = Ease::QuadIn});
    addTimeout(
        [this] {
            // Made only when it is due, so it needs no hiding in create.
            _zit = comicClip(*this, *_panel1Box, "frame5-zit");
            // Measured in the box's own unscaled units, unlike the places given by pin. For a
            // picture of 700 by 900 this is (140, 648), and the box's scale does the rest.
            _zit->setPosition(0.2 * _panel->width(), 0.72 * _panel->height());
        },
        500ms);
    addTimeout([this] { fadeIn(*_caption1); }, 1000ms);
    addTimeout([this] { showSecondPanel(); }, 3000ms);
    addTimeout(
        [this] {
            // Added just as the box begins its fade, 500 ms after the 3000 ms step, so the clip
            // appears together with the panel.
            _peeing = comicClip(*this, *_panel2Box, "frame6-peeing");
            _peeing->setPosition(0.05 * _panel2->width(), 0.05 * _panel2->height());
        },
        3500ms);
    addTimeout([this] { completed.dispatch(); }, 4000ms);
}

void StorySlide4::showSecondPanel() {
    addTween(*_panel2Box, 200ms, {.alpha = 1}, {.delay = 500ms});
    // Null until the 500 ms step of transitionIn has made it.
    if (_zit) {
        _zit->stop();
    }
    addTween(*_panel1Box, SECOND_PANEL_MOVE, {.alpha = DIMMED});
    // Brings the box's right edge to the middle of the view. With a view of 1000 and a box 350
    // wide at 325, dx is -175 and the box ends at 150.
    const double dx = viewWidth() / 2.0 - _panel1Box->width() - _panel1Box->x();
    addTween(*_panel1Box, SECOND_PANEL_MOVE, {.x = _panel1Box->x() + dx});
    // The caption is the box's sibling, not its child, so it needs the same shift to stay on the
    // panel. For the same reason it is not dimmed.
    addTween(*_caption1, SECOND_PANEL_MOVE, {.x = _caption1->x() + dx});
    fadeIn(*_caption2, 500ms);
}

void StorySlide4::transitionOut() {
    leave(-viewWidth(), 0, Ease::QuadIn);
}

// The shop, and a lute to choose.
void StorySlide5::create() {
    _panel = storyImage("panel7");
    _caption = storyImage("panel7-text1", 800, 120);
    layer().addChild(_panel);
    _eyes = comicClip(*this, layer(), "frame7-choosingeyes");
    _hand = comicClip(*this, layer(), "frame7-choosinghand");
    layer().addChild(_caption);
    // The eyes and the hand are left out because they belong to the picture from the start and
    // slide in with it.
    hide({_caption.get()});
}

void StorySlide5::updateLayout() {
    const double scale = placePage(*this, *_panel, wide() ? 0.85 : 0.7);
    pin(*_eyes, scale, *_panel, {.panelX = 0.05, .panelY = 0.25});
    pin(*_hand, scale, *_panel, {.panelX = 0.1, .panelY = 0.7});
    // Drawn larger than the panel's own scale and centred on it: half the panel's width less half
    // of the caption's.
    pin(*_caption, scale * 1.35, *_panel, {.panelX = 0.5, .panelY = 0.9, .ownX = -0.5});
}

void StorySlide5::transitionIn() {
    Sounds::playMusic(Sounds::MUSIC_SHOP, 0ms, SHOP_MUSIC_VOLUME);
    layer().setX(viewWidth());
    addTween(layer(), SLIDE_IN, {.x = 0}, {.ease = Ease::QuadIn});
    _eyes->playback().playbackSpeed = 0.5;
    _hand->playback().playbackSpeed = 0.5;
    addTimeout([this] { fadeIn(*_caption); }, 1000ms);
    addTimeout([this] { completed.dispatch(); }, 2500ms);
}

void StorySlide5::transitionOut() {
    leave(0, -viewHeight(), Ease::QuadOut);
}

// Thumbs up: off to the town.
void StorySlide6::create() {
    _panel = storyImage("panel8");
    _caption1 = storyImage("panel8-text1", 500, 140);
    _caption2 = storyImage("panel8-text2", 500, 140);
    layer().addChild(_panel);
    layer().addChild(_caption1);
    layer().addChild(_caption2);
    hide({_caption1.get(), _caption2.get()});
}

void StorySlide6::updateLayout() {
    const double scale = placePage(*this, *_panel, wide() ? 0.9 : 0.8);
    pin(*_caption1, scale * 1.25, *_panel, {.panelX = 1, .panelY = 0.03, .ownX = -0.9});
    pin(*_caption2, scale * 1.25, *_panel, {.panelY = 1, .ownX = -0.05, .ownY = -0.9});
    // The clip comes only at the 4000 ms step, and a layout can run before that.
    if (_thumbsUp) {
        pin(*_thumbsUp, scale, *_panel, {.panelX = 0.6, .panelY = 0.5});
    }
}

void StorySlide6::transitionIn() {
    layer().setAlpha(0);
    // The whole layer brightens until 4200 ms, so the first caption, which fades in at 1000 ms, is
    // seen through the layer's alpha and stays faint at first.
    addTween(layer(), 4000ms, {.alpha = 1}, {.ease = Ease::QuadOut, .delay = 200ms});
    addTimeout([this] { fadeIn(*_caption1); }, 1000ms);
    addTimeout(
        [this] {
            fadeIn(*_caption2);
            _thumbsUp = comicClip(*this, layer(), "frame8-thumbsup");
            // Places and scales the new clip, which no earlier layout has seen; without this it
            // would stand at its default place until the next one.
            updateLayout();
        },
        4000ms);
    // On the unstoppable owner, so the music still fades if the slide has been killed by then.
    engine::after(unstoppable(), 4000ms, [] { Sounds::fadeMusic(0, false, 3000ms); });
    addTimeout([this] { completed.dispatch(); }, 5000ms);
}

void StorySlide6::transitionOut() {
    // Asks for a fade of one second, shorter than the three of the show, as the slide leaves.
    Sounds::fadeMusic(0, false, 1000ms);
    leave(-viewWidth(), 0, Ease::QuadOut);
}

}  // namespace screens
