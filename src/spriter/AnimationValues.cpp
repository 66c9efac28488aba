/*
 * Builds the stored form of the animation sets and turns it into the cache file's bytes and back.
 * A Writer walks one definition's sets downwards, from set to animation, timeline, key, pose and
 * piece, and remembers by address the value it made for each record, so that a record met again
 * yields the same value object. encodeCache() then encodes the tree and compresses it. The way
 * back builds no such tree: decodeCache() only inflates the bytes and hands them to
 * readCacheSets(), which fills the model directly.
 */
#include "spriter/AnimationValues.h"

#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/Zlib.h"
#include "spriter/CacheReader.h"

namespace spriter {

namespace {

constexpr std::size_t MAX_CACHE_SIZE = 256u << 20;  // bytes once inflated: far beyond every set of the game
constexpr const char* STANDARD = "sd";
constexpr const char* HIGH = "hd";

using engine::AmfObject;
using engine::AmfValue;
using engine::AmfVector;

// An empty text goes out as null, which the cache reader turns back into an empty string.
AmfValue text(const std::string& value) {
    return value.empty() ? AmfValue(nullptr) : AmfValue(value);
}

// One Writer serves one definition, since `_written` decides what is shared and must not reach
// across the two.
class Writer {
public:
    AmfValue sets(const SetsByName& sets) {
        auto object = AmfObject::anonymous();
        for (const auto& [name, set] : sets) {
            object->dynamicMembers.emplace_back(name, this->set(set));
        }
        return object;
    }

private:
    template <class T, class Fill>
    AmfValue record(const std::shared_ptr<T>& held, const char* alias, const std::vector<std::string>& names,
                    Fill fill) {
        // A null record is written as null; the reader accepts that for some records only, and
        // refuses a null set, animation, timeline or key.
        if (!held) {
            return nullptr;
        }
        if (auto found = _written.find(held.get()); found != _written.end()) {
            return found->second;
        }
        auto object = AmfObject::typed(alias, names);
        // Entered before the fields are filled, so that the map and the caller hold the same
        // object and whatever is met inside `fill` already finds it. Fields set afterwards show
        // through both.
        _written.emplace(held.get(), object);
        fill(*object, *held);
        return object;
    }

    // Makes a new vector at each call and does not enter it in `_written`: the elements are
    // shared, the list around them is not. The one list that must stay shared, a mainline key's
    // `refs`, is looked up by mainlineKey() itself.
    template <class T, class Each>
    AmfValue list(const std::vector<std::shared_ptr<T>>& items, const char* alias, Each each) {
        auto vector = std::make_shared<AmfVector>();
        vector->typeName = alias;
        for (const auto& item : items) {
            vector->objects.push_back((this->*each)(item));
        }
        return vector;
    }

    AmfValue set(const std::shared_ptr<AnimationSet>& set) {
        return record(set, "AnimationSet",
                      {"prefix", "animationList", "pieces", "name", "piecesByFolderId", "parentFolder", "scale",
                       "animationsByName"},
                      [this](AmfObject& o, const AnimationSet& s) {
                          o.set("prefix", s.prefix);
                          // The animations come first, so a piece shown by a key is built here,
                          // inside its pose, and the map below only repeats that object.
                          o.set("animationList", list(s.animationList, "Animation", &Writer::animation));
                          o.set("pieces", list(s.pieces, "Piece", &Writer::piece));
                          o.set("name", s.name);
                          auto pieces = AmfObject::anonymous();
                          for (const auto& [id, p] : s.piecesByFolderId) {
                              pieces->dynamicMembers.emplace_back(id, piece(p));
                          }
                          o.set("piecesByFolderId", pieces);
                          o.set("parentFolder", text(s.parentFolder));
                          o.set("scale", s.scale);
                          auto animations = AmfObject::anonymous();
                          for (const auto& [name, a] : s.animationsByName) {
                              // Names the object already made for `animationList`: an animation
                              // held in both places is one object, and reading gives one record
                              // again.
                              animations->dynamicMembers.emplace_back(name, animation(a));
                          }
                          o.set("animationsByName", animations);
                      });
    }

    AmfValue piece(const std::shared_ptr<Piece>& piece) {
        return record(piece, "Piece", {"id", "folder", "name", "width", "height"}, [](AmfObject& o, const Piece& p) {
            o.set("id", p.id);
            o.set("folder", p.folder);
            o.set("name", p.name);
            o.set("width", p.width);
            o.set("height", p.height);
        });
    }

    AmfValue animation(const std::shared_ptr<Animation>& animation) {
        return record(
            animation, "Animation", {"name", "id", "length", "position", "looping", "timelineList", "mainline"},
            [this](AmfObject& o, const Animation& a) {
                o.set("name", a.name);
                o.set("id", a.id);
                o.set("length", a.length);
                o.set("position", a.position);
                o.set("looping", a.looping);
                o.set("timelineList", list(a.timelineList, "Timeline", &Writer::timeline));
                o.set("mainline", record(a.mainline, "Mainline", {"keys"}, [this](AmfObject& m, const Mainline& l) {
                          m.set("keys", list(l.keys, "MainlineKey", &Writer::mainlineKey));
                      }));
            });
    }

    // A key's `refs` is a plain vector and not a record, so sharing is settled here by the
    // vector's address. If keys 0 and 4 point to one list, key 0 builds and enters the value and
    // key 4 takes it from the map; without this the reader would give each its own copy.
    AmfValue mainlineKey(const std::shared_ptr<MainlineKey>& key) {
        return record(key, "MainlineKey", {"id", "time", "refs"}, [this](AmfObject& o, const MainlineKey& k) {
            o.set("id", k.id);
            o.set("time", k.time);
            if (!k.refs) {
                o.set("refs", nullptr);
            } else if (auto found = _written.find(k.refs.get()); found != _written.end()) {
                o.set("refs", found->second);
            } else {
                AmfValue refs = list(*k.refs, "ChildReference", &Writer::reference);
                _written.emplace(k.refs.get(), refs);
                o.set("refs", refs);
            }
        });
    }

    AmfValue reference(const std::shared_ptr<ChildReference>& ref) {
        return record(ref, "ChildReference", {"id", "timeline", "key", "zIndex"},
                      [](AmfObject& o, const ChildReference& r) {
                          o.set("id", r.id);
                          o.set("timeline", r.timeline);
                          o.set("key", r.key);
                          o.set("zIndex", r.zIndex);
                      });
    }

    AmfValue timeline(const std::shared_ptr<Timeline>& timeline) {
        return record(timeline, "Timeline", {"id", "keys"}, [this](AmfObject& o, const Timeline& t) {
            o.set("id", t.id);
            o.set("keys", list(t.keys, "TimelineKey", &Writer::timelineKey));
        });
    }

    AmfValue timelineKey(const std::shared_ptr<TimelineKey>& key) {
        return record(key, "TimelineKey", {"id", "time", "spin", "child", "curve", "c1", "c2", "c3", "c4"},
                      [this](AmfObject& o, const TimelineKey& k) {
                          o.set("id", k.id);
                          o.set("time", k.time);
                          o.set("spin", k.spin);
                          o.set("child", child(k.child));
                          o.set("curve", k.curve);
                          o.set("c1", k.c1);
                          o.set("c2", k.c2);
                          o.set("c3", k.c3);
                          o.set("c4", k.c4);
                      });
    }

    AmfValue child(const std::shared_ptr<Child>& child) {
        return record(
            child, "Child",
            {"piece", "x", "y", "pivotX", "pivotY", "pixelPivotX", "pixelPivotY", "scaleX", "scaleY", "angle", "alpha"},
            [this](AmfObject& o, const Child& c) {
                // Goes through piece(), so that a picture shown by a hundred keys is still one
                // record.
                o.set("piece", piece(c.piece));
                o.set("x", c.x);
                o.set("y", c.y);
                o.set("pivotX", c.pivotX);
                o.set("pivotY", c.pivotY);
                o.set("pixelPivotX", c.pixelPivotX);
                o.set("pixelPivotY", c.pixelPivotY);
                o.set("scaleX", c.scaleX);
                o.set("scaleY", c.scaleY);
                o.set("angle", c.angle);
                o.set("alpha", c.alpha);
            });
    }

    // What has been built so far, by the address of the model's record or `refs` list. Addresses
    // identify records only while these live, so the sets must stay alive and unchanged until the
    // writer is done.
    std::unordered_map<const void*, AmfValue> _written;
};

}  // namespace

AmfValue cacheValue(const SetsByName& standard, const SetsByName& high) {
    // Each definition is written on its own, so that the two share no record and a reader of one can step over
    // the other.
    auto root = AmfObject::anonymous();
    root->set(STANDARD, Writer().sets(standard));
    root->set(HIGH, Writer().sets(high));
    return root;
}

std::vector<std::uint8_t> encodeCache(const SetsByName& standard, const SetsByName& high) {
    return engine::zlibCompress(engine::AmfWriter::encode(cacheValue(standard, high)));
}

SetsByName decodeCache(std::span<const std::uint8_t> bytes, bool highDefinition, const std::string& fileName) {
    std::vector<std::uint8_t> inflated;
    try {
        // The limit, 256 * 2^20 = 268435456 bytes, bounds the memory one file can claim.
        inflated = engine::zlibUncompress(bytes, MAX_CACHE_SIZE);
    } catch (const engine::ZlibError& error) {
        throw engine::FileError(fileName, error.what());
    }
    // Stays outside the try block, as readCacheSets() already reports its own errors as a
    // FileError with the file's name.
    return readCacheSets(inflated, highDefinition, fileName);
}

}  // namespace spriter
