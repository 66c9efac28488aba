/*
 * Turns the XML text of an animation file into pieces, timelines and mainline keys, with bones
 * already worked into the poses. AnimationSet::read fills the piece table first, then runs one
 * AnimationReader per animation element, which looks its pieces up in that table. The reader first
 * gathers timelines and mainline as written, checking references on the way, and only then builds
 * the result. The two stages share vectors indexed by a timeline's position in the file, so those
 * positions must stay aligned. Building the timeline keys renumbers them and rewrites the
 * mainline's references, so it has to come before the mainline is copied out.
 */
#include "spriter/AnimationSet.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/io/Xml.h"

namespace spriter {

namespace {

constexpr double FULL_TURN = 360;  // degrees
constexpr double HALF_TURN = 180;

/// A key as the file writes it: its own axes (y upwards, angles counter-clockwise), before scaling.
struct RawKey {
    // None marks a key with neither an object nor a bone. It still takes a slot, because
    // references name keys by position.
    enum class Kind { None, Object, Bone } kind = Kind::None;
    int id = 0;
    int time = 0;
    int spin = 0;
    int curve = static_cast<int>(Curve::Linear);
    double c1 = 0;
    double c2 = 0;
    double c3 = 0;
    double c4 = 0;
    // Set for Object keys only; a bone or an empty key leaves it null.
    std::shared_ptr<Piece> piece;
    double x = 0;
    double y = 0;
    double angle = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    double pivotX = 0;
    // With pivotX 0 this is the top left corner: convert() computes height * (1 - 1) = 0 pixels
    // from the top.
    double pivotY = 1;
};

/// Where a bone puts what hangs from it, in the file's axes.
struct Placement {
    // The defaults are the identity: composing a pose with them leaves it unchanged, so they stand
    // in for "no parent".
    double x = 0;
    double y = 0;
    double angle = 0;
    double scaleX = 1;
    double scaleY = 1;
};

// One bone_ref of a mainline key. The parent is the id of another bone_ref in the same key, with
// -1 for none, while timeline and key are positions in the raw key lists.
struct BoneRef {
    int id = 0;
    int parent = -1;
    int timeline = 0;
    int key = 0;
};

// The parent is the id of a bone_ref in the same mainline key. It stays outside the ChildReference
// because it is used up while the keys are built and does not reach the finished animation.
struct ObjectRef {
    ChildReference reference;
    int parent = -1;
};

struct RawMainlineKey {
    int id = 0;
    int time = 0;
    std::vector<BoneRef> bones;
    std::vector<ObjectRef> objects;
};

// The fallback applies only when the attribute is missing; one that is present but malformed goes
// to the lenient parser instead.
double real(const pugi::xml_node& node, const char* name, double absent) {
    pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? engine::lenientReal(attribute.value()) : absent;
}

int integer(const pugi::xml_node& node, const char* name, int absent = 0) {
    pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? static_cast<int>(engine::lenientInt(attribute.value())) : absent;
}

// A missing attribute arrives as an empty name and, like an unknown one, gives Linear rather than
// an error.
int curveNamed(std::string_view name) {
    if (name == "instant") {
        return static_cast<int>(Curve::Instant);
    }
    if (name == "quadratic") {
        return static_cast<int>(Curve::Quadratic);
    }
    if (name == "cubic") {
        return static_cast<int>(Curve::Cubic);
    }
    if (name == "bezier") {
        return static_cast<int>(Curve::Bezier);
    }
    return static_cast<int>(Curve::Linear);
}

/// "/varo_head1.png" names the piece "varo_head1": cut at the first dot, without a leading slash.
std::string pieceName(std::string_view file) {
    if (!file.empty() && file.front() == '/') {
        file.remove_prefix(1);
    }
    // Without a dot, find() returns npos and substr() keeps the whole name. Inner slashes stay:
    // "arm/hand.png" becomes "arm/hand".
    return std::string(file.substr(0, file.find('.')));
}

/// The file's counter-clockwise degrees as clockwise screen degrees in [-180, 180].
double screenAngle(double fileAngle) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs a full turn added to reach 270.
    double a = std::fmod(fileAngle, FULL_TURN);
    if (a < 0) {
        a += FULL_TURN;
    }
    // Examples: 90 gives -90, 270 gives 90, and 180 stays 180.
    return a >= HALF_TURN ? FULL_TURN - a : -a;
}

// Places a child pose inside its parent: the offset is scaled first, then rotated by the parent's
// angle, then moved. With a parent at (100, 50), angle 90 and scale (2, 1), a child at (10, 0) is
// stretched to (20, 0), turned to (0, 20) and lands at (100, 70).
Placement compose(const Placement& parent, double x, double y, double angle, double scaleX, double scaleY) {
    const double radians = parent.angle * std::numbers::pi / HALF_TURN;
    const double px = x * parent.scaleX;
    const double py = y * parent.scaleY;
    // One negative scale flips the sense of rotation: a child at 20 under a parent at 30 with
    // scaleX -1 ends at 10, not 50. Two negative scales cancel out, hence the product.
    const bool mirrored = parent.scaleX * parent.scaleY < 0;
    return {
        .x = parent.x + px * std::cos(radians) - py * std::sin(radians),
        .y = parent.y + px * std::sin(radians) + py * std::cos(radians),
        .angle = parent.angle + (mirrored ? -angle : angle),
        .scaleX = parent.scaleX * scaleX,
        .scaleY = parent.scaleY * scaleY,
    };
}

/// Reads one animation element; every error names the file, the animation and what is wrong.
class AnimationReader {
public:
    // Keeps references to the set and the file name, so both must outlive the reader. The raw
    // lists only grow, so a reader serves one read() call.
    AnimationReader(AnimationSet& set, const std::string& fileName, const pugi::xml_node& element)
        : _set(set), _fileName(fileName), _element(element) {}

    std::shared_ptr<Animation> read() {
        _animation = std::make_shared<Animation>();
        _animation->id = integer(_element, "id");
        _animation->name = _element.attribute("name").value();
        _animation->length = integer(_element, "length");
        pugi::xml_attribute looping = _element.attribute("looping");
        // A missing attribute means looping; a present one must be exactly "true".
        _animation->looping = !looping || std::string_view(looping.value()) == "true";
        readTimelines();
        readMainline();
        buildTimelineKeys();
        buildMainline();
        return _animation;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw engine::FileError(_fileName, fmt::format("animation \"{}\": {}", _animation->name, what));
    }

    void readTimelines() {
        for (pugi::xml_node element : _element.children("timeline")) {
            auto timeline = std::make_shared<Timeline>();
            timeline->id = element.attribute("id").value();
            _animation->timelineList.push_back(timeline);
            // Added in step with timelineList, so index t means the same timeline in both.
            // Mainline references use this position, not the timeline's id attribute.
            std::vector<RawKey>& keys = _raw.emplace_back();
            for (pugi::xml_node keyElement : element.children("key")) {
                keys.push_back(readKey(keyElement, *timeline));
            }
        }
    }

    RawKey readKey(const pugi::xml_node& element, const Timeline& timeline) const {
        RawKey key;
        key.id = integer(element, "id");
        key.time = integer(element, "time");
        key.spin = integer(element, "spin");
        key.curve = curveNamed(element.attribute("curve_type").value());
        key.c1 = real(element, "c1", 0);
        key.c2 = real(element, "c2", 0);
        key.c3 = real(element, "c3", 0);
        key.c4 = real(element, "c4", 0);
        // The search goes through nested elements too, and an object is preferred over a bone when
        // a key holds both.
        pugi::xml_node pose =
            element.find_node([](const pugi::xml_node& n) { return std::string_view(n.name()) == "object"; });
        if (pose) {
            key.kind = RawKey::Kind::Object;
            // Must have the same form as Piece::folderId(), which keys the table; folder 0 and
            // file 3 give "0_3".
            const std::string folderId =
                fmt::format("{}_{}", pose.attribute("folder").value(), pose.attribute("file").value());
            auto piece = _set.piecesByFolderId.find(folderId);
            if (!pose.attribute("file") || piece == _set.piecesByFolderId.end()) {
                fail(fmt::format("timeline {} key {}: the object names no piece (folder \"{}\", file \"{}\")",
                                 timeline.id, key.id, pose.attribute("folder").value(),
                                 pose.attribute("file").value()));
            }
            key.piece = piece->second;
            key.pivotX = real(pose, "pivot_x", 0);
            key.pivotY = real(pose, "pivot_y", 1);
            key.alpha = real(pose, "a", 1);
        } else {
            pose = element.find_node([](const pugi::xml_node& n) { return std::string_view(n.name()) == "bone"; });
            if (!pose) {
                // An empty key is returned rather than dropped, so the positions of the keys after
                // it still match the file.
                return key;
            }
            key.kind = RawKey::Kind::Bone;
        }
        key.x = real(pose, "x", 0);
        key.y = real(pose, "y", 0);
        key.angle = real(pose, "angle", 0);
        key.scaleX = real(pose, "scale_x", 1);
        key.scaleY = real(pose, "scale_y", 1);
        return key;
    }

    // Bones are read before objects within a key, so an object's parent can be looked up at once.
    // An animation without a mainline element simply yields no keys.
    void readMainline() {
        for (pugi::xml_node element : _element.child("mainline").children("key")) {
            RawMainlineKey& key = _mainline.emplace_back();
            key.id = integer(element, "id");
            key.time = integer(element, "time");
            for (pugi::xml_node ref : element.children("bone_ref")) {
                key.bones.push_back(
                    {integer(ref, "id"), integer(ref, "parent", -1), integer(ref, "timeline"), integer(ref, "key")});
                // Checked here because boneWorld() later indexes the raw keys with these numbers
                // without testing them.
                checkReference(key, "bone_ref", key.bones.back().timeline, key.bones.back().key, RawKey::Kind::Bone);
            }
            for (pugi::xml_node ref : element.children("object_ref")) {
                // The inner braces fill ChildReference by position, so this order must follow its
                // field order.
                ObjectRef object{
                    {integer(ref, "id"), integer(ref, "timeline"), integer(ref, "key"), integer(ref, "z_index")},
                    integer(ref, "parent", -1)};
                checkReference(key, "object_ref", object.reference.timeline, object.reference.key,
                               RawKey::Kind::Object);
                if (object.parent >= 0) {
                    // Called only for its error: it fails if the key has no such bone. The
                    // returned position is not needed here.
                    boneIndex(key, object.parent);
                    _parented.resize(_raw.size());
                    // The mark belongs to the whole timeline: one parented reference in any
                    // mainline key makes buildTimelineKeys() regenerate its keys for every
                    // reference to it.
                    _parented[object.reference.timeline] = true;
                }
                key.objects.push_back(object);
            }
        }
    }

    /// A timeline that kept no keys (bones only, or none) may be named by any key index.
    void checkReference(const RawMainlineKey& key, const char* what, int timeline, int keyIndex,
                        RawKey::Kind kind) const {
        if (timeline < 0 || timeline >= static_cast<int>(_raw.size())) {
            fail(fmt::format("mainline key {}: {} names timeline {}, but there are {}", key.id, what, timeline,
                             _raw.size()));
        }
        const std::vector<RawKey>& keys = _raw[timeline];
        if (!has(timeline, kind)) {
            return;
        }
        if (keyIndex < 0 || keyIndex >= static_cast<int>(keys.size()) || keys[keyIndex].kind != kind) {
            fail(fmt::format("mainline key {}: {} names key {} of timeline {}, which has no such key", key.id, what,
                             keyIndex, timeline));
        }
    }

    bool has(int timeline, RawKey::Kind kind) const {
        for (const RawKey& raw : _raw[timeline]) {
            if (raw.kind == kind) {
                return true;
            }
        }
        return false;
    }
    bool hasObjects(int timeline) const { return has(timeline, RawKey::Kind::Object); }

    // Turns a bone_ref id into its position in the key's list, as the two may differ. A missing id
    // ends in fail(), which throws, so no return value is needed after the loop.
    std::size_t boneIndex(const RawMainlineKey& key, int boneId) const {
        for (std::size_t i = 0; i < key.bones.size(); ++i) {
            if (key.bones[i].id == boneId) {
                return i;
            }
        }
        fail(fmt::format("mainline key {}: a parent names bone_ref {}, which the key lacks", key.id, boneId));
    }

    // Climbs to the root through the parents, then composes the poses on the way back down.
    // Callers start with depth 0.
    Placement boneWorld(const RawMainlineKey& key, int boneId, std::size_t depth) const {
        // A sound chain visits a bone at most once, so going deeper than the bone count proves a
        // loop. Two bones naming each other pass depths 0, 1 and 2 and fail at 3.
        if (depth > key.bones.size()) {
            fail(fmt::format("mainline key {}: bone_ref {} is its own ancestor", key.id, boneId));
        }
        const BoneRef& bone = key.bones[boneIndex(key, boneId)];
        const Placement parent = bone.parent >= 0 ? boneWorld(key, bone.parent, depth + 1) : Placement{};
        if (!has(bone.timeline, RawKey::Kind::Bone)) {
            // A bone whose timeline holds no bone keys adds nothing of its own, so its children
            // hang straight from its parent. This also avoids indexing with a key number that
            // checkReference() let through unchecked.
            return parent;
        }
        const RawKey& raw = _raw[bone.timeline][bone.key];
        return compose(parent, raw.x, raw.y, raw.angle, raw.scaleX, raw.scaleY);
    }

    // Needs a raw key of kind Object, since it reads the piece's size. The id and time are passed
    // separately because a regenerated key takes its list position and the mainline's time, not
    // the raw key's own.
    std::shared_ptr<TimelineKey> convert(const RawKey& raw, const Placement& placement, int id, int time) const {
        auto key = std::make_shared<TimelineKey>();
        key->id = id;
        key->time = time;
        key->spin = raw.spin;
        key->curve = raw.curve;
        key->c1 = raw.c1;
        key->c2 = raw.c2;
        key->c3 = raw.c3;
        key->c4 = raw.c4;
        auto child = std::make_shared<Child>();
        child->piece = raw.piece;
        // Scale applies to the position here; scaleX and scaleY stay relative to the piece, whose
        // size was already scaled when it was loaded.
        child->x = placement.x * _set.scale;
        child->y = placement.y * _set.scale;
        child->angle = screenAngle(placement.angle);
        child->alpha = raw.alpha;
        child->scaleX = placement.scaleX;
        child->scaleY = placement.scaleY;
        child->pivotX = raw.pivotX;
        child->pivotY = raw.pivotY;
        child->pixelPivotX = static_cast<int>(engine::toInt(raw.piece->width * raw.pivotX));
        // The file measures the pivot upwards from the bottom, this one downwards from the top:
        // with height 80 and pivotY 0.25 it is 60. The height is already scaled, so the set's
        // scale must not be applied again.
        child->pixelPivotY = static_cast<int>(engine::toInt(raw.piece->height * (1 - raw.pivotY)));
        key->child = child;
        return key;
    }

    /// A timeline whose piece hangs from a bone gets one key in screen terms for every mainline key that shows
    /// it, the bones' chain applied; any other timeline keeps its own keys.
    void buildTimelineKeys() {
        // Needed even after readMainline(), which sizes this vector only when it meets a parented
        // object.
        _parented.resize(_raw.size());
        _keptIndex.resize(_raw.size());
        for (std::size_t t = 0; t < _raw.size(); ++t) {
            Timeline& timeline = *_animation->timelineList[t];
            if (_parented[t]) {
                continue;
            }
            for (std::size_t k = 0; k < _raw[t].size(); ++k) {
                const RawKey& raw = _raw[t][k];
                // Recorded before the push, so it is the index the key is about to get. Raw keys
                // bone, object, object give 0, 0, 1, so a reference to raw key 2 becomes 1.
                _keptIndex[t].push_back(static_cast<int>(timeline.keys.size()));
                if (raw.kind == RawKey::Kind::Object) {
                    timeline.keys.push_back(
                        convert(raw, {raw.x, raw.y, raw.angle, raw.scaleX, raw.scaleY}, raw.id, raw.time));
                }
            }
        }
        // Regenerated keys are appended in mainline order, so a timeline's key times follow the
        // order of the mainline keys.
        for (RawMainlineKey& key : _mainline) {
            for (ObjectRef& object : key.objects) {
                const int t = object.reference.timeline;
                if (!hasObjects(t)) {
                    // Such a timeline has no kept keys and its reference was not range checked, so
                    // the key number is left as the file gave it.
                    continue;
                }
                if (!_parented[t]) {
                    object.reference.key = _keptIndex[t][object.reference.key];
                    continue;
                }
                const RawKey& raw = _raw[t][object.reference.key];
                // An unparented reference can still get here if another mainline key parents the
                // same timeline; the identity then keeps its own pose.
                const Placement parent = object.parent >= 0 ? boneWorld(key, object.parent, 0) : Placement{};
                Timeline& timeline = *_animation->timelineList[t];
                const int index = static_cast<int>(timeline.keys.size());
                timeline.keys.push_back(
                    convert(raw, compose(parent, raw.x, raw.y, raw.angle, raw.scaleX, raw.scaleY), index, key.time));
                // From here on the reference points into the finished timeline, no longer into the
                // raw keys.
                object.reference.key = index;
            }
        }
    }

    // Copies the references as buildTimelineKeys() left them; run earlier, it would publish raw
    // key positions.
    void buildMainline() {
        std::vector<std::shared_ptr<MainlineKey>>& keys = _animation->mainline->keys;
        for (const RawMainlineKey& raw : _mainline) {
            auto key = std::make_shared<MainlineKey>();
            key->id = raw.id;
            key->time = raw.time;
            for (const ObjectRef& object : raw.objects) {
                key->refs->push_back(std::make_shared<ChildReference>(object.reference));
            }
            keys.push_back(key);
        }
        // The loop's last stretch needs a key at the end that shows the first pose again.
        if (_animation->looping && !keys.empty() && _animation->length > keys.back()->time) {
            auto closing = std::make_shared<MainlineKey>();
            closing->id = keys.back()->id + 1;
            closing->time = _animation->length;
            // The closing key reuses the first key's references, so the timeline keys they name
            // keep their own times from the start of the animation.
            closing->refs = keys.front()->refs;
            keys.push_back(closing);
        }
    }

    AnimationSet& _set;
    const std::string& _fileName;
    pugi::xml_node _element;
    std::shared_ptr<Animation> _animation;
    std::vector<std::vector<RawKey>> _raw;
    std::vector<RawMainlineKey> _mainline;
    // Per timeline: true once some mainline key hangs its object from a bone.
    std::vector<bool> _parented;
    // Per timeline, maps a raw key position to its index among the kept keys; it stays empty for
    // parented timelines.
    std::vector<std::vector<int>> _keptIndex;
};

}  // namespace

// Pieces are loaded before the animations because reading an object key looks its piece up and
// throws if it is absent.
void AnimationSet::read(const std::string& text, const std::string& fileName) {
    pugi::xml_document document = engine::parseXml(text, fileName);
    pugi::xml_node root = document.document_element();
    prefix = parentFolder.empty() ? std::string() : parentFolder + "/";
    pieces.clear();
    piecesByFolderId.clear();
    for (pugi::xml_node folder : root.children("folder")) {
        for (pugi::xml_node file : folder.children("file")) {
            auto piece = std::make_shared<Piece>();
            piece->id = file.attribute("id").value();
            piece->folder = folder.attribute("id").value();
            piece->name = pieceName(file.attribute("name").value());
            piece->width = static_cast<int>(engine::toInt(engine::attributeReal(file, "width") * scale));
            piece->height = static_cast<int>(engine::toInt(engine::attributeReal(file, "height") * scale));
            // If two files share a folder and file id, the later one replaces the earlier.
            piecesByFolderId[piece->folderId()] = piece;
        }
    }
    animationList.clear();
    for (pugi::xml_node entity : root.children("entity")) {
        for (pugi::xml_node element : entity.children("animation")) {
            std::shared_ptr<Animation> animation = AnimationReader(*this, fileName, element).read();
            // Of two animations with the same name, the later one is found by name, while the list
            // keeps both.
            animationsByName[animation->name] = animation;
            animationList.push_back(animation);
        }
    }
}

// Returns null for an unknown name, so callers must check the result.
std::shared_ptr<Animation> AnimationSet::getByName(const std::string& animationName) const {
    auto found = animationsByName.find(animationName);
    return found == animationsByName.end() ? nullptr : found->second;
}

// Scale and folder go in through the constructor because read() already uses both. If reading
// throws, no set is returned.
std::shared_ptr<AnimationSet> readAnimationSet(const std::string& text, const std::string& fileName, double scale,
                                               const std::string& parentFolder) {
    auto set = std::make_shared<AnimationSet>(scale, parentFolder);
    set->read(text, fileName);
    return set;
}

}  // namespace spriter
