#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "bake/AtlasTable.h"
#include "bake/ClipPoses.h"
#include "bake/Command.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Xml.h"
#include "spriter/AnimationSet.h"
#include "spriter/AnimationValues.h"
#include "spriter/SpriterClips.h"

namespace bake {

namespace {

namespace fs = std::filesystem;

constexpr double FULL_TURN = 360;  // degrees
/// Degrees a parent may turn between two written keys. Playback blends each piece's place on a straight line, so
/// a child swung far by its parent would cut across the chord; more keys keep it on the arc.
constexpr double MOST_TURN_A_KEY = 20;

/// Where a piece is drawn, in the art's frame (y down, turns clockwise), from the ground point.
struct Placement {
    double x = 0;
    double y = 0;
    double rot = 0;
    double sx = 1;
    double sy = 1;
};

/// A parent's move and turn carry the child; its scale stretches the child's offset and multiplies its scale.
Placement compose(const Placement& parent, double x, double y, double rot, double sx, double sy) {
    const double radians = parent.rot * std::numbers::pi / 180;
    const double px = x * parent.sx;
    const double py = y * parent.sy;
    const bool mirrored = parent.sx * parent.sy < 0;
    return {parent.x + px * std::cos(radians) - py * std::sin(radians),
            parent.y + px * std::sin(radians) + py * std::cos(radians), parent.rot + (mirrored ? -rot : rot),
            parent.sx * sx, parent.sy * sy};
}

const ClipPiece* pieceOf(const Clip& clip, const std::string& id) {
    for (const ClipPiece& piece : clip.pieces) {
        if (piece.id == id) {
            return &piece;
        }
    }
    return nullptr;
}

Placement placementOf(const Clip& clip, const ClipKey& key, const std::string& id) {
    if (id.empty()) {
        const PieceValues& root = key.at("root");
        return {root.x, root.y, root.rot, root.sx, root.sy};
    }
    const ClipPiece& piece = *pieceOf(clip, id);
    const Placement parent = placementOf(clip, key, piece.parent);
    const double parentX = piece.parent.empty() ? clip.groundX : pieceOf(clip, piece.parent)->pivotX;
    const double parentY = piece.parent.empty() ? clip.groundY : pieceOf(clip, piece.parent)->pivotY;
    const PieceValues& values = key.at(id);
    return compose(parent, piece.pivotX - parentX + values.x, piece.pivotY - parentY + values.y, values.rot, values.sx,
                   values.sy);
}

std::string number(double value) {
    const double rounded = std::round(value * 1e4) / 1e4;
    return fmt::format("{}", rounded == 0 ? 0.0 : rounded);
}

void curve(pugi::xml_node key, const Ease& ease) {
    if (ease.kind == Ease::Kind::Linear) {
        return;
    }
    if (ease.kind == Ease::Kind::Step) {
        key.append_attribute("curve_type") = "instant";
        return;
    }
    key.append_attribute("curve_type") = "bezier";
    key.append_attribute("c1") = number(ease.c1).c_str();
    key.append_attribute("c2") = number(ease.c2).c_str();
    key.append_attribute("c3") = number(ease.c3).c_str();
    key.append_attribute("c4") = number(ease.c4).c_str();
}

/// The animation with keys added wherever a parent turns far between two keys. The added keys sample the eased
/// motion, so the written curves across that stretch are straight.
ClipAnimation onArcs(const Clip& clip, const ClipAnimation& animation) {
    std::set<std::string> parents{"root"};
    for (const ClipPiece& piece : clip.pieces) {
        if (!piece.parent.empty()) {
            parents.insert(piece.parent);
        }
    }
    const Ease straight{Ease::Kind::Linear};
    const std::size_t count = animation.keys.size();
    // The samples after each key, and whether the way into each key is sampled.
    std::vector<std::vector<ClipKey>> samples(count);
    std::vector<bool> sampledInto(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        const bool wraps = i + 1 == count;
        if (wraps && !animation.loop) {
            break;
        }
        const ClipKey& from = animation.keys[i];
        const ClipKey& to = animation.keys[wraps ? 0 : i + 1];
        const int end = wraps ? animation.length : to.time;
        double turn = 0;
        for (const std::string& parent : parents) {
            turn = std::max(turn, std::abs(to.at(parent).rot - from.at(parent).rot));
        }
        const int parts = std::min(end - from.time, static_cast<int>(std::ceil(turn / MOST_TURN_A_KEY)));
        for (int part = 1; part < parts; ++part) {
            ClipKey sample;
            sample.time = from.time + (end - from.time) * part / parts;
            sample.line = to.line;
            sample.file = to.file;
            sample.ease = straight;
            sample.values = valuesAt(animation, sample.time);
            samples[i].push_back(std::move(sample));
        }
        sampledInto[wraps ? 0 : i + 1] = parts >= 2;
    }
    ClipAnimation result = animation;
    result.keys.clear();
    for (std::size_t i = 0; i < count; ++i) {
        ClipKey key = animation.keys[i];
        if (sampledInto[i]) {
            key.ease = straight;
            key.pieceEases.clear();
        }
        result.keys.push_back(std::move(key));
        result.keys.insert(result.keys.end(), samples[i].begin(), samples[i].end());
    }
    return result;
}

/// The clip as an animation document: a folder of its pictures, and each animation's keys with every piece's
/// absolute place, measured from the clip's origin, y up, turns counter-clockwise.
std::string writeScml(const Clip& clip, const std::string& prefix) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("spriter_data");
    root.append_attribute("scml_version") = "1.0";
    pugi::xml_node folder = root.append_child("folder");
    folder.append_attribute("id") = 0;
    folder.append_attribute("name") = prefix.c_str();
    std::map<std::string, int> files;
    const auto addFile = [&](const std::string& id, const ClipPiece& piece) {
        const int index = static_cast<int>(files.size());
        files[id] = index;
        pugi::xml_node file = folder.append_child("file");
        file.append_attribute("id") = index;
        file.append_attribute("name") = (id + ".png").c_str();
        file.append_attribute("width") = number(clip.canvasWidth).c_str();
        file.append_attribute("height") = number(clip.canvasHeight).c_str();
        file.append_attribute("pivot_x") = number(piece.pivotX / clip.canvasWidth).c_str();
        file.append_attribute("pivot_y") = number(1 - piece.pivotY / clip.canvasHeight).c_str();
    };
    for (const ClipPiece& piece : clip.pieces) {
        addFile(piece.id, piece);
    }
    for (const std::string& swap : clip.swaps) {
        addFile(swap, clip.pieces.front());  // the same canvas; the pivot is the key's
    }

    pugi::xml_node entity = root.append_child("entity");
    entity.append_attribute("id") = 0;
    entity.append_attribute("name") = clip.name.c_str();
    // The body's box and the origin in it, for previews; the game places clips by its own offsets.
    entity.append_attribute("box_width") = number(clip.boxWidth).c_str();
    entity.append_attribute("box_height") = number(clip.boxHeight).c_str();
    entity.append_attribute("origin_x") = number(clip.originX).c_str();
    entity.append_attribute("origin_y") = number(clip.originY).c_str();
    const double mirror = clip.facingLeft ? -1 : 1;
    const double offsetX = clip.boxWidth / 2 - clip.originX;
    const double offsetY = clip.boxHeight - clip.originY;
    for (std::size_t a = 0; a < clip.animations.size(); ++a) {
        const ClipAnimation animation = onArcs(clip, clip.animations[a]);
        pugi::xml_node element = entity.append_child("animation");
        element.append_attribute("id") = static_cast<int>(a);
        element.append_attribute("name") = animation.name.c_str();
        element.append_attribute("length") = animation.length;
        element.append_attribute("looping") = animation.loop ? "true" : "false";
        pugi::xml_node mainline = element.append_child("mainline");
        for (std::size_t k = 0; k < animation.keys.size(); ++k) {
            pugi::xml_node key = mainline.append_child("key");
            key.append_attribute("id") = static_cast<int>(k);
            key.append_attribute("time") = animation.keys[k].time;
            for (std::size_t z = 0; z < clip.drawOrder.size(); ++z) {
                const auto timeline = std::find_if(clip.pieces.begin(), clip.pieces.end(),
                                                   [&](const ClipPiece& p) { return p.id == clip.drawOrder[z]; });
                pugi::xml_node ref = key.append_child("object_ref");
                ref.append_attribute("id") = static_cast<int>(z);
                ref.append_attribute("timeline") = static_cast<int>(timeline - clip.pieces.begin());
                ref.append_attribute("key") = static_cast<int>(k);
                ref.append_attribute("z_index") = static_cast<int>(z);
            }
        }
        for (std::size_t t = 0; t < clip.pieces.size(); ++t) {
            const ClipPiece& piece = clip.pieces[t];
            pugi::xml_node timeline = element.append_child("timeline");
            timeline.append_attribute("id") = static_cast<int>(t);
            timeline.append_attribute("name") = piece.id.c_str();
            std::vector<Placement> places;
            for (const ClipKey& key : animation.keys) {
                places.push_back(placementOf(clip, key, piece.id));
            }
            for (std::size_t k = 0; k < animation.keys.size(); ++k) {
                const ClipKey& source = animation.keys[k];
                const Placement& place = places[k];
                const bool last = k + 1 == animation.keys.size();
                pugi::xml_node key = timeline.append_child("key");
                key.append_attribute("id") = static_cast<int>(k);
                key.append_attribute("time") = source.time;
                // The turn's way round follows the art, which keeps every turn under half a circle.
                const double next = last ? places.front().rot : places[k + 1].rot;
                key.append_attribute("spin") = (next - place.rot) * mirror > 0 ? -1 : 1;
                if (!last || animation.loop) {
                    curve(key, animation.easeInto(k + 1, piece.id));
                }
                pugi::xml_node object = key.append_child("object");
                const std::string& swap = source.at(piece.id).swap;
                object.append_attribute("folder") = 0;
                object.append_attribute("file") = files.at(swap.empty() ? piece.id : swap);
                object.append_attribute("x") = number(mirror * place.x + offsetX).c_str();
                object.append_attribute("y") = number(-(place.y + offsetY)).c_str();
                object.append_attribute("pivot_x") = number(piece.pivotX / clip.canvasWidth).c_str();
                object.append_attribute("pivot_y") = number(1 - piece.pivotY / clip.canvasHeight).c_str();
                double angle = std::fmod(-mirror * place.rot, FULL_TURN);
                object.append_attribute("angle") = number(angle < 0 ? angle + FULL_TURN : angle).c_str();
                object.append_attribute("scale_x") = number(mirror * place.sx).c_str();
                object.append_attribute("scale_y") = number(place.sy).c_str();
                object.append_attribute("a") = number(source.at(piece.id).a).c_str();
            }
        }
        for (const ClipKey& key : animation.keys) {
            if (key.blow) {
                pugi::xml_node event = element.append_child("eventline");
                event.append_attribute("id") = 0;
                event.append_attribute("name") = "shot";
                event.append_child("key").append_attribute("time") = key.time;
            }
        }
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace

// bake clip CLIP_FOLDER SHARED_FOLDER PREFIX OUT.scml: the clip's animations, resolved, as an animation document.
void bakeClip(const Arguments& arguments) {
    const fs::path folder = arguments[0];
    const Clip clip = readClip(folder, arguments[1], clipPieces(folder));
    std::string prefix = arguments[2];
    while (!prefix.empty() && prefix.back() == '/') {
        prefix.pop_back();
    }
    const std::string scml = writeScml(clip, prefix);
    // The game's own reader must take what was written.
    spriter::readAnimationSet(scml, arguments[3], 1, prefix);
    engine::writeText(arguments[3], scml);
}

// bake clips OUT.bin SCML...: the clip cache, every clip in both definitions, named after its file.
void bakeClips(const Arguments& arguments) {
    spriter::SetsByName standard;
    spriter::SetsByName high;
    for (auto file = arguments.begin() + 1; file != arguments.end(); ++file) {
        const std::string text = engine::readText(*file);
        const std::string prefix =
            engine::parseXml(text, *file).child("spriter_data").child("folder").attribute("name").value();
        // A clip is known by the name its poses file gives it, which is its entity's.
        const std::string name =
            engine::parseXml(text, *file).child("spriter_data").child("entity").attribute("name").value();
        for (auto [sets, scale] : {std::pair{&standard, 0.5}, std::pair{&high, 1.0}}) {
            auto set = spriter::readAnimationSet(text, *file, scale, prefix);
            set->name = name;
            (*sets)[name] = set;
        }
    }
    spriter::SpriterClips::write(arguments[0], standard, high);
}

}  // namespace bake
