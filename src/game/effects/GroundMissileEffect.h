#pragma once
/// A shock that runs along the ground: a trail of dust travels from where it was struck to where it was aimed and
/// bursts there into a large ground smash, with a shake and a thud. It bursts as well when it overshoots its end,
/// so it never runs on across the town. The hero's stun solo can snuff it out on the way.

#include <memory>

#include "engine/render/Geometry.h"
#include "game/core/Entity.h"
#include "hearth/effects/ParticleEmitter.h"

namespace game {

class Weapon;

class GroundMissileEffect : public Entity {
public:
    static constexpr double SPEED = 25;       // movement units
    static constexpr double END_RANGE = 0.5;  // unit sizes from the end at which it bursts
    static constexpr int SMASH_SIZE = 5;      // times the trail's size
    static constexpr double SMASH_VOLUME = 0.75;

    /// From `start` to `end` of the world (the end moved by half the size right and down), its dust `size`
    /// pixels; the weapon and targets go to the final smash. The maker adds it to the match's layer of craters.
    GroundMissileEffect(engine::Point start, engine::Point end, int size, std::shared_ptr<Weapon> weapon = nullptr,
                        std::shared_ptr<EntityList> targets = nullptr);

    void create(ViewClass viewClass = nullptr) override;
    /// The dust moves on; near or past its end it bursts.
    void update() override;
    /// Ends the trail at once with its smash.
    void explode();
    /// Ends the trail without a smash.
    void destroy() override;
    void releaseReferences() override;

    const engine::Point& start() const { return _start; }
    /// The trail's head, which is what travels.
    engine::Point origin() const;
    const std::shared_ptr<hearth::ParticleEmitter>& emitter() const { return _emitter; }

    /// Where it bursts.
    engine::Point end;

private:
    /// Whether the head has run beyond the end along its way.
    bool hasPassedEnd() const;

    engine::Point _start;
    int _size;
    std::shared_ptr<Weapon> _weapon;
    std::shared_ptr<hearth::ParticleEmitter> _emitter;
};

}  // namespace game
