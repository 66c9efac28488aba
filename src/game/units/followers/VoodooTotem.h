#pragma once
/// The voodoo's totem: a drumming pole that hops out of the ground beside an enemy. For six seconds every enemy
/// within its area is hexed, slowed and made frailer, for as long as it stays inside; then the totem fades away.
/// It has no health and nothing can strike it.

#include <map>
#include <memory>

#include "game/core/Entity.h"

namespace spriter {
class SpriterClip;
}  // namespace spriter

namespace game {

class VoodooStatusEffect;

class VoodooTotem : public Entity {
public:
    static constexpr double DURATION = 6000;  // game ms
    static constexpr double SLOW = 0.4;
    static constexpr double WEAKNESS = 1.5;
    /// Game ms that a hex stays on once the enemy is out of the area.
    static constexpr double HOLD = 100;

    /// The clip hopping out, the area and the body sized by its first pose.
    void create(ViewClass viewClass = nullptr) override;
    /// The clip on; the hex on whoever stands in the area; after its time the fade.
    void update() override;
    void destroy() override;
    void releaseReferences() override;

    std::shared_ptr<spriter::SpriterClip> totem;
    double duration = DURATION;
    /// Game ms at which it stops hexing and fades.
    double endTime = 0;
    double slowAmount = SLOW;
    double weakAmount = WEAKNESS;
    std::shared_ptr<Body> hitBody;

private:
    struct Hexed {
        std::weak_ptr<Entity> enemy;
        std::shared_ptr<VoodooStatusEffect> effect;
    };

    void hexEnemies();

    /// The hexes this totem gave, by enemy; an enemy whose memory has gone drops out.
    std::map<const Entity*, Hexed> activeEffects;
};

}  // namespace game
