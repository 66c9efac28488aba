/*
 * Shows a particle simulation as one batch of textured quads, one quad for each particle.
 * Stepping, clearing and resizing mark the batch stale, and the next bounds query or render
 * refills it, so several steps between two draws cost a single refill. The batch exists only after
 * `init`, which resizing, measuring and drawing rely on.
 */
#include "engine/display/particles/ParticleSystem.h"

#include "engine/core/Error.h"

namespace engine {
namespace {

// The blend factors of a definition, as GL numbers them.
constexpr int GL_ONE = 1;
constexpr int GL_ONE_MINUS_SRC_COLOR = 0x0301;
constexpr int GL_DST_COLOR = 0x0306;

/// Textures and vertex colours are premultiplied, so the factors a designer chose for straight colours (source
/// alpha, one minus source alpha) come down to the engine's few modes.
BlendMode blendOf(int source, int destination) {
    // The destination is tested first, so GL_DST_COLOR with GL_ONE comes out Additive, not
    // Multiply.
    if (destination == GL_ONE) {
        return BlendMode::Additive;
    }
    if (source == GL_DST_COLOR) {
        return BlendMode::Multiply;
    }
    if (source == GL_ONE && destination == GL_ONE_MINUS_SRC_COLOR) {
        return BlendMode::Screen;
    }
    return BlendMode::Normal;
}

// Lets the constructor refuse a null texture inside its initializer list, before the width is read
// through it.
const std::shared_ptr<Texture>& checked(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        throw Error("a particle system needs a texture");
    }
    return texture;
}

}  // namespace

// `_texture` must stay declared before `_simulation`: members are initialized in that order, and
// the simulation's width comes from the texture already moved in.
ParticleSystem::ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture)
    : _texture(std::move(texture)), _simulation(std::move(config), checked(_texture)->width()) {}

std::shared_ptr<ParticleSystem> ParticleSystem::fromPex(std::string_view xml, const std::string& name,
                                                        std::shared_ptr<Texture> texture) {
    return make<ParticleSystem>(ParticleConfig::parse(xml, name), std::move(texture));
}

void ParticleSystem::init() {
    DisplayObject::init();
    _batch = make<MeshBatch>(_texture);
    _batch->reserve(capacity());
    applyDefinitionBlend();
    _simulation.completed.add(this, &ParticleSystem::onCompleted);
}

void ParticleSystem::destroy() {
    DisplayObject::destroy();
    _simulation.stop();
    _simulation.clear();
    _stale = true;
}

void ParticleSystem::applyDefinitionBlend() {
    setBlendMode(blendOf(config().blendSource, config().blendDestination));
}

void ParticleSystem::start(double seconds) {
    _simulation.start(seconds);
}

void ParticleSystem::stop() {
    _simulation.stop();
}

void ParticleSystem::clear() {
    _simulation.clear();
    _stale = true;
}

void ParticleSystem::setCapacity(int value) {
    _simulation.setCapacity(value);
    // Reserves for the capacity the simulation reports back, not for the raw argument.
    _batch->reserve(capacity());
    _stale = true;
}

void ParticleSystem::advanceTime(double seconds) {
    // A listener of `completed` may drop the last hold on this system.
    const auto keep = self();
    _simulation.advance(seconds);
    // Written after the listeners have run, which is why the hold above must last to the end of
    // the method.
    _stale = true;
}

void ParticleSystem::onCompleted() {
    completed.dispatch(*this);
}

void ParticleSystem::fillBatch() {
    _stale = false;
    _batch->clear();
    // A particle's size is its quad's width, and the height follows the texture: a 64 by 128
    // texture has aspect 2, so size 10 draws 10 by 20. A texture without width falls back to a
    // square.
    const double aspect = _texture->width() > 0 ? _texture->height() / _texture->width() : 1;
    static const Rect WHOLE{0, 0, 1, 1};
    for (const Particle& p : _simulation.particles()) {
        const double w = p.size;
        const double h = p.size * aspect;
        // Half the size is taken off so that the quad is centred on the particle's position.
        _batch->addQuad(p.x - w / 2, p.y - h / 2, w, h, p.rotation, WHOLE, p.colour(), p.alpha);
    }
}

Rect ParticleSystem::boundsIn(const Matrix& toTarget) const {
    // Bounds may be asked for between a step and the next render, so the refill cannot wait for
    // drawing. The cast changes only the cached quads and their flag, not the particles.
    if (_stale) {
        const_cast<ParticleSystem*>(this)->fillBatch();
    }
    return _batch->boundsIn(toTarget);
}

void ParticleSystem::render(Painter& painter, const RenderState& state) {
    if (_stale) {
        fillBatch();
    }
    _batch->render(painter, state);
}

}  // namespace engine
