#pragma once
/// The wisps that rise off a unit under a spell: a few small pictures drifting straight up from across the unit's
/// width, in its view's effect layer, so they move with it. A spell that ends lets them fade out before it goes.

#include <memory>
#include <string>

namespace hearth {
class ParticleEmitter;
}  // namespace hearth

namespace game {

class BaseUnit;

namespace RisingParticles {

/// An emitter of at most `count` pictures of `texture`, one more every `intervalMs` of the wall clock, started;
/// none when the unit has no view to carry it.
std::shared_ptr<hearth::ParticleEmitter> start(const BaseUnit& unit, const std::string& texture, int count,
                                               int intervalMs);

}  // namespace RisingParticles

}  // namespace game
