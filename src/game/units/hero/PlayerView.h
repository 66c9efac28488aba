#pragma once
/// How the hero looks: the bard's clip with hands that change chords and strum by themselves, a stream of music
/// notes from the lute, solo animations with sparkles in the solo's colour and a dark veil over the world while a
/// solo plays, bruises on body and head as the health falls, eyes that blink while running, and the golden lute
/// once it is owned.
///
/// The hero tells the view what happens (a solo starts or ends, a power solo's colour, jamming, head-banging, the
/// health); the view changes nothing of the hero but sending it to its idle state when a solo starts or ends.
/// Unlike other units, the hero's clip is drawn unmirrored while the view faces right: the hero's states set that
/// flag while it moves left.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/units/BaseUnitView.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class EyeBlinker;
class Player;

class PlayerView : public BaseUnitView {
public:
    /// The solo colours, by the power they go with.
    static inline const std::string SOLO_RED = "red";        // attack
    static inline const std::string SOLO_BLUE = "orange";    // speed
    static inline const std::string SOLO_PURPLE = "yellow";  // defence
    static inline const std::string SOLO_RAINBOW = "rainbow";

    static constexpr const char* CLIP = "riffwarden";
    static constexpr int CHARACTER_WIDTH = 200;  // full-resolution art pixels
    static constexpr int CHARACTER_HEIGHT = 250;
    static constexpr int CHORD_HAND_SPEED = 250;  // game ms between chord changes
    static constexpr int STRUM_HAND_SPEED = 150;  // game ms between strokes
    static constexpr int SOLO_CHORD_SPEED = 60;
    static constexpr int SOLO_STRUM_SPEED = 90;

    explicit PlayerView(Entity* entity);
    /// The base part, then the clip, the shadow, the hands, the note stream, the solo sparkles and the bruises.
    void init() override;
    /// The eye blinker, and the bruises hidden.
    void ready() override;
    /// Lets go of the hero and of every listener, ends the blinker, and hands both particle systems back to be
    /// removed once their particles are gone.
    void destroy() override;

    /// The golden lute, from now on.
    void swapGoldenAxe();
    /// The share of health left: full hides the bruises, less shows them at one of four levels.
    void setHealthLevel(double fraction);
    double healthLevel() const { return _healthLevel; }
    /// The base's, then the hands and body are found again in the new animation.
    void playAnimation(const std::string& name, double speed = 1, bool loop = true, int startPos = 0,
                       bool force = false) override;

    void stopMusic();
    void startMusic();
    /// The veil over the world behind the hero while a solo plays; hidden it fades away.
    void showUnderlay(bool value = true, double alpha = 0.75, double duration = 0.65);
    bool isSoloing() const { return _isSoloing; }
    /// A change veils or unveils the world, sends the hero to idle and hides or shows its bar.
    void setIsSoloing(bool value);
    /// The solo animation for a solo tune, from `time` ms; `secondSolo` for a big solo chained to another.
    void playSolo(const std::string& type = "", bool secondSolo = false, int time = 0);
    void endSolo();
    /// The hero's clip keeps its pace through a solo's slow motion, and faces the other way.
    void renderSpriter() override;
    void setFaceRight(bool value) override;
    void render() override;
    /// The sparkles' colour for a power solo; none is the plain teal.
    void setSoloColor(const std::string& type);
    /// The colour last set; empty for the plain one.
    std::string soloColor() const { return _soloColor.value_or(""); }
    void blink() override;
    void unblink() override;
    bool headsBeBangin() const { return _headsBeBangin; }
    /// Either way the solo sparkles stop.
    void setHeadsBeBangin(bool value);
    double notesBonus() const { return _notesBonus; }
    /// 2 while jamming: faster clip, sparkles, a fuller note stream.
    void setNotesBonus(double value);
    bool isJamming() const { return _isJamming; }
    void setIsJamming(bool value);

    /// The hero, while the view serves it.
    Player* player() const { return _player; }

    std::vector<std::string> chordHandHands{"chordhand_1", "chordhand_2", "chordhand_3", "chordhand_4"};
    std::vector<std::string> strumHandHands{"hand_strum_up", "hand_strum_down"};
    int chordHandSpeed = CHORD_HAND_SPEED;
    int strumHandSpeed = STRUM_HAND_SPEED;
    /// Game time of the next chord change and the next stroke.
    double chordHandTime = 0;
    double strumHandTime = 0;
    std::string currentstrumHand;
    engine::Image* chordHandImage = nullptr;
    engine::Image* strumHandImage = nullptr;
    engine::Image* bodyImage = nullptr;
    engine::Image* headImage = nullptr;
    std::shared_ptr<engine::ParticleSystem> emitter;
    std::shared_ptr<engine::ParticleSystem> soloEmitter;
    double soloEmitterSize = 0;
    double soloEmitterScale = 1;
    double emitterSpeed = 0;
    double emitterMax = 0;
    /// When a solo animation completes.
    engine::Signal<> soloCompleted;
    std::shared_ptr<engine::Quad> soloUnderlay;
    std::shared_ptr<engine::Image> bodyDamageImage;
    std::shared_ptr<engine::Image> headDamageImage;
    std::shared_ptr<EyeBlinker> eyeBlinker;

private:
    void fetchImages();
    void playGuitar();
    void placeDamage();
    void placeEmitters();
    void onSoloAnimationComplete();
    void restoreHead();
    bool eyesMayBlink() const;

    Player* _player;
    double _healthLevel = -1;
    /// The bruise level shown, 1 to 4; 0 while hidden.
    int _damageLevel = 0;
    /// None until the first colour is set.
    std::optional<std::string> _soloColor;
    double _notesBonus = 1;
    bool _isSoloing = false;
    bool _isJamming = false;
    bool _headsBeBangin = false;
};

}  // namespace game
