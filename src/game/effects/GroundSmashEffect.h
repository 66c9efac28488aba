#pragma once
/// A blow that shakes the ground: a crater bounces into place under rings of smoke, and with a weapon and
/// targets, everyone standing on the crater at that moment is hit once. Ogres, fire-golem shells, the dwarf's
/// hammer, the black mage, exploding kamikazes and zombombs, the hero's stun solo and the ground missile make
/// one. The art comes in sets by prefix: the crater "inGame/<prefix>Crater" and four kinds of smoke.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/render/Geometry.h"
#include "game/core/Entity.h"
#include "hearth/effects/ParticleEmitter.h"

namespace game {

class Weapon;

class GroundSmashEffect : public Entity {
public:
    /// The art sets in use.
    static constexpr const char* DUST = "dust";
    static constexpr const char* SMOKE = "smoke";
    static constexpr const char* MAGE = "mage";
    static constexpr const char* DWARF = "dwarf";
    static constexpr const char* IMP = "imp";
    static constexpr const char* PLAYER = "player";
    static constexpr double REMOVE_DELAY = 2000;  // wall ms from the last smoke to the end

    /// Centred on `center` of the world, `size` pixels wide; the hit, if any, lands while it is made. The maker
    /// adds it to the match, as a rule in the layer of craters.
    GroundSmashEffect(engine::Point center, int size, std::shared_ptr<Weapon> weapon = nullptr,
                      std::shared_ptr<EntityList> targets = nullptr, std::string texture = DUST);

    void create(ViewClass viewClass = nullptr) override;
    void update() override;
    /// Its smoke gone and the weapon let go.
    void destroy() override;
    void releaseReferences() override;

    const engine::Point& center() const { return _center; }
    int size() const { return _size; }
    const std::shared_ptr<Weapon>& smashWeapon() const { return _weapon; }
    const std::shared_ptr<engine::Image>& groundSmash() const { return _groundSmash; }
    const std::vector<std::shared_ptr<hearth::ParticleEmitter>>& emitters() const { return _emitters; }
    int emittersComplete() const { return _emittersComplete; }
    double groundWidth() const { return _groundWidth; }
    double groundHeight() const { return _groundHeight; }

    /// Wall ms from the last smoke's end to the removal; may be set right after it is made.
    double removeDelay = REMOVE_DELAY;

private:
    void placeCrater();
    void hitTargets();
    void addRings();
    void onRingComplete(hearth::ParticleEmitter& ring);

    engine::Point _center;
    int _size;
    std::shared_ptr<Weapon> _weapon;
    std::string _texture;
    std::shared_ptr<engine::Image> _groundSmash;
    std::vector<std::shared_ptr<hearth::ParticleEmitter>> _emitters;
    int _emittersComplete = 0;
    double _groundWidth = 0;
    double _groundHeight = 0;
};

}  // namespace game
