#pragma once
/// The voodoo totem's hex on an enemy in its area: the enemy slows and takes more damage, with wisps rising off
/// it. Rex shrugs it off, though the wisps still show. When its time is up the wisps fade out, and the enemy stays
/// slowed until the last of them has gone.

#include <memory>

#include "game/units/statuseffects/SlowStatusEffect.h"

namespace hearth {
class ParticleEmitter;
}  // namespace hearth

namespace game {

class VoodooStatusEffect final : public SlowStatusEffect {
public:
    using SlowStatusEffect::SlowStatusEffect;

    void init() override;
    void update() override;
    /// The wisps stop coming; the hex ends with the last one.
    void stop() override;
    void destroy() override;

    std::shared_ptr<hearth::ParticleEmitter> emitter;

protected:
    bool holds(const BaseUnit& unit) const override;

private:
    void onParticlesGone(hearth::ParticleEmitter&);
};

}  // namespace game
