#pragma once
/// The full-screen effects of a match: a dark purple night tint that fades in over the whole screen and the
/// background, and lightning strikes over it. The match turns both on when a boss wave starts and off when a wave
/// is completed, so every boss fight is played in a storm.
///
/// `LightningEffect` is the storm's light: a white full-screen quad that flares up in strikes and fades, counted in
/// frames, with thunder at each fresh strike.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Quad.h"

namespace game {

class LightningEffect : public engine::DisplayObjectContainer {
public:
    /// Frames from switching on to the first strike.
    static constexpr int FIRST_STRIKE_FRAMES = 150;
    /// A strike fades over 5 to 14 frames from this alpha.
    static constexpr int MIN_STRIKE_FRAMES = 5;
    static constexpr int STRIKE_FRAMES_SPREAD = 10;
    static constexpr double MAX_ALPHA = 0.9;
    /// Chance on each bright frame that the strike flares up again, without thunder.
    static constexpr double RESTRIKE_CHANCE = 0.15;
    /// Frames from a strike's end to the next fresh one: 40 to 539.
    static constexpr int MIN_PAUSE_FRAMES = 40;
    static constexpr int PAUSE_FRAMES_SPREAD = 500;
    static constexpr double LOUD_THUNDER_CHANCE = 0.4;
    /// Wall ms from a strike's flash to its thunder.
    static constexpr int THUNDER_DELAY = 30;

    /// Hidden, untouchable, switched off.
    LightningEffect(double width, double height);
    void init() override;

    bool enabled() const { return _enabled; }
    /// On: the cycle starts from its beginning, the first strike fresh and 150 frames away. Off: stopped. Either
    /// way it shows only while on.
    void setEnabled(bool value);
    /// One frame of the storm, while on.
    void update();

    /// The quad's alpha now, 0 while dark.
    double brightness() const { return _white->visible() ? _white->alpha() : 0; }
    int lightningCount() const { return _count; }

    /// Plays a thunder by its sound id; the effect sound, 30 wall ms after the flash, unless replaced.
    std::function<void(const std::string&)> thunder;

private:
    double _width;
    double _height;
    std::shared_ptr<engine::Quad> _white;
    bool _enabled = false;
    bool _fresh = true;
    int _count = 0;
    int _length = MIN_STRIKE_FRAMES;
};

class EffectsManager : public engine::Object {
public:
    static constexpr std::uint32_t NIGHT_COLOR = 0x400F6D;
    /// The tint's alphas when fully in: over everything, and over the background.
    static constexpr double UPPER_NIGHT_ALPHA = 0.25;
    static constexpr double LOWER_NIGHT_ALPHA = 0.1;
    /// Wall ms before the tint starts to come in, and of each fade.
    static constexpr int NIGHT_DELAY = 1500;
    static constexpr int NIGHT_FADE = 1000;

    /// On the match's effects `layer` (above the world and the HUD) and its `background` (under the world), at the
    /// game's size; both outlive the manager. Tint and lightning start off.
    EffectsManager(engine::DisplayObjectContainer* layer, engine::DisplayObjectContainer* background);
    void init() override;
    void destroy() override;

    /// On: the tint starts again from clear and comes in after a delay. Off: it fades out and leaves the layers.
    /// The fades run in wall time, through pauses.
    void setNightMode(bool value);
    /// A change starts or stops the strikes; switching on what is on changes nothing.
    void setLightningEnabled(bool value);
    bool lightningEnabled() const { return _lightning && _lightning->enabled(); }
    /// One frame of the lightning.
    void update();

    const std::shared_ptr<engine::Quad>& upperTint() const { return _upperTint; }
    const std::shared_ptr<engine::Quad>& lowerTint() const { return _lowerTint; }
    const std::shared_ptr<LightningEffect>& lightning() const { return _lightning; }

private:
    std::shared_ptr<engine::Quad> makeTint() const;

    engine::DisplayObjectContainer* _layer;
    engine::DisplayObjectContainer* _background;
    std::shared_ptr<engine::Quad> _upperTint;
    std::shared_ptr<engine::Quad> _lowerTint;
    std::shared_ptr<LightningEffect> _lightning;
};

}  // namespace game
