#pragma once
/// The settings of a particle effect as its designer saved them: where particles are born, how they move, grow,
/// turn and change colour over their lives, and how many live at once. Read from the ".pex" XML definition.

#include <string>
#include <string_view>

namespace engine {

struct ParticleColour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
};

struct ParticleConfig {
    enum class EmitterType { Gravity = 0, Radial = 1 };

    EmitterType emitterType = EmitterType::Gravity;
    std::string textureName;

    /// Pixels; y down.
    double sourceX = 0;
    double sourceY = 0;
    double sourceVarianceX = 0;
    double sourceVarianceY = 0;

    /// Seconds.
    double lifespan = 1;
    double lifespanVariance = 0;
    /// Degrees; 0 points right and angles turn toward +y.
    double angle = 0;
    double angleVariance = 0;

    // Gravity emitters. Pixels per second, and per second squared.
    double speed = 0;
    double speedVariance = 0;
    double gravityX = 0;
    double gravityY = 0;
    double radialAcceleration = 0;
    double radialAccelerationVariance = 0;
    double tangentialAcceleration = 0;
    double tangentialAccelerationVariance = 0;

    // Radial emitters: particles circle the emitter while their distance goes from the maximum to the minimum.
    double maxRadius = 0;
    double maxRadiusVariance = 0;
    double minRadius = 0;
    double minRadiusVariance = 0;
    /// Degrees per second.
    double rotatePerSecond = 0;
    double rotatePerSecondVariance = 0;

    /// Channels in [0, 1].
    ParticleColour startColour{1, 1, 1, 1};
    ParticleColour startColourVariance;
    ParticleColour finishColour{1, 1, 1, 0};
    ParticleColour finishColourVariance;

    /// Pixels across.
    double startSize = 16;
    double startSizeVariance = 0;
    double finishSize = 16;
    double finishSizeVariance = 0;
    /// Degrees.
    double rotationStart = 0;
    double rotationStartVariance = 0;
    double rotationEnd = 0;
    double rotationEndVariance = 0;

    int maxParticles = 100;
    /// Seconds of emission after a start; below 0 emits until stopped.
    double duration = -1;
    /// The blend factors as GL enumerants, for the renderer.
    int blendSource = 1;
    int blendDestination = 0x0303;

    /// Throws FileError naming `name` when the text is not a particle definition.
    static ParticleConfig parse(std::string_view xml, const std::string& name);
};

}  // namespace engine
