#include "screens/story/StorySlides.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/SoundInstance.h"
#include "engine/core/Numbers.h"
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
    static const auto owner = engine::make<engine::Object>();
    return owner.get();
}

/// Scales `image` uniformly to `height` and gives the scale.
double fitHeight(engine::DisplayObject& image, double height) {
    image.setScale(1);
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

/// Centres `panel` across the view with its top at `top`.
void centreTop(engine::DisplayObject& panel, double viewWidth, double top) {
    panel.setPosition((viewWidth - panel.width()) / 2, top);
}

std::shared_ptr<spriter::SpriterClip> comicClip(BaseStorySlide& slide, engine::DisplayObjectContainer& parent,
                                                const std::string& animation) {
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
    _zzz->setAlpha(0);
    _caption->setAlpha(0);
}

void StorySlide1::updateLayout() {
    const double scale = fitHeight(*_panel, viewHeight() * (wide() ? 0.8 : 0.7));
    centreTop(*_panel, viewWidth(), viewHeight() * PANEL_TOP);
    _zzz->setScale(scale);
    _zzz->setPosition(_panel->x() + 0.15 * _panel->width(), _panel->y() + 0.1 * _panel->height());
    _caption->setScale(scale);
    _caption->setPosition(_panel->x(), _panel->y() + _panel->height() - 0.5 * _caption->height());
}

void StorySlide1::transitionIn() {
    Sounds::playMusic(Sounds::STORY_MORNING, 0ms, STORY_MUSIC_VOLUME);
    const double x = _panel->x();
    _panel->setX(x + 0.1 * _panel->width());
    addTween(*_panel, 1000ms, {.x = x});
    fadeIn(*_panel);
    addTimeout([this] { fadeIn(*_zzz); }, 500ms);
    addTimeout([this] { fadeIn(*_caption); }, 1000ms);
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
    for (engine::DisplayObject* hidden :
         {static_cast<engine::DisplayObject*>(_help.get()), static_cast<engine::DisplayObject*>(_hand.get()),
          static_cast<engine::DisplayObject*>(_caption1.get()), static_cast<engine::DisplayObject*>(_caption2.get())}) {
        hidden->setAlpha(0);
    }
}

void StorySlide2::updateLayout() {
    const double scale = fitHeight(*_panel, viewHeight() * (wide() ? 0.85 : 0.7));
    centreTop(*_panel, viewWidth(), viewHeight() * PANEL_TOP);
    _help->setScale(scale);
    _help->setPosition(_panel->x() + 0.5 * _panel->width(), _panel->y() + 0.08 * _panel->height());
    _hand->setScale(scale * 0.9);
    _hand->setPosition(_panel->x() + 0.5 * _panel->width(), _panel->y() + _panel->height() / 3);
    _caption1->setScale(scale);
    _caption1->setPosition(_panel->x() - 0.1 * _caption1->width(), _panel->y() + 0.04 * _panel->height());
    _caption2->setScale(scale);
    _caption2->setPosition(_panel->x() + _panel->width() - 0.9 * _caption2->width(),
                           _panel->y() + _panel->height() - 0.8 * _caption2->height());
}

void StorySlide2::transitionIn() {
    layer().setX(viewWidth());
    engine::tweens().to(this, SLIDE_IN,
                        {{{&layer(), "x", [this] { return layer().x(); }, [this](double v) { layer().setX(v); }}, 0}},
                        {.ease = Ease::QuadOut});
    // The scratch, the knock and the pause ring on even when the story is skipped under them.
    engine::after(unstoppable(), 500ms, [] {
        Sounds::play(Sounds::STORY_RECORD_SCRATCH, SCRATCH_VOLUME);
        Sounds::play(Sounds::STORY_KNOCK_KNOCK, KNOCK_VOLUME, 500ms);
    });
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
    addTimeout([this] { completed.dispatch(); }, 2500ms);
}

void StorySlide2::transitionOut() {
    leave(0, -viewHeight(), Ease::QuadOut);
}

// The morning wash, and a look in the mirror.
void StorySlide3::create() {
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
    for (engine::DisplayObject* hidden :
         {static_cast<engine::DisplayObject*>(_handTop.get()), static_cast<engine::DisplayObject*>(_handBottom.get()),
          static_cast<engine::DisplayObject*>(_caption1.get()), static_cast<engine::DisplayObject*>(_panel2.get()),
          static_cast<engine::DisplayObject*>(_caption2.get()), static_cast<engine::DisplayObject*>(_brush.get())}) {
        hidden->setAlpha(0);
    }
}

void StorySlide3::updateLayout() {
    const double scale = fitWidth(*_panel, viewWidth() * (wide() ? 0.35 : 0.4));
    _panel->setPosition(0, 0);
    _first->setPosition((viewWidth() - _panel->width()) / 2, viewHeight() * SIDE_PANEL_TOP);
    _handTop->setScale(scale);
    _handTop->setPosition(_panel->width() * 0.85, 0.05 * _panel->height());
    _handBottom->setScale(scale * 0.9);
    _handBottom->setPosition(0.05 * _panel->width(), 0.85 * _panel->height());
    _caption1->setScale(scale);
    _caption1->setPosition(_panel->width() - _caption1->width() - 0.03 * _panel->width(),
                           _panel->height() - _caption1->height() - 0.03 * _panel->height());
    _panel2->setScale(scale);
    _panel2->setPosition(viewWidth() / 2 - 0.1 * _panel2->width(), viewHeight() * SIDE_PANEL_TOP);
    _brush->setScale(scale * 0.9);
    _brush->setPosition(_panel2->x() + 0.2 * _panel2->width(), _panel2->y() + 0.45 * _panel2->height());
    _caption2->setScale(scale);
    _caption2->setPosition(_panel2->x() + _panel2->width() - 0.9 * _caption2->width(),
                           _panel2->y() + _panel2->height() - 0.8 * _caption2->height());
}

void StorySlide3::transitionIn() {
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
    addTimeout([this] { fadeIn(*_brush); }, 3500ms);
    addTimeout([this] { completed.dispatch(); }, 4000ms);
}

void StorySlide3::showSecondPanel() {
    _panel2->setAlpha(0);
    addTween(*_panel2, 700ms, {.alpha = 1}, {.delay = 500ms});
    addTween(*_panel, SECOND_PANEL_MOVE, {.alpha = DIMMED});
    // On a squarer screen that place would cut the first panel: it stops short of the view's edge, whole.
    const double aside = viewWidth() / 2 - 1.4 * _panel->width();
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
    _caption1->setAlpha(0);
    _panel2Box->setAlpha(0);
    _caption2->setAlpha(0);
}

void StorySlide4::updateLayout() {
    const double scale = fitWidth(*_panel1Box, viewWidth() * (wide() ? 0.35 : 0.4));
    _panel1Box->setPosition((viewWidth() - _panel1Box->width()) / 2, viewHeight() * SIDE_PANEL_TOP);
    _caption1->setScale(scale);
    _caption1->setPosition(_panel1Box->x() - 0.1 * _caption1->width(), _panel1Box->y() + 0.03 * _panel1Box->height());
    _panel2Box->setScale(scale);
    _panel2Box->setPosition(viewWidth() / 2 + 0.2 * _panel2Box->width(), _panel1Box->y());
    _caption2->setScale(scale);
    _caption2->setPosition(_panel2Box->x() + (_panel2Box->width() - _caption2->width()) / 2,
                           _panel2Box->y() - 0.3 * _caption2->height());
}

void StorySlide4::transitionIn() {
    layer().setY(viewHeight());
    engine::tweens().to(this, SLIDE_IN,
                        {{{&layer(), "y", [this] { return layer().y(); }, [this](double v) { layer().setY(v); }}, 0}},
                        {.ease = Ease::QuadIn});
    addTimeout(
        [this] {
            _zit = comicClip(*this, *_panel1Box, "frame5-zit");
            _zit->setPosition(0.2 * _panel->width(), 0.72 * _panel->height());
        },
        500ms);
    addTimeout([this] { fadeIn(*_caption1); }, 1000ms);
    addTimeout([this] { showSecondPanel(); }, 3000ms);
    addTimeout(
        [this] {
            _peeing = comicClip(*this, *_panel2Box, "frame6-peeing");
            _peeing->setPosition(0.05 * _panel2->width(), 0.05 * _panel2->height());
        },
        3500ms);
    addTimeout([this] { completed.dispatch(); }, 4000ms);
}

void StorySlide4::showSecondPanel() {
    addTween(*_panel2Box, 200ms, {.alpha = 1}, {.delay = 500ms});
    if (_zit) {
        _zit->stop();
    }
    addTween(*_panel1Box, SECOND_PANEL_MOVE, {.alpha = DIMMED});
    const double dx = viewWidth() / 2 - _panel1Box->width() - _panel1Box->x();
    addTween(*_panel1Box, SECOND_PANEL_MOVE, {.x = _panel1Box->x() + dx});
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
    _caption->setAlpha(0);
}

void StorySlide5::updateLayout() {
    const double scale = fitHeight(*_panel, viewHeight() * (wide() ? 0.85 : 0.7));
    centreTop(*_panel, viewWidth(), viewHeight() * PANEL_TOP);
    _eyes->setScale(scale);
    _eyes->setPosition(_panel->x() + 0.05 * _panel->width(), _panel->y() + 0.25 * _panel->height());
    _hand->setScale(scale);
    _hand->setPosition(_panel->x() + 0.1 * _panel->width(), _panel->y() + 0.7 * _panel->height());
    _caption->setScale(scale * 1.35);
    _caption->setPosition(_panel->x() + (_panel->width() - _caption->width()) / 2,
                          _panel->y() + 0.9 * _panel->height());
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
    _caption1->setAlpha(0);
    _caption2->setAlpha(0);
}

void StorySlide6::updateLayout() {
    const double scale = fitHeight(*_panel, viewHeight() * (wide() ? 0.9 : 0.8));
    centreTop(*_panel, viewWidth(), viewHeight() * PANEL_TOP);
    _caption1->setScale(scale * 1.25);
    _caption1->setPosition(_panel->x() + _panel->width() - 0.9 * _caption1->width(),
                           _panel->y() + 0.03 * _panel->height());
    _caption2->setScale(scale * 1.25);
    _caption2->setPosition(_panel->x() - 0.05 * _caption2->width(),
                           _panel->y() + _panel->height() - 0.9 * _caption2->height());
    if (_thumbsUp) {
        _thumbsUp->setScale(scale);
        _thumbsUp->setPosition(_panel->x() + 0.6 * _panel->width(), _panel->y() + 0.5 * _panel->height());
    }
}

void StorySlide6::transitionIn() {
    layer().setAlpha(0);
    addTween(layer(), 4000ms, {.alpha = 1}, {.ease = Ease::QuadOut, .delay = 200ms});
    addTimeout([this] { fadeIn(*_caption1); }, 1000ms);
    addTimeout(
        [this] {
            fadeIn(*_caption2);
            _thumbsUp = comicClip(*this, layer(), "frame8-thumbsup");
            updateLayout();
        },
        4000ms);
    engine::after(unstoppable(), 4000ms, [] { Sounds::fadeMusic(0, false, 3000ms); });
    addTimeout([this] { completed.dispatch(); }, 5000ms);
}

void StorySlide6::transitionOut() {
    Sounds::fadeMusic(0, false, 1000ms);
    leave(-viewWidth(), 0, Ease::QuadOut);
}

}  // namespace screens
