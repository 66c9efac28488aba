/*
 * Draws the hero: the clip with its shadow and bruises, the stream of notes and the sparkles. Each
 * render picks the hands on the guitar by game time, then lays the bruises and both emitters over
 * the pose of the clip. A solo needs setIsSoloing(true) before playSolo, because the flag's change
 * moves the hero to IdleState and the solo's animation has to be started after that. endSolo
 * undoes what playSolo changed in the hands, head and sparkles. Jamming scales the note stream
 * from base values stored in init.
 */
#include "game/units/hero/PlayerView.h"

#include <chrono>
#include <cmath>
#include <map>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "engine/display/particles/ParticleSystem.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/StateMachine.h"
#include "game/effects/EyeBlinker.h"
#include "game/effects/Particles.h"
#include "game/hud/HealthBar.h"
#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerVictoryState.h"
#include "game/units/states/IdleState.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
using namespace std::chrono_literals;

constexpr double VIEW_SCALE = 1.1;      // of the world's
constexpr double CLIP_DROP = 0.3;       // of the clip's height, below the sprite's top
constexpr double SHADOW_STRETCH = 1.5;  // wide under the lute
constexpr double SHADOW_X = 0.1;        // of its width
constexpr double SHADOW_DROP = 1.1;     // of the clip's drop, below the back foot
constexpr std::size_t HEAD_TIMELINE = 2;
constexpr double NOTES_KEPT = 0.75;     // of the note stream's particles
constexpr double SPARKLE_SCALE = 0.35;  // of the world's
constexpr double SPARKLE_SPREAD = 0.1;  // unit sizes either way
constexpr double SPARKLES_KEPT = 0.75;
constexpr double STREAM_REACH = 1.5;  // the strum hand's offset, stretched
constexpr double CHORD_POINT = 0.25;  // of the chord hand's size: where the sparkles leave
constexpr double JAM_HANDS = 0.75;    // of the hands' intervals while jamming
constexpr double JAM_PLAYBACK = 1.5;
constexpr double JAM_STREAM = 1.35;  // the note stream's speed and size while jamming
constexpr auto JAM_STREAM_DELAY = 500ms;
constexpr double FIRST_SPARKLE_START = 0.5;  // of the sparkles' size
constexpr double FIRST_SPARKLE_END = 1.5;
constexpr double SECOND_SPARKLE_END = 3;
constexpr auto SPARKLE_GROWTH = 1000ms;
constexpr double STREAM_CATCH_UP = 2000;  // seconds of the stream's own time, to come back full
constexpr double VEIL_SIDE = 128;         // px
constexpr auto VEIL_FADE = 200ms;
constexpr double NO_SLOW = 1;

// Health below these shows bruises of the level beside it.
constexpr double BRUISES_4 = 0.35;
constexpr double BRUISES_3 = 0.5;
constexpr double BRUISES_2 = 0.65;

const char* const BODY_DAMAGE = "riffwarden/body_dmg_";
const char* const HEAD_DAMAGE = "riffwarden/head_dmg_";

/// The animation, speed and first hand change of each solo tune.
struct SoloLook {
    const char* animation;
    double speed;
    int handDelay;  // game ms
};

// A tune missing from the table gets the plain "solo" animation at speed 1 with no wait for the
// hands.
SoloLook soloLook(const std::string& tune) {
    static const std::map<std::string, SoloLook> looks = {
        {Sounds::SOLO2, {"solo2", 1, 50}},      {Sounds::SOLO3, {"solo", 0.65, 0}},
        {Sounds::SOLO4, {"solo3", 0.8, 100}},   {Sounds::SOLO5, {"solo", 0.7, 0}},
        {Sounds::SOLO_LONG_1, {"solo3", 1, 0}}, {Sounds::SOLO_LONG_2, {"solo4", 1, 0}},
    };
    auto look = looks.find(tune);
    return look != looks.end() ? look->second : SoloLook{"solo", 1, 0};
}

struct SparkleColour {
    engine::ParticleColour colour;
    engine::ParticleColour variance;
};

// The rainbow starts from black with full variance in red, green and blue but none in alpha, so
// particles differ in colour and stay opaque. A type that matches none of the four gets the teal
// at the end.
SparkleColour sparkleColour(const std::string& type) {
    if (type == PlayerView::SOLO_RED) {
        return {{0.78, 0.188, 0.188, 1}, {}};
    }
    if (type == PlayerView::SOLO_BLUE) {
        return {{0.22, 0.855, 0.886, 1}, {}};
    }
    if (type == PlayerView::SOLO_PURPLE) {
        return {{0.647, 0.239, 0.85, 1}, {}};
    }
    if (type == PlayerView::SOLO_RAINBOW) {
        return {{0, 0, 0, 1}, {1, 1, 1, 0}};
    }
    return {{0.13, 0.56, 0.63, 1}, {}};
}

// The property's target is the system's config, the same address endSolo passes to cancelTarget;
// change one and the other must follow. The lambdas hold a plain reference, so the system has to
// outlive the tween.
engine::Property startSizeOf(engine::ParticleSystem& system) {
    return {&system.config(), "startSize", [&system] { return system.config().startSize; },
            [&system](double v) { system.config().startSize = v; }};
}

int cut(double ms) {
    return static_cast<int>(engine::toInt(ms));
}
}  // namespace

// The cast gives null for an entity that is not a Player, which is one reason the methods below
// test _player before using it.
PlayerView::PlayerView(Entity* entity) : BaseUnitView(entity), _player(dynamic_cast<Player*>(entity)) {}

void PlayerView::init() {
    BaseUnitView::init();
    setScale(Game::scale * VIEW_SCALE);

    spriter = hearth::Textures::getSpriterClip(CLIP);
    spriter->play("idle");
    // Set before the shadow is placed, because the shadow's drop is measured from this y.
    spriter->setY(CLIP_DROP * spriter->playback().animationHeight);
    layer->addChild(spriter);

    shadow->setScaleX(SHADOW_STRETCH);
    shadow->setX(SHADOW_X * shadow->width());
    const engine::Image* foot = spriter->getImage("foot_back");
    shadow->setY((foot != nullptr ? foot->y() : 0) + SHADOW_DROP * spriter->y());
    layer->addChildAt(shadow, 0);

    characterWidth = CHARACTER_WIDTH;
    characterHeight = CHARACTER_HEIGHT;
    fetchImages();

    RiffwardenGame* match = RiffwardenGame::current();
    emitter = Particles::createSystem(Particles::MUSIC_NOTES);
    emitter->setScale(scale());
    if (match != nullptr) {
        match->addParticleSystem(emitter);
    }
    // A configured maximum of 100 particles becomes 75, and emitterMax below records that reduced
    // number.
    emitter->setCapacity(cut(emitter->config().maxParticles * NOTES_KEPT));
    // The speed and capacity at rest. setNotesBonus multiplies these and not the current values,
    // so repeated jams do not add up.
    emitterSpeed = emitter->config().speed;
    emitterMax = emitter->capacity();

    soloEmitter = Particles::createSystem(Particles::TITLE_DAVU);
    soloEmitterScale = Game::scale * SPARKLE_SCALE;
    soloEmitter->setScale(soloEmitterScale);
    if (match != nullptr) {
        match->addParticleSystem(soloEmitter);
    }
    // The size at rest, from which playSolo, endSolo and Player::restartSoloEmitter work out
    // theirs.
    soloEmitterSize = soloEmitter->config().startSize;
    soloEmitter->config().sourceVarianceX = Game::unitSize() * SPARKLE_SPREAD;
    soloEmitter->config().sourceVarianceY = Game::unitSize() * SPARKLE_SPREAD;
    soloEmitter->setCapacity(cut(soloEmitter->capacity() * SPARKLES_KEPT));
    // The rate is reduced by the same share as the capacity, which keeps the two in proportion.
    soloEmitter->setEmissionRate(soloEmitter->emissionRate() * SPARKLES_KEPT);
    soloEmitter->stop();

    bodyDamageImage = hearth::Textures::getImage(std::string(BODY_DAMAGE) + "4");
    headDamageImage = hearth::Textures::getImage(std::string(HEAD_DAMAGE) + "4");
}

void PlayerView::ready() {
    BaseUnitView::ready();
    // The blinker is owned by the view, so its callbacks hold the view weakly; a strong pointer
    // would form a cycle and neither would be freed.
    std::weak_ptr<PlayerView> weak = std::static_pointer_cast<PlayerView>(self());
    eyeBlinker = engine::make<EyeBlinker>(
        [weak] {
            if (auto view = weak.lock()) {
                view->blink();
            }
        },
        [weak] {
            if (auto view = weak.lock()) {
                view->unblink();
            }
        });
    setHealthLevel(1);
}

void PlayerView::destroy() {
    _player = nullptr;
    soloCompleted.removeAll();
    if (eyeBlinker) {
        eyeBlinker->destroy();
    }
    // Both systems were handed to the match in init, so they are taken down here explicitly and
    // not left to the base view.
    if (emitter) {
        Particles::destroySystem(emitter);
    }
    if (soloEmitter) {
        Particles::destroySystem(soloEmitter);
    }
    BaseUnitView::destroy();
}

void PlayerView::swapGoldenAxe() {
    spriter->swapPiece("lute", "lute_golden");
    spriter->swapPiece("lute_sever", "lute_golden_sever");
}

void PlayerView::setHealthLevel(double fraction) {
    _healthLevel = fraction;
    if (fraction >= 1) {
        _damageLevel = 0;
        bodyDamageImage->setVisible(false);
        headDamageImage->setVisible(false);
        return;
    }
    const int level = fraction < BRUISES_4 ? 4 : fraction < BRUISES_3 ? 3 : fraction < BRUISES_2 ? 2 : 1;
    bodyDamageImage->setVisible(true);
    headDamageImage->setVisible(true);
    // Textures are exchanged only when the level changes. Full health resets the level to 0, so
    // the next wound always loads its texture again.
    if (level != _damageLevel) {
        _damageLevel = level;
        bodyDamageImage->setTexture(hearth::Textures::getTexture(BODY_DAMAGE + std::to_string(level)));
        bodyDamageImage->readjustSize();
        headDamageImage->setTexture(hearth::Textures::getTexture(HEAD_DAMAGE + std::to_string(level)));
        headDamageImage->readjustSize();
    }
}

void PlayerView::playAnimation(const std::string& name, double speed, bool loop, int startPos, bool force) {
    BaseUnitView::playAnimation(name, speed, loop, startPos, force);
    // placeDamage and placeEmitters read these cached pieces, so they are looked up again after
    // each change of animation.
    fetchImages();
}

void PlayerView::fetchImages() {
    if (!spriter) {
        return;
    }
    chordHandImage = spriter->getImage("chordhand_1");
    strumHandImage = spriter->getImage("hand_strum_up");
    bodyImage = spriter->getImage("body");
}

void PlayerView::stopMusic() {
    if (emitter) {
        emitter->stop();
    }
}

void PlayerView::startMusic() {
    if (emitter) {
        emitter->start();
    }
}

// Showing the veil lifts the hero's sprite out of the units layer into the world sprite and
// darkens what lies behind it; hiding it puts the sprite back at once and lets the veil fade. The
// duration is in seconds.
void PlayerView::showUnderlay(bool value, double alpha, double duration) {
    RiffwardenGame* match = RiffwardenGame::current();
    if (value) {
        if (Game::worldSprite) {
            Game::worldSprite->addChild(sprite);
        }
        if (!soloUnderlay) {
            soloUnderlay = engine::make<engine::Quad>(VEIL_SIDE, VEIL_SIDE, 0x000000);
            soloUnderlay->setAlpha(0);
        }
        const double spriteScale = sprite->scaleX() != 0 ? sprite->scaleX() : 1;
        // The veil is a child of the scaled sprite, so the size is divided by that scale. A view
        // 800 wide at scale 2 gives a quad of 800, which covers 1600 in the world, twice the view,
        // centred on the sprite's origin.
        const double width = 2 * Camera::viewPort.width / spriteScale;
        const double height = 2 * Camera::viewPort.height / spriteScale;
        soloUnderlay->setQuadSize(width, height);
        soloUnderlay->setPosition(-width / 2, -height / 2);
        // Index 0 keeps the veil behind the hero's own pieces.
        sprite->addChildAt(soloUnderlay, 0);
        engine::tweens().to(this, engine::Ms{duration * 1000}, {{alphaOf(*soloUnderlay), alpha}},
                            {.ease = engine::Ease::QuartOut});
        return;
    }
    if (match != nullptr && match->unitsLayer) {
        match->unitsLayer->addChild(sprite);
    }
    if (!soloUnderlay) {
        return;
    }
    std::weak_ptr<PlayerView> weak = std::static_pointer_cast<PlayerView>(self());
    engine::tweens().to(this, VEIL_FADE, {{alphaOf(*soloUnderlay), 0}},
                        {.ease = engine::Ease::QuartOut, .onComplete = [weak] {
                             auto view = weak.lock();
                             // A new solo may begin during the 200 ms fade. The flag is then set
                             // again and the veil must stay, since that solo is using it.
                             if (view && !view->_isSoloing && view->soloUnderlay) {
                                 view->soloUnderlay->removeFromParent();
                             }
                         }});
}

void PlayerView::setIsSoloing(bool value) {
    // Without this return, a repeated call would send the hero to idle again and restart the
    // veil's tween.
    if (value == _isSoloing) {
        return;
    }
    _isSoloing = value;
    showUnderlay(value);
    if (_player != nullptr) {
        _player->changeState<IdleState>();
    }
    showHealthbar(!value);
}

// Starts the animation, sparkles and hand timing of one tune. A chained solo passes secondSolo, so
// its sparkles grow on from their present size: with a base of 20, the first solo goes from 10 to
// 30 and the next one on to 60.
void PlayerView::playSolo(const std::string& type, bool secondSolo, int time) {
    const SoloLook look = soloLook(type);
    // Forced, because tunes can share an animation: SOLO4 and SOLO_LONG_1 both play "solo3", and
    // the second must still start from its own position.
    playAnimation(look.animation, look.speed, true, time, true);

    soloEmitter->start();
    if (secondSolo) {
        engine::tweens().to(this, SPARKLE_GROWTH, {{startSizeOf(*soloEmitter), SECOND_SPARKLE_END * soloEmitterSize}});
    } else {
        engine::tweens().fromTo(
            this, SPARKLE_GROWTH,
            {{startSizeOf(*soloEmitter), FIRST_SPARKLE_START * soloEmitterSize, FIRST_SPARKLE_END * soloEmitterSize}});
    }
    stopMusic();

    chordHandSpeed = SOLO_CHORD_SPEED;
    strumHandSpeed = SOLO_STRUM_SPEED;
    // The first change of hands waits for the tune's delay in game time, 100 ms for SOLO4 and none
    // for the long solos.
    chordHandTime = Game::time + look.handDelay;
    strumHandTime = Game::time + look.handDelay;
    // The clip loops, but the listener goes after its first call, so each playSolo reports one
    // completion. Player adds its own listener to soloCompleted to move on to the queued solo or
    // end.
    spriter->animationComplete.addOnce(this, &PlayerView::onSoloAnimationComplete);
    spriter->swapPiece("head", "head_solo");
}

void PlayerView::onSoloAnimationComplete() {
    soloCompleted.dispatch();
}

void PlayerView::endSolo() {
    strumHandSpeed = STRUM_HAND_SPEED;
    chordHandSpeed = CHORD_HAND_SPEED;
    restoreHead();
    // Cancelled before the size is restored; a growth tween still running would overwrite it on
    // its next step.
    engine::tweens().cancelTarget(&soloEmitter->config());
    soloEmitter->config().startSize = soloEmitterSize;
    // The jam uses the same sparkles, so they go on if it is still active.
    if (!_isJamming) {
        soloEmitter->stop();
    }
    startMusic();
    emitter->advanceTime(STREAM_CATCH_UP);
}

void PlayerView::renderSpriter() {
    // The hero plays at its own pace through the slow motion of its solos.
    const double slow = Game::slowFactor > 0 ? Game::slowFactor : NO_SLOW;
    // Dividing by the slow factor cancels it for the hero: at a factor of 0.25, a frame delta of 4
    // advances the clip by 16. A factor of 0 is replaced by 1 above, which avoids a division by
    // zero.
    spriter->update(_isSoloing ? Game::frameDelta / slow : Game::frameDelta);
    // The absolute value is taken first, so the sign depends on the facing alone and not on the
    // previous frame's mirroring.
    const double size = std::abs(spriter->scaleX());
    spriter->setScaleX(faceRight() ? size : -size);
}

void PlayerView::setFaceRight(bool value) {
    BaseUnitView::setFaceRight(value);
}

void PlayerView::render() {
    BaseUnitView::render();
    if (!spriter) {
        return;
    }
    // Found by timeline and not by name, on every frame, since the head piece is swapped for solos
    // and blinks.
    headImage = spriter->getImageByTimeline(HEAD_TIMELINE);
    if (_headsBeBangin) {
        // setHealthLevel can make this bruise visible at any time, so it is hidden again on each
        // frame of the head-bang.
        headDamageImage->setVisible(false);
    }
    const bool resting = _player != nullptr && (_player->isDead() || _player->isSpawning);
    if (!resting) {
        // In the victory the hands wait for the head-bang; before it (the boss just fallen) they play on.
        const bool victory =
            _player != nullptr && _player->state && _player->state->isCurrent(stateClass<PlayerVictoryState>());
        if (!victory || _currentAnimation == "victory") {
            playGuitar();
        }
        if (eyeBlinker) {
            eyeBlinker->update();
        }
    }
    placeDamage();
    placeEmitters();
    spriter->setX(0.5 * width());
}

// Changes each hand when its time has come and sets the next time. An interval of 200 becomes 150
// while jamming, or 100 in a solo at a slow factor of 0.5, so the hands keep up with the clip,
// which also ignores the slow motion.
void PlayerView::playGuitar() {
    const double f = _isSoloing ? Game::slowFactor : 1;
    const double jam = _isJamming ? JAM_HANDS : 1;
    if (Game::time > chordHandTime) {
        const auto hand = static_cast<std::size_t>(engine::random().nextInt(static_cast<int>(chordHandHands.size())));
        // The first name is always the list's front entry, the piece the clip itself uses,
        // whichever hand is showing at the moment. The draw may pick the same hand twice running.
        spriter->swapPiece(chordHandHands.front(), chordHandHands[hand]);
        chordHandTime = Game::time + cut(chordHandSpeed * f * jam);
    }
    // During the head-bang the strumming hand is left to the animation while the chord hand goes
    // on changing.
    if (!_headsBeBangin && Game::time > strumHandTime) {
        currentstrumHand = currentstrumHand == strumHandHands.front() ? strumHandHands.back() : strumHandHands.front();
        spriter->swapPiece(strumHandHands.front(), currentstrumHand);
        strumHandTime = Game::time + cut(strumHandSpeed * f * jam);
    }
}

// The bruises are not posed by the clip, so they copy the position, pivot and rotation of the body
// and head on each frame.
void PlayerView::placeDamage() {
    engine::Sprite& pieces = spriter->container();
    if (bodyImage != nullptr) {
        bodyDamageImage->setPosition(bodyImage->x(), bodyImage->y());
        bodyDamageImage->setPivot(bodyImage->pivotX(), bodyImage->pivotY());
        bodyDamageImage->setRotation(bodyImage->rotation());
        // Just below the lute; the clip restacks its pieces when it poses them.
        engine::Image* lute = spriter->getImage("lute");
        // Starts at the end of the list, so a pose without a lute puts the body's bruise on top of
        // the pieces.
        int below = pieces.numChildren();
        for (int i = 0; i < pieces.numChildren(); ++i) {
            if (pieces.getChildAt(i).get() == lute) {
                below = i;
                break;
            }
        }
        if (bodyDamageImage->parent() != &pieces) {
            // With the lute at index 5 and the bruise at 4, nothing is moved. The child list is
            // touched only when the order has been disturbed.
            pieces.addChildAt(bodyDamageImage, below);
        } else if (below > 0 && pieces.getChildAt(below - 1) != bodyDamageImage) {
            pieces.addChildAt(bodyDamageImage, below);
        }
    }
    if (headImage != nullptr) {
        headDamageImage->setPosition(headImage->x(), headImage->y());
        headDamageImage->setPivot(headImage->pivotX(), headImage->pivotY());
        headDamageImage->setRotation(headImage->rotation());
        // The head's bruise has to be the last child to be drawn over the head, so it is added
        // again whenever another piece has taken that place.
        if (pieces.numChildren() == 0 || pieces.getChildAt(pieces.numChildren() - 1) != headDamageImage) {
            pieces.addChild(headDamageImage);
        }
    }
}

void PlayerView::placeEmitters() {
    if (emitter && strumHandImage != nullptr && entity != nullptr && entity->body) {
        const Body& body = *entity->body;
        const double s = scale();
        // The hand's offset, measured from the body's left edge when facing right and from its
        // right edge otherwise. For a body at x 100, 60 wide, a reach of 20 gives 120 or 140.
        const double reach = strumHandImage->x() * s * STREAM_REACH + spriter->x() * s;
        const double x = faceRight() ? body.x + reach : body.x + body.width - reach;
        const double y = body.y + strumHandImage->y() * s + 0.5 * spriter->y() * s;
        const double own = emitter->scaleX() != 0 ? emitter->scaleX() : 1;
        // The emitter's position is in its own scaled space: a world x of 300 at scale 1.5 is set
        // as 200.
        emitter->setEmitterPosition(x / own, y / own);
    }
    // Mapping the hand into the world needs both to hang under the same root, so a hand that is
    // off the stage is passed over.
    if (soloEmitter && soloEmitter->numParticles() > 0 && chordHandImage != nullptr && Game::worldSprite &&
        chordHandImage->root() == Game::worldSprite->root()) {
        const engine::Point local{chordHandImage->quadWidth() * CHORD_POINT,
                                  chordHandImage->quadHeight() * CHORD_POINT};
        const engine::Point world = chordHandImage->getTransformationMatrix(Game::worldSprite.get()).apply(local);
        const double own = soloEmitter->scaleX() != 0 ? soloEmitter->scaleX() : 1;
        soloEmitter->setEmitterPosition(world.x / own, world.y / own);
    }
}

void PlayerView::setSoloColor(const std::string& type) {
    // The stored colour is optional, so the first call always applies its colour, whatever the
    // type.
    if (_soloColor && *_soloColor == type) {
        return;
    }
    _soloColor = type;
    const SparkleColour look = sparkleColour(type);
    engine::ParticleConfig& config = soloEmitter->config();
    config.startColour = look.colour;
    // Start and finish are equal, so a sparkle keeps its colour for its whole life.
    config.finishColour = look.colour;
    config.startColourVariance = look.variance;
    config.finishColourVariance = look.variance;
}

// Blinking replaces the head piece, so it is limited to the two running animations and kept out of
// solos, jams and head-bangs, which have their own use for the head.
bool PlayerView::eyesMayBlink() const {
    if (_headsBeBangin || _isJamming || _isSoloing || (_player != nullptr && _player->isStunSoloing())) {
        return false;
    }
    return _currentAnimation == "run" || _currentAnimation == "run_slow";
}

void PlayerView::blink() {
    if (eyesMayBlink()) {
        spriter->swapPiece("head", "head_blink");
    }
}

void PlayerView::unblink() {
    if (_player == nullptr || !eyesMayBlink()) {
        return;
    }
    restoreHead();
    spriter->swapPiece("head", "head_left");
}

void PlayerView::restoreHead() {
    spriter->unswapPiece("head");
}

// The sparkles stop whether the head-bang begins or ends.
void PlayerView::setHeadsBeBangin(bool value) {
    _headsBeBangin = value;
    soloEmitter->stop();
}

// Switches the clip's pace, the sparkles and the note stream between rest and jam. The size of the
// bonus does not scale the stream: any value other than 1 gives the factor 1.35, so a capacity of
// 75 becomes 101.
void PlayerView::setNotesBonus(double value) {
    if (value == _notesBonus) {
        return;
    }
    _notesBonus = value;
    if (value > 1) {
        // PlayerJamState::update replaces this pace with its own while that state is running.
        spriter->playback().playbackSpeed = JAM_PLAYBACK;
        soloEmitter->start();
    } else {
        restoreHead();
        spriter->playback().playbackSpeed = 1;
        soloEmitter->stop();
    }
    const double m = value == 1 ? 1 : JAM_STREAM;
    emitter->config().speed = emitterSpeed * m;
    std::weak_ptr<engine::ParticleSystem> stream = emitter;
    const int limit = cut(emitterMax * m);
    // The speed changes at once and the capacity 500 ms later. The timer holds the stream weakly,
    // so it does nothing if the stream has gone by then.
    engine::after(this, JAM_STREAM_DELAY, [stream, limit] {
        if (auto system = stream.lock()) {
            system->setCapacity(limit);
        }
    });
}

void PlayerView::setIsJamming(bool value) {
    _isJamming = value;
    setNotesBonus(value ? 2 : 1);
}

}  // namespace game
