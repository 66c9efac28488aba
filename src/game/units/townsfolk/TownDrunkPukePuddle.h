#pragma once
/// The town drunk's puddle on the road. It grows from nothing and for fifteen seconds slows every enemy that
/// touches it, and, from the drunk's second level, makes them take more damage, with stink bubbles rising off it;
/// an enemy that steps out stays slowed a moment longer. Then it fades away.

#include <map>
#include <memory>

#include "engine/display/Image.h"
#include "game/core/Entity.h"

namespace hearth {
class ParticleEmitter;
}  // namespace hearth

namespace game {

class PukePuddleEffect;

class TownDrunkPukePuddle final : public Entity {
public:
    static constexpr double SLOW = 0.5;
    static constexpr double WEAKNESS = 1.5;
    /// Game ms it acts, from its making.
    static constexpr double DURATION = 15000;
    /// Game ms of a fresh effect, and of what is left of one once the enemy is out of the puddle.
    static constexpr int EFFECT_DURATION = 1000;
    static constexpr double HOLD = 100;

    explicit TownDrunkPukePuddle(bool enableWeakness = false) : enableWeakness(enableWeakness) {}

    /// The picture, the body, the strength and, when it weakens, the bubbles.
    void create(ViewClass viewClass = nullptr) override;
    /// Grows, holds the enemies that touch it until its time is up, then fades and goes.
    void update() override;
    void destroy() override;
    void releaseReferences() override;

    bool enableWeakness;
    double slowAmount = SLOW;
    double weaknessAmount = 1;
    double duration = DURATION;
    /// Game ms at which it stops acting.
    double endTime = 0;
    std::shared_ptr<engine::Image> puddle;
    std::shared_ptr<hearth::ParticleEmitter> emitter;

private:
    struct Held {
        std::weak_ptr<Entity> enemy;
        std::shared_ptr<PukePuddleEffect> effect;
    };

    void grow();
    void holdEnemies();

    /// The effects this puddle started, by enemy; an enemy whose memory has gone drops out.
    std::map<const Entity*, Held> activeEffects;
};

}  // namespace game
