#pragma once
/// A particle effect on the screen: fire, trails, bursts, smoke. It runs the effect of a ".pex" definition in
/// its own coordinates and draws every live particle as one quad of its texture, all in one batch, blended as
/// the definition asks. It moves on with the animation clock it is added to, or by `advanceTime`.
///
/// Every setting can change while it runs; the new ones shape the particles born after the change.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AnimationClock.h"
#include "engine/core/Signal.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/MeshBatch.h"
#include "engine/display/Texture.h"
#include "engine/display/particles/ParticleSimulation.h"

namespace engine {

class ParticleSystem : public DisplayObject, public Animatable {
public:
    ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture);
    /// Reads the definition; throws FileError naming `name` when it is not one.
    static std::shared_ptr<ParticleSystem> fromPex(std::string_view xml, const std::string& name,
                                                   std::shared_ptr<Texture> texture);
    void init() override;
    /// Stops emitting and lets go of the live particles.
    void destroy() override;

    /// Emits for that many seconds: unset takes the definition's duration; infinity emits until `stop`.
    void start(double seconds = NaN);
    /// No more births; the live particles finish their lives.
    void stop();
    /// Removes every live particle at once.
    void clear();
    bool isEmitting() const { return _simulation.emitting(); }
    int numParticles() const { return static_cast<int>(_simulation.size()); }

    /// Any step takes bounded time, however long.
    void advanceTime(double seconds) override;

    double emitterX() const { return _simulation.emitterX(); }
    double emitterY() const { return _simulation.emitterY(); }
    void setEmitterPosition(double x, double y) { _simulation.setEmitterPosition(x, y); }
    /// Colours, variances, sizes, speeds and the rest, to read and change at any time.
    ParticleConfig& config() { return _simulation.config(); }
    const ParticleConfig& config() const { return _simulation.config(); }
    int capacity() const { return _simulation.capacity(); }
    void setCapacity(int value);
    double emissionRate() const { return _simulation.emissionRate(); }
    /// Births per second; NaN goes back to capacity over lifespan.
    void setEmissionRate(double perSecond) { _simulation.setEmissionRate(perSecond); }
    /// Takes the blend mode the definition's factors stand for, after they have been changed.
    void applyDefinitionBlend();

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    const ParticleSimulation& simulation() const { return _simulation; }

    Rect boundsIn(const Matrix& toTarget) const override;
    void render(Painter& painter, const RenderState& state) override;

    /// Once emission has ended and the last particle has died.
    Signal<ParticleSystem&> completed;

private:
    void onCompleted();
    /// The batch again from the live particles, when they moved since it was last filled.
    void fillBatch();

    std::shared_ptr<Texture> _texture;
    ParticleSimulation _simulation;
    std::shared_ptr<MeshBatch> _batch;
    bool _stale = true;
};

}  // namespace engine
