/*
 * Draws the title's animated scene out of layered pictures and particle glows. The layers are
 * built once, back to front; updateLayout then gives them their places and records these as
 * resting positions, and transitionIn tweens the pieces towards them, so a layout has to come
 * before the entrance. After that update, called once a frame, shifts the pieces around their
 * resting positions against the pointer, turns the eyes, steps the particles and hangs the glows
 * on their figures. Touches just store the pointer's position for the next update. The golem keeps
 * a small state of its own: a press that lights it fully sets off its burst, once per scene.
 */
#include "screens/title/TitleScreenView.h"

#include <cmath>
#include <numbers>

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/display/DisplayProperties.h"
#include "engine/display/Stage.h"
#include "engine/display/touch/TouchEvent.h"
#include "game/controls/GameInputs.h"
#include "game/effects/Particles.h"
#include "game/services/Achievements.h"
#include "game/services/HighScores.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/PerformanceProfile.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/textures/Textures.h"

namespace screens {

namespace {
using namespace std::chrono_literals;
using game::Particles;

// These pairs are the largest shift across and down, before the screen scale is applied. Nearer
// layers have larger numbers, which makes the depth: with the pointer at the right edge the imp
// moves 10 to the left, the hero 50 and the dust 100.
constexpr TitleScreenView::Parallax IMP_DEPTH{10, 3};
constexpr TitleScreenView::Parallax OGRE_DEPTH{10, 3};
constexpr TitleScreenView::Parallax LOGO_DEPTH{35, 10};
constexpr TitleScreenView::Parallax PARTY_DEPTH{30, 10};
constexpr TitleScreenView::Parallax HERO_DEPTH{50, 15};
constexpr TitleScreenView::Parallax DUST_DEPTH{100, 20};
constexpr double PARALLAX_EASE = 0.1;  // of the way to the goal, each frame

// Where the bard's features sit on his picture (their top-left corners), in parts of its width and height.
constexpr engine::Point EYE_LEFT{364.8 / 840, 206.4 / 864};
constexpr engine::Point EYE_RIGHT{436.8 / 840, 201.6 / 864};
constexpr engine::Point MOUTH{336.0 / 840, 273.6 / 864};
constexpr double HERO_FEET = 830.0 / 864;  // of his picture's height
constexpr engine::Point FACE{0.3, 0.35};   // of the hero layer: what the eyes turn about
constexpr double EYE_LEFT_REACH_X = 0.7;   // in the eye's own width and height
constexpr double EYE_LEFT_REACH_Y = 0.4;
constexpr double EYE_RIGHT_REACH_X = 0.5;
constexpr double EYE_RIGHT_REACH_Y = 0.3;
constexpr double EYE_LEFT_EASE = 0.1;
// Slightly slower than the left eye, so the two do not move in lockstep.
constexpr double EYE_RIGHT_EASE = 0.08;
constexpr double SCARED_BAND = 0.3;  // the pointer above this part of the height frightens him
constexpr double MAD_BAND = 0.75;    // below this part, no mouth at all

// Where the glows hang, in parts of their figure's size.
constexpr engine::Point HERO_GLOW{0.5, 0.55};
constexpr engine::Point MAGE_GLOW{0.78, 0.42};
constexpr engine::Point BRAWLER_GLOW{0.3, 0.5};
constexpr double FRONT_GLOW_SIZE = 1.5;  // of the back glow's start size
constexpr double MAGE_REDUCE_LOW = 0.65;

// The two followers grow from these scales to the bard's as they enter.
constexpr double MAGE_START_SCALE = 0.2;
constexpr double BRAWLER_START_SCALE = 0.3;

// The layout, in parts of the view.
constexpr double LOGO_HEIGHT = 0.3;
constexpr double LOGO_MAX_WIDTH = 0.55;
constexpr double LOGO_TOP = 0.02;
constexpr double HERO_HEIGHT = 0.66;
constexpr double PARTY_BOTTOM = 0.97;
constexpr double SMOKE_WIDTH = 2;
constexpr double DUST_WIDTH = 1.2;
constexpr double WIDE_IMP_SCALE = 1.2;
constexpr double WIDE_OGRE_SCALE = 1.35;
constexpr double GOLEM_BURST_DROP = 0.3;  // of the golem's height

// The golem's light.
constexpr engine::Ms GOLEM_FADE{3000};
constexpr engine::Ms GOLEM_PRESS{50};
constexpr engine::Ms GOLEM_RELEASE{500};
// Less than full, so after the burst the golem settles just under the brightness that set it off.
constexpr double GOLEM_LIT = 0.9;
constexpr double GOLEM_BURST_TIME = 0.2;  // seconds of emission
constexpr double GOLEM_BURST_ADVANCE = 0.1;

engine::TweenOptions eased(engine::Ease ease, engine::Ms delay = 0ms) {
    engine::TweenOptions options;
    options.ease = ease;
    options.delay = delay;
    return options;
}

double wallSeconds() {
    return engine::clock().now().count() / 1000;
}

/// Sizes a picture to a uniform scale of its texture.
void scaleTo(engine::Image& image, double scale) {
    // Scale and size go back to the texture's own first; otherwise each new layout would start
    // from the result of the last.
    image.setScale(1);
    image.readjustSize();
    image.setScale(scale);
}
}  // namespace

std::shared_ptr<engine::Image> TitleScreenView::image(const char* texture, const char* name, bool touchable) {
    auto made = hearth::Textures::getImage(texture);
    made->setName(name);
    made->setTouchable(touchable);
    return made;
}

// Systems are made through here so that they land in _particleSystems, the list that destroy
// releases. They ignore touches, so a glow lying over a figure does not take the pointer from it.
std::shared_ptr<engine::ParticleSystem> TitleScreenView::glow(const char* type, bool autoStart, double reduce) {
    auto system = Particles::createSystem(type, autoStart, reduce);
    system->setTouchable(false);
    _particleSystems.push_back(system);
    return system;
}

// The children come first, because the layer that later takes the buttons is one of them.
void TitleScreenView::init() {
    hearth::SizableGpuView::init();
    createChildren();
    _buttons.create(*this, game::GameInputs::bigPictureMode);
    const auto order = _buttons.focusOrder();
    // Relies on focusOrder returning at least five entries in both layouts.
    setFocusOrder({order[0], order[1], order[2], order[3], order[4]});
    hearth::FocusManager::setAllowFreeForm(true);
    restoreFocus(true);
    touched.add(this, &TitleScreenView::onTouch);
}

// The order of the addChild calls is the drawing order, back to front, so moving one changes what
// covers what.
void TitleScreenView::createChildren() {
    // The town behind everything; it also catches the pointer wherever it is, so the eyes and the depth follow it.
    _town = image("title_town", "town");
    addChild(_town);

    _golemOff = image("golem_off", "golem");
    addChild(_golemOff);
    _golemGlow = glow(Particles::TITLE_GOLEM, false);
    addChild(_golemGlow);
    // The lit picture lies over the dark one, and its alpha is the golem's light: 0 is dark, 1 is
    // fully lit. Presses and update work on this value.
    _golemOn = image("golem_on", "golemLit");
    _golemOn->setAlpha(0);
    _golemOn->touched.add(this, &TitleScreenView::onGolemTouched);
    addChild(_golemOn);
    _golemBurst = glow(Particles::TITLE_GOLEM_BURST, false);
    addChild(_golemBurst);
    // The smoke drifts across the golem, so it must let touches through to it.
    _farSmoke = image("backsmoke", "farSmoke", false);
    addChild(_farSmoke);
    _imp = image("varo_imp", "imp", false);
    addChild(_imp);
    _ogre = image("ogre", "ogre");
    addChild(_ogre);
    _nearSmoke = image("backsmoke", "nearSmoke", false);
    addChild(_nearSmoke);
    _logo = image("logo", "logo", false);
    addChild(_logo);
    _brawler = image("brawler", "brawler");
    addChild(_brawler);
    _mage = image("mage", "mage");
    addChild(_mage);
    _heroGlowBack = glow(Particles::TITLE_DAVU);
    addChild(_heroGlowBack);

    // Eyes and mouths sit in the hero's layer in the picture's own unscaled coordinates, so one
    // scale and one position move the whole face.
    _heroLayer = engine::make<engine::Sprite>();
    _heroLayer->setName("hero");
    _hero = image("davu", "davu");
    _eyeLeft = image("davu_eye_left", "eyeLeft");
    _eyeRight = image("davu_eye_right", "eyeRight");
    _mouthMad = image("davu_mouth_mad", "mouthMad");
    _mouthScared = image("davu_mouth_scared", "mouthScared");
    // The mad mouth shows until the first touch lets updateEyes choose.
    _mouthScared->setVisible(false);
    for (const auto& piece : {_hero, _eyeLeft, _eyeRight, _mouthMad, _mouthScared}) {
        _heroLayer->addChild(piece);
    }
    addChild(_heroLayer);
    _heroGlowFront = glow(Particles::TITLE_DAVU);
    addChild(_heroGlowFront);
    _frontDust = image("front_dust", "frontDust");
    addChild(_frontDust);
    const bool low = hearth::DeviceUtils::performanceProfile() == hearth::PerformanceProfile::LOW;
    _mageGlow = low ? glow(Particles::TITLE_MAGE, true, MAGE_REDUCE_LOW) : glow(Particles::TITLE_MAGE);
    addChild(_mageGlow);
    _brawlerGlow = glow(Particles::TITLE_BRAWLER);
    addChild(_brawlerGlow);
    // Added last, so the buttons are drawn above the art. It stays empty until they enter.
    _buttonLayer = engine::make<engine::Sprite>();
    addChild(_buttonLayer);

    // The lit golem fades to dark unless a press holds it up.
    _golemTween = engine::tweens().to(this, GOLEM_FADE, {{engine::alphaOf(*_golemOn), 0}}, eased(engine::Ease::QuadIn));
}

void TitleScreenView::destroy() {
    for (const auto& system : _particleSystems) {
        Particles::destroySystem(system, true);
    }
    _particleSystems.clear();
    // The two smoke tweens repeat without end, so they would not finish by themselves.
    for (engine::TweenId id : {_cloudTween, _cloudTween2, _golemTween}) {
        engine::tweens().cancel(id);
    }
    golemClicked.removeAll();
    if (_golemOn) {
        _golemOn->touched.removeAll();
    }
    touched.removeAll();
    _buttons.destroy();
    hearth::SizableGpuView::destroy();
}

// The argument is ignored: the base is asked with true whatever the caller passes.
void TitleScreenView::restoreFocus(bool) {
    // Before the buttons have entered the focus finds nothing to move to or press.
    hearth::SizableGpuView::restoreFocus(true);
}

void TitleScreenView::updateLayout() {
    // The pointer is taken to be at the centre after each layout, which means no parallax shift
    // until it is seen again.
    _stageMouseX = viewWidth() / 2.0;
    _stageMouseY = viewHeight() / 2.0;
    _buttons.layOut(viewWidth(), viewHeight());
    layOutArt();
    // Must follow the layout of the art, since it records the places just set as the ones the
    // parallax returns to.
    savePositions();
}

// The order matters inside: the hero's scale and edges place the party, and the golem is placed
// from the logo's right edge.
void TitleScreenView::layOutArt() {
    const double width = viewWidth();
    const double height = viewHeight();
    const bool wide = hearth::DeviceUtils::isWidescreen();

    const auto& townArt = _town->texture();
    // The larger ratio makes the town cover the view, cropping what sticks out. Art of 1000 by 500
    // in a view of 1200 by 800 takes 1.6 over 1.2, becomes 1600 by 800 and starts at x -200.
    scaleTo(*_town, std::max(width / townArt->width(), height / townArt->height()));
    _town->setPosition((width - _town->width()) / 2, (height - _town->height()) / 2);

    const auto& logoArt = _logo->texture();
    // The smaller ratio keeps the logo within both limits. Art of 1000 by 400 in a view of 1000 by
    // 600 may be scaled by 0.45 for the height and 0.55 for the width, so it takes 0.45.
    const double logoScale =
        std::min(height * LOGO_HEIGHT / logoArt->height(), width * LOGO_MAX_WIDTH / logoArt->width());
    scaleTo(*_logo, logoScale);
    _logo->setPosition((width - _logo->width()) / 2, height * LOGO_TOP);

    const auto& heroArt = _hero->texture();
    const double scale = height * HERO_HEIGHT / heroArt->height();
    _heroLayer->setScale(scale);
    const double heroWidth = heroArt->width() * scale;
    // The feet, not the picture's lower edge, stand on the party's line. With a view 1000 high and
    // art 864 high, the picture becomes 660 high, its feet are 634 down, and its top goes to 970 -
    // 634 = 336.
    _heroLayer->setPosition((width - heroWidth) / 2, height * PARTY_BOTTOM - heroArt->height() * HERO_FEET * scale);
    // Kept unscaled, as the layer carries the scale; updateEyes uses these points as the eyes'
    // resting places.
    _eyeLeftPt = {heroArt->width() * EYE_LEFT.x, heroArt->height() * EYE_LEFT.y};
    _eyeRightPt = {heroArt->width() * EYE_RIGHT.x, heroArt->height() * EYE_RIGHT.y};
    _eyeLeft->setPosition(_eyeLeftPt.x, _eyeLeftPt.y);
    _eyeRight->setPosition(_eyeRightPt.x, _eyeRightPt.y);
    for (const auto& mouth : {_mouthMad, _mouthScared}) {
        mouth->setPosition(heroArt->width() * MOUTH.x, heroArt->height() * MOUTH.y);
    }

    const double heroLeft = _heroLayer->x();
    const double heroRight = heroLeft + heroWidth;
    scaleTo(*_mage, scale);
    // The companions overlap the hero's picture: the mage by 45 percent of his own width, the
    // brawler by 40 percent of his.
    _mage->setPosition(heroLeft - _mage->width() * 0.55, height * PARTY_BOTTOM - _mage->height());
    scaleTo(*_brawler, scale);
    _brawler->setPosition(heroRight - _brawler->width() * 0.4, height * PARTY_BOTTOM - _brawler->height());

    scaleTo(*_imp, scale * (wide ? WIDE_IMP_SCALE : 1));
    scaleTo(*_ogre, scale * (wide ? WIDE_OGRE_SCALE : 1));
    const double spread = wide ? 0.02 : 0.08;  // how far in from the sides they stand
    _imp->setPosition(width * spread, height * 0.22);
    _ogre->setPosition(width * (1 - spread) - _ogre->width(), height * 0.9 - _ogre->height());

    scaleTo(*_golemOff, scale);
    const double golemGap = wide ? 0.03 : 0.0;
    // The golem stands right of the logo but is held inside the view. In a view 1000 wide with the
    // logo ending at 725, a wide gap gives 755; a golem 300 wide is then pulled back to 700.
    _golemOff->setPosition(std::min(_logo->x() + _logo->width() + width * golemGap, width - _golemOff->width()),
                           height * 0.06);
    scaleTo(*_golemOn, scale);
    _golemOn->setPosition(_golemOff->x(), _golemOff->y());
    _golemGlow->setEmitterPosition(_golemOff->x() + _golemOff->width() / 2, _golemOff->y() + _golemOff->height() / 2);
    _golemBurst->setEmitterPosition(_golemOff->x() + _golemOff->width() / 2,
                                    _golemOff->y() + _golemOff->height() * (0.5 + GOLEM_BURST_DROP));

    for (const auto& smoke : {_farSmoke, _nearSmoke}) {
        const auto& art = smoke->texture();
        smoke->setScale(1);
        smoke->readjustSize();
        // Width and height are set apart, so the smoke is stretched to the view instead of keeping
        // its proportions.
        smoke->setWidth(width * SMOKE_WIDTH);
        smoke->setHeight(height * 0.55);
        (void)art;
    }
    _farSmoke->setPosition(0, height * 0.18);
    _nearSmoke->setPosition(-width * 0.5, height * 0.42);
    const auto& dustArt = _frontDust->texture();
    scaleTo(*_frontDust, width * DUST_WIDTH / dustArt->width());
    // Centred, the dust sticks out by a tenth of the view on each side, which is the room the
    // parallax can use: in a view 1000 wide it is 1200 wide and rests at -100.
    _frontDust->setPosition(-width * (DUST_WIDTH - 1) / 2, height - _frontDust->height());
}

// The map is rebuilt from the current children, so no entry of an earlier layout is left behind.
void TitleScreenView::savePositions() {
    _restingPositions.clear();
    for (const auto& child : children()) {
        _restingPositions[child.get()] = {child->x(), child->y()};
    }
}

// A piece without a recorded place counts as resting where it stands now.
engine::Point TitleScreenView::restingPosition(const engine::DisplayObject& piece) const {
    const auto found = _restingPositions.find(&piece);
    return found == _restingPositions.end() ? engine::Point{piece.x(), piece.y()} : found->second;
}

void TitleScreenView::transitionIn() {
    // The entrance runs once; a repeat would add a second set of tweens and timers to the same
    // pieces.
    if (_transitionInComplete) {
        return;
    }
    _transitionInComplete = true;
    auto& t = engine::tweens();
    const double height = viewHeight();
    t.fromTo(this, 350ms, {{engine::yOf(*_frontDust), height, _frontDust->y()}}, eased(engine::Ease::QuadOut));
    t.fromTo(this, 2000ms, {{engine::yOf(*_heroLayer), _heroLayer->y() + _heroLayer->height() * 1.25, _heroLayer->y()}},
             eased(engine::Ease::QuartOut));
    _heroGlowBack->setAlpha(0);
    t.to(this, 1000ms, {{engine::alphaOf(*_heroGlowBack), 1}}, eased(engine::Ease::QuadOut, 350ms));
    // The front glow's size is taken from the back one's, so a change of that one carries over.
    _heroGlowFront->config().startSize = _heroGlowBack->config().startSize * FRONT_GLOW_SIZE;
    _heroGlowFront->setAlpha(0);
    t.to(this, 2000ms, {{engine::alphaOf(*_heroGlowFront), 1}}, eased(engine::Ease::QuadOut, 350ms));
    const double heroScale = _heroLayer->scaleX();
    // Brings a follower in from the side while it fades in and grows. The end scale is the hero's,
    // the same one that the layout gave the figure.
    const auto enter = [&](engine::Image& figure, double shift, double startScale) {
        const double restX = figure.x();
        figure.setAlpha(0);
        t.fromTo(this, 1500ms,
                 {{engine::alphaOf(figure), 0, 1},
                  {engine::xOf(figure), restX + shift, restX},
                  {engine::scaleOf(figure), startScale, heroScale}},
                 eased(engine::Ease::QuadOut, 900ms));
    };
    // The shifts are measured from the figures at full size, before they shrink to their start
    // scale: the mage comes from the left, the brawler from the right.
    enter(*_mage, -_mage->width() / 2, MAGE_START_SCALE);
    enter(*_brawler, _brawler->width() * 0.75, BRAWLER_START_SCALE);
    _mageGlow->setAlpha(0);
    t.to(this, 100ms, {{engine::alphaOf(*_mageGlow), 1}}, eased(engine::Ease::QuadOut, 1250ms));
    _brawlerGlow->setAlpha(0);
    t.to(this, 500ms, {{engine::alphaOf(*_brawlerGlow), 1}}, eased(engine::Ease::QuadOut, 1250ms));
    _logo->setAlpha(0);
    t.fromTo(this, 1000ms,
             {{engine::alphaOf(*_logo), 0, 1}, {engine::yOf(*_logo), _logo->y() - _logo->height() / 2, _logo->y()}},
             eased(engine::Ease::QuadOut, 1500ms));
    for (const auto& smoke : {_farSmoke, _nearSmoke}) {
        // The tween names just its end, so the start has to be set here; this also keeps the smoke
        // hidden during the delay.
        smoke->setAlpha(0);
        t.to(this, 4000ms, {{engine::alphaOf(*smoke), 1}}, eased(engine::Ease::QuadOut, 2000ms));
    }
    for (const auto& foe : {_imp, _ogre}) {
        foe->setAlpha(0);
        t.to(this, 3000ms, {{engine::alphaOf(*foe), 1}}, eased(engine::Ease::QuadOut, 3000ms));
    }
    _golemOff->setAlpha(0);
    t.fromTo(this, 2000ms,
             {{engine::alphaOf(*_golemOff), 0, 1},
              {engine::yOf(*_golemOff), _golemOff->y() + _golemOff->height() * 0.3, _golemOff->y()}},
             eased(engine::Ease::QuadOut, 4000ms));

    // Each smoke layer is twice the view's width: half of it is one view, which it drifts across and back.
    auto drift = [&](engine::Image& smoke, engine::Ms each) {
        engine::TweenOptions options = eased(engine::Ease::QuadInOut);
        options.repeats = -1;
        options.yoyo = true;
        return t.to(this, each, {{engine::xOf(smoke), smoke.x() - smoke.width() / 2}}, std::move(options));
    };
    // Both layers travel one view's width, the near one in 40 seconds and the far one in 60, so
    // the near one passes faster and looks closer.
    _cloudTween = drift(*_farSmoke, 60000ms);
    _cloudTween2 = drift(*_nearSmoke, 40000ms);

    // The parallax writes the same positions as the entrance tweens, so it is held back at first.
    engine::after(this, PARALLAX_START, [this] { _parallaxEnabled = true; });
    engine::after(this, BUTTONS_START, [this] {
        _buttons.transitionIn(*_buttonLayer);
        // Asked for again because the call in init came before there were buttons to focus.
        restoreFocus(true);
    });
}

// The parallax goes first, so that the eyes and glows are worked out from where the figures stand
// in this frame.
void TitleScreenView::update() {
    if (_parallaxEnabled) {
        parallax();
    }
    updateEyes();
    const double now = wallSeconds();
    // A negative _lastTick marks the first frame, which steps the particles by 0. After that the
    // step is the difference: ticks at 12.00 and 12.02 seconds give 0.02.
    Particles::update(_lastTick < 0 ? 0 : now - _lastTick);
    _lastTick = now;
    placeGlows();
    // The light has to reach exactly 1, where the press tween ends. Letting go earlier turns it
    // back towards 0, and no burst follows.
    if (!_golemParticlesEnabled && _golemOn->alpha() == 1) {
        enableGolemParticles();
    }
}

void TitleScreenView::parallax() {
    const double halfWidth = viewWidth() / 2.0;
    const double halfHeight = viewHeight() / 2.0;
    // Runs from -1 at the left edge through 0 at the centre to 1 at the right: in a view 1000
    // wide, a pointer at 750 gives 0.5.
    const double offsetX = (_stageMouseX - halfWidth) / halfWidth;
    const double offsetY = (_stageMouseY - halfHeight) / halfHeight;
    // The dust is handled apart because its shift is also limited: at a view width of 1000 and a
    // dust width of 1200, x stays between -200 and 0.
    easeParallax(*_frontDust, DUST_DEPTH, offsetX, offsetY);
    // The dust always covers the view's width.
    _frontDust->setX(std::clamp(_frontDust->x(), viewWidth() - _frontDust->width(), 0.0));
    easeParallax(*_heroLayer, HERO_DEPTH, offsetX, offsetY);
    easeParallax(*_logo, LOGO_DEPTH, offsetX, offsetY);
    easeParallax(*_brawler, PARTY_DEPTH, offsetX, offsetY);
    easeParallax(*_mage, PARTY_DEPTH, offsetX, offsetY);
    easeParallax(*_imp, IMP_DEPTH, offsetX, offsetY);
    easeParallax(*_ogre, OGRE_DEPTH, offsetX, offsetY);
}

void TitleScreenView::easeParallax(engine::DisplayObject& piece, Parallax amounts, double offsetX, double offsetY) {
    const engine::Point rest = restingPosition(piece);
    const double scale = hearth::DeviceUtils::screenScale();
    // Goes a tenth of the remaining way per frame, so from 110 towards 100 it passes 109 and
    // 108.1. Closer than 1 it jumps to the goal, which the easing alone would approach without
    // arriving.
    const auto ease = [](double at, double goal) {
        const double distance = at - goal;
        return std::abs(distance) < 1 ? goal : at - PARALLAX_EASE * distance;
    };
    // The offset is subtracted, so pieces move against the pointer. The goal is made a whole
    // number, so a piece comes to rest on one.
    const double goalX = static_cast<double>(engine::toInt(rest.x - offsetX * amounts.x * scale));
    const double goalY = static_cast<double>(engine::toInt(rest.y - offsetY * amounts.y * scale));
    piece.setPosition(ease(piece.x(), goalX), ease(piece.y(), goalY));
}

// The last touch as it came, for the eyes and the mouth. The parallax reads _stageMouseX and
// _stageMouseY instead, which are limited to the stage and reset by a layout.
engine::Point TitleScreenView::pointer() const {
    return {_pointerX, _pointerY};
}

void TitleScreenView::updateEyes() {
    const engine::Point face{_heroLayer->x() + _heroLayer->width() * FACE.x,
                             _heroLayer->y() + _heroLayer->height() * FACE.y};
    const engine::Point at = pointer();
    // The angle points from the pointer to the face, and follow subtracts it, so the eyes move
    // towards the pointer. With the pointer straight to the right the angle is pi, its cosine -1,
    // and the eye's goal lies one reach to the right. Before the first touch the fixed angle makes
    // him look down and to the left.
    const double angle = _stageTouched ? std::atan2(face.y - at.y, face.x - at.x) : -std::numbers::pi / 4;
    const auto follow = [angle](engine::Image& eye, engine::Point rest, double reachX, double reachY, double ease) {
        const double goalX = static_cast<double>(engine::toInt(rest.x - std::cos(angle) * reachX * eye.width()));
        const double goalY = static_cast<double>(engine::toInt(rest.y - std::sin(angle) * reachY * eye.height()));
        eye.setPosition(eye.x() + (goalX - eye.x()) * ease, eye.y() + (goalY - eye.y()) * ease);
    };
    follow(*_eyeLeft, _eyeLeftPt, EYE_LEFT_REACH_X, EYE_LEFT_REACH_Y, EYE_LEFT_EASE);
    follow(*_eyeRight, _eyeRightPt, EYE_RIGHT_REACH_X, EYE_RIGHT_REACH_Y, EYE_RIGHT_EASE);
    if (!_stageTouched) {
        return;
    }
    // Both go off first, so at most one mouth shows. In a view 1000 high a pointer at 200 gives
    // the scared one, at 500 the mad one and at 800 none.
    _mouthMad->setVisible(false);
    _mouthScared->setVisible(false);
    if (at.y < viewHeight() * SCARED_BAND) {
        _mouthScared->setVisible(true);
    } else if (at.y < viewHeight() * MAD_BAND) {
        _mouthMad->setVisible(true);
    }
}

// Repeated each frame because the tweens and the parallax keep moving the figures, and the
// followers also grow as they enter; the glow's place is a share of the current size.
void TitleScreenView::placeGlows() {
    const auto hang = [](engine::ParticleSystem& system, const engine::DisplayObject& figure, engine::Point at) {
        system.setEmitterPosition(figure.x() + figure.width() * at.x, figure.y() + figure.height() * at.y);
    };
    hang(*_brawlerGlow, *_brawler, BRAWLER_GLOW);
    hang(*_mageGlow, *_mage, MAGE_GLOW);
    hang(*_heroGlowBack, *_heroLayer, HERO_GLOW);
    hang(*_heroGlowFront, *_heroLayer, HERO_GLOW);
}

void TitleScreenView::onTouch(engine::TouchEvent& event) {
    const auto touches = event.getTouches(this);
    if (touches.empty()) {
        return;
    }
    // With several fingers down, the first touch in the list leads.
    const engine::Touch& touch = *touches.front();
    _stageTouched = true;
    _pointerX = touch.globalX;
    _pointerY = touch.globalY;
    // A coordinate at or past the stage's edge is not taken; the other one still is.
    const engine::Stage* onStage = stage();
    if (onStage == nullptr || touch.globalX < onStage->stageWidth()) {
        _stageMouseX = touch.globalX;
    }
    if (onStage == nullptr || touch.globalY < onStage->stageHeight()) {
        _stageMouseY = touch.globalY;
    }
}

void TitleScreenView::onGolemTouched(engine::TouchEvent& event) {
    // After the burst the golem no longer reacts, so a press can't disturb the light it settles
    // at.
    if (_golemParticlesEnabled) {
        return;
    }
    if (event.getTouch(_golemOn.get(), engine::TouchPhase::Began) != nullptr) {
        aimGolem(1, GOLEM_PRESS);
    } else if (event.getTouch(_golemOn.get(), engine::TouchPhase::Ended) != nullptr) {
        aimGolem(0, GOLEM_RELEASE);
    }
}

void TitleScreenView::aimGolem(double alpha, engine::Ms duration) {
    // The old tween is cancelled first, since two tweens on the same alpha would work against each
    // other. This includes the slow fade started with the scene.
    engine::tweens().cancel(_golemTween);
    _golemTween =
        engine::tweens().to(this, duration, {{engine::alphaOf(*_golemOn), alpha}}, eased(engine::Ease::QuadIn));
}

void TitleScreenView::enableGolemParticles() {
    // Set at once, which keeps update from coming here again and posting the achievement twice.
    _golemParticlesEnabled = true;
    game::HighScores::postAchievement(game::Achievements::DEVILED_EGG);
    // The glow was made without starting; it begins here, unseen, and fades in after half a
    // second.
    _golemGlow->start();
    _golemGlow->setAlpha(0);
    engine::tweens().to(this, 500ms, {{engine::alphaOf(*_golemGlow), 1}}, eased(engine::Ease::Linear, 500ms));
    aimGolem(GOLEM_LIT, GOLEM_RELEASE);
    _golemBurst->start(GOLEM_BURST_TIME);
    // Steps the burst 0.1 seconds ahead, half of its 0.2 seconds of emission, so it is already
    // under way when first drawn.
    _golemBurst->advanceTime(GOLEM_BURST_ADVANCE);
    golemClicked.dispatch();
}

}  // namespace screens
