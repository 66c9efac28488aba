/*
 * Turns the XML text of a particle effect into a ParticleConfig. The text is parsed and its root
 * checked, the root's children are indexed by lower-case name, and each setting is then looked up
 * with a fallback for what is absent. Only unparsable text or a wrong root throws; a missing or
 * non-finite number quietly takes its fallback. Limits are applied here just to the lifespan, the
 * particle count and the blend factors, so other values arrive as written.
 */
#include "engine/display/particles/ParticleConfig.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

#include "engine/core/Error.h"

namespace engine {

namespace {

constexpr double LARGEST_COUNT = 1e6;  // particles; past this a definition is broken, not ambitious

/// Designers' files are inconsistent about the case of names ("FinishParticleSizeVariance",
/// "particleLifespanVariance"), so elements are found by their lower-case names.
class Elements {
public:
    explicit Elements(const pugi::xml_node& root) {
        for (const auto node : root.children()) {
            std::string name = node.name();
            // The unsigned char parameter matters: tolower is undefined for negative values, which
            // bytes outside ASCII can have as plain char.
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            // emplace leaves an existing entry alone, so the first of several elements with the
            // same name counts.
            _nodes.emplace(std::move(name), node);
        }
    }

    // The name must be lower-case already. The empty node returned for an absent one reads as
    // false and can still be asked for attributes.
    pugi::xml_node find(const std::string& lower) const {
        const auto found = _nodes.find(lower);
        return found == _nodes.end() ? pugi::xml_node() : found->second;
    }

    /// The first of the names present; `fallback` when none is.
    double value(std::initializer_list<const char*> names, double fallback, const char* attribute = "value") const {
        for (const char* name : names) {
            if (const auto node = find(name)) {
                // The first element present decides, even if it lacks the attribute: the fallback
                // is used then, not the next name. Text that is no number reads as 0.
                const double read = node.attribute(attribute).as_double(fallback);
                return std::isfinite(read) ? read : fallback;
            }
        }
        return fallback;
    }

    // Each coordinate falls back to the value it already holds, so an element with only x leaves y
    // alone.
    void point(const char* name, double& x, double& y) const {
        x = value({name}, x, "x");
        y = value({name}, y, "y");
    }

    void colour(const char* name, ParticleColour& colour) const {
        colour.red = value({name}, colour.red, "red");
        colour.green = value({name}, colour.green, "green");
        colour.blue = value({name}, colour.blue, "blue");
        colour.alpha = value({name}, colour.alpha, "alpha");
    }

private:
    // Nodes are handles into the parsed document, which must outlive this map; in parse both are
    // locals and the document is declared first.
    std::unordered_map<std::string, pugi::xml_node> _nodes;
};

}  // namespace

ParticleConfig ParticleConfig::parse(std::string_view xml, const std::string& name) {
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        throw FileError(name, std::string("not XML: ") + result.description());
    }
    const auto root = document.document_element();
    // Unlike the names of the children, the root's name must match in case.
    if (std::string(root.name()) != "particleEmitterConfig") {
        throw FileError(name, "not a particle definition: the root is not <particleEmitterConfig>");
    }
    const Elements e(root);
    ParticleConfig c;
    // Exactly 1 means radial; an absent element or another number means gravity.
    c.emitterType = e.value({"emittertype"}, 0) == 1 ? EmitterType::Radial : EmitterType::Gravity;
    c.textureName = e.find("texture").attribute("name").as_string();
    e.point("sourceposition", c.sourceX, c.sourceY);
    e.point("sourcepositionvariance", c.sourceVarianceX, c.sourceVarianceY);
    c.lifespan = std::max(0.0, e.value({"particlelifespan"}, c.lifespan));
    c.lifespanVariance = e.value({"particlelifespanvariance"}, 0);
    c.angle = e.value({"angle"}, 0);
    c.angleVariance = e.value({"anglevariance"}, 0);
    c.speed = e.value({"speed"}, 0);
    c.speedVariance = e.value({"speedvariance"}, 0);
    e.point("gravity", c.gravityX, c.gravityY);
    c.radialAcceleration = e.value({"radialacceleration"}, 0);
    // Two spellings are accepted, and the shorter wins if both are present.
    c.radialAccelerationVariance = e.value({"radialaccelvariance", "radialaccelerationvariance"}, 0);
    c.tangentialAcceleration = e.value({"tangentialacceleration"}, 0);
    c.tangentialAccelerationVariance = e.value({"tangentialaccelvariance", "tangentialaccelerationvariance"}, 0);
    c.maxRadius = e.value({"maxradius"}, 0);
    c.maxRadiusVariance = e.value({"maxradiusvariance"}, 0);
    c.minRadius = e.value({"minradius"}, 0);
    c.minRadiusVariance = e.value({"minradiusvariance"}, 0);
    c.rotatePerSecond = e.value({"rotatepersecond"}, 0);
    c.rotatePerSecondVariance = e.value({"rotatepersecondvariance"}, 0);
    e.colour("startcolor", c.startColour);
    e.colour("startcolorvariance", c.startColourVariance);
    e.colour("finishcolor", c.finishColour);
    e.colour("finishcolorvariance", c.finishColourVariance);
    c.startSize = e.value({"startparticlesize"}, c.startSize);
    c.startSizeVariance = e.value({"startparticlesizevariance"}, 0);
    c.finishSize = e.value({"finishparticlesize"}, c.finishSize);
    c.finishSizeVariance = e.value({"finishparticlesizevariance"}, 0);
    c.rotationStart = e.value({"rotationstart"}, 0);
    c.rotationStartVariance = e.value({"rotationstartvariance"}, 0);
    c.rotationEnd = e.value({"rotationend"}, 0);
    c.rotationEndVariance = e.value({"rotationendvariance"}, 0);
    // Clamped while still a double, because converting one beyond int's range is undefined. 250.9
    // becomes 250, -5 becomes 0.
    c.maxParticles = static_cast<int>(std::clamp(e.value({"maxparticles"}, c.maxParticles), 0.0, LARGEST_COUNT));
    // Without the element the default of -1 stays, which means endless emission.
    c.duration = e.value({"duration"}, c.duration);
    c.blendSource = static_cast<int>(std::clamp(e.value({"blendfuncsource"}, c.blendSource), 0.0, 65535.0));
    c.blendDestination =
        static_cast<int>(std::clamp(e.value({"blendfuncdestination"}, c.blendDestination), 0.0, 65535.0));
    return c;
}

}  // namespace engine
