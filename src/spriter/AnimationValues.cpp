#include "spriter/AnimationValues.h"

#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/Zlib.h"

namespace spriter {

namespace {

constexpr std::size_t MAX_CACHE_SIZE = 256u << 20;  // bytes once inflated: far beyond every set of the game
constexpr const char* STANDARD = "sd";
constexpr const char* HIGH = "hd";

using engine::AmfObject;
using engine::AmfValue;
using engine::AmfVector;

AmfValue text(const std::string& value) {
    return value.empty() ? AmfValue(nullptr) : AmfValue(value);
}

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
        if (!held) {
            return nullptr;
        }
        if (auto found = _written.find(held.get()); found != _written.end()) {
            return found->second;
        }
        auto object = AmfObject::typed(alias, names);
        _written.emplace(held.get(), object);
        fill(*object, *held);
        return object;
    }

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

    std::unordered_map<const void*, AmfValue> _written;
};

class Reader {
public:
    explicit Reader(const std::string& fileName) : _fileName(fileName) {}

    SetsByName sets(const AmfValue& value) {
        auto object = value.object();
        if (!object) {
            fail("the sets are not an object");
        }
        SetsByName sets;
        for (const engine::AmfMembers* members : {&object->sealed, &object->dynamicMembers}) {
            for (const auto& [name, item] : *members) {
                sets[name] = set(item);
                if (!sets[name]) {
                    fail("the set \"" + name + "\" is empty");
                }
            }
        }
        return sets;
    }

private:
    [[noreturn]] void fail(const std::string& what) const { throw engine::FileError(_fileName, what); }

    int integer(const AmfObject& o, const char* name) const { return static_cast<int>(o.get(name).integer()); }
    double real(const AmfObject& o, const char* name, double absent) const {
        return o.has(name) ? o.get(name).number() : absent;
    }

    template <class T, class Fill>
    std::shared_ptr<T> record(const AmfValue& value, const char* alias, Fill fill) {
        if (value.isNothing()) {
            return nullptr;
        }
        auto object = value.object();
        if (!object || object->className != alias) {
            fail(std::string("expected a record of class ") + alias +
                 (object ? ", found \"" + object->className + "\"" : std::string()));
        }
        if (auto found = _read.find(object.get()); found != _read.end()) {
            return std::static_pointer_cast<T>(found->second);
        }
        auto held = std::make_shared<T>();
        _read.emplace(object.get(), held);
        fill(*object, *held);
        return held;
    }

    template <class T, class Each>
    std::vector<std::shared_ptr<T>> list(const AmfValue& value, Each each) {
        std::vector<std::shared_ptr<T>> items;
        if (auto vector = value.vector()) {
            for (const AmfValue& item : vector->objects) {
                items.push_back((this->*each)(item));
            }
        } else if (auto array = value.array()) {
            for (const AmfValue& item : array->dense) {
                items.push_back((this->*each)(item));
            }
        }
        return items;
    }

    template <class T, class Each>
    std::map<std::string, std::shared_ptr<T>> map(const AmfValue& value, Each each) {
        std::map<std::string, std::shared_ptr<T>> items;
        if (auto object = value.object()) {
            for (const engine::AmfMembers* members : {&object->sealed, &object->dynamicMembers}) {
                for (const auto& [name, item] : *members) {
                    items[name] = (this->*each)(item);
                }
            }
        }
        return items;
    }

    std::shared_ptr<AnimationSet> set(const AmfValue& value) {
        return record<AnimationSet>(value, "AnimationSet", [this](const AmfObject& o, AnimationSet& s) {
            s.prefix = o.get("prefix").string();
            s.animationList = list<Animation>(o.get("animationList"), &Reader::animation);
            s.pieces = list<Piece>(o.get("pieces"), &Reader::piece);
            s.name = o.get("name").string();
            s.piecesByFolderId = map<Piece>(o.get("piecesByFolderId"), &Reader::piece);
            s.parentFolder = o.get("parentFolder").string();
            s.scale = real(o, "scale", 1);
            s.animationsByName = map<Animation>(o.get("animationsByName"), &Reader::animation);
        });
    }

    std::shared_ptr<Piece> piece(const AmfValue& value) {
        return record<Piece>(value, "Piece", [this](const AmfObject& o, Piece& p) {
            p.id = o.get("id").string();
            p.folder = o.get("folder").string();
            p.name = o.get("name").string();
            p.width = integer(o, "width");
            p.height = integer(o, "height");
        });
    }

    std::shared_ptr<Animation> animation(const AmfValue& value) {
        auto animation = record<Animation>(value, "Animation", [this](const AmfObject& o, Animation& a) {
            a.name = o.get("name").string();
            a.id = integer(o, "id");
            a.length = integer(o, "length");
            a.position = integer(o, "position");
            a.looping = o.get("looping").boolean();
            a.timelineList = list<Timeline>(o.get("timelineList"), &Reader::timeline);
            a.mainline = record<Mainline>(o.get("mainline"), "Mainline", [this](const AmfObject& m, Mainline& l) {
                l.keys = list<MainlineKey>(m.get("keys"), &Reader::mainlineKey);
            });
        });
        if (!animation) {
            fail("an animation is missing");
        }
        if (!animation->mainline) {
            fail("the animation \"" + animation->name + "\" has no mainline");
        }
        return animation;
    }

    std::shared_ptr<MainlineKey> mainlineKey(const AmfValue& value) {
        auto key = record<MainlineKey>(value, "MainlineKey", [this](const AmfObject& o, MainlineKey& k) {
            k.id = integer(o, "id");
            k.time = integer(o, "time");
            const AmfValue& refs = o.get("refs");
            auto vector = refs.vector();
            if (!vector) {
                k.refs = std::make_shared<References>(list<ChildReference>(refs, &Reader::reference));
            } else if (auto found = _refs.find(vector.get()); found != _refs.end()) {
                k.refs = found->second;
            } else {
                k.refs = std::make_shared<References>(list<ChildReference>(refs, &Reader::reference));
                _refs.emplace(vector.get(), k.refs);
            }
        });
        if (!key) {
            fail("a mainline key is missing");
        }
        for (const auto& ref : *key->refs) {
            if (!ref) {
                fail("a reference of mainline key " + std::to_string(key->id) + " is missing");
            }
        }
        return key;
    }

    std::shared_ptr<ChildReference> reference(const AmfValue& value) {
        return record<ChildReference>(value, "ChildReference", [this](const AmfObject& o, ChildReference& r) {
            r.id = integer(o, "id");
            r.timeline = integer(o, "timeline");
            r.key = integer(o, "key");
            r.zIndex = integer(o, "zIndex");
        });
    }

    std::shared_ptr<Timeline> timeline(const AmfValue& value) {
        auto timeline = record<Timeline>(value, "Timeline", [this](const AmfObject& o, Timeline& t) {
            t.id = o.get("id").string();
            t.keys = list<TimelineKey>(o.get("keys"), &Reader::timelineKey);
        });
        if (!timeline) {
            fail("a timeline is missing");
        }
        return timeline;
    }

    std::shared_ptr<TimelineKey> timelineKey(const AmfValue& value) {
        auto key = record<TimelineKey>(value, "TimelineKey", [this](const AmfObject& o, TimelineKey& k) {
            k.id = integer(o, "id");
            k.time = integer(o, "time");
            k.spin = integer(o, "spin");
            k.curve = integer(o, "curve");
            k.c1 = real(o, "c1", 0);
            k.c2 = real(o, "c2", 0);
            k.c3 = real(o, "c3", 0);
            k.c4 = real(o, "c4", 0);
            k.child = child(o.get("child"));
        });
        // Playback relies on every kept key showing a piece.
        if (!key || !key->child || !key->child->piece) {
            fail("a timeline key has no piece to show");
        }
        return key;
    }

    std::shared_ptr<Child> child(const AmfValue& value) {
        return record<Child>(value, "Child", [this](const AmfObject& o, Child& c) {
            c.piece = piece(o.get("piece"));
            c.x = real(o, "x", 0);
            c.y = real(o, "y", 0);
            c.pivotX = real(o, "pivotX", 0);
            c.pivotY = real(o, "pivotY", 1);
            c.pixelPivotX = integer(o, "pixelPivotX");
            c.pixelPivotY = integer(o, "pixelPivotY");
            c.scaleX = real(o, "scaleX", 1);
            c.scaleY = real(o, "scaleY", 1);
            c.angle = real(o, "angle", 0);
            c.alpha = real(o, "alpha", 1);
        });
    }

    const std::string& _fileName;
    std::unordered_map<const void*, std::shared_ptr<void>> _read;
    std::unordered_map<const void*, std::shared_ptr<References>> _refs;
};

}  // namespace

AmfValue cacheValue(const SetsByName& standard, const SetsByName& high) {
    Writer writer;
    auto root = AmfObject::anonymous();
    root->set(STANDARD, writer.sets(standard));
    root->set(HIGH, writer.sets(high));
    return root;
}

SetsByName setsFromCacheValue(const AmfValue& value, bool highDefinition, const std::string& fileName) {
    auto root = value.object();
    const char* member = highDefinition ? HIGH : STANDARD;
    if (!root || !root->has(member)) {
        throw engine::FileError(fileName, std::string("not a clip cache: it has no \"") + member + "\" sets");
    }
    return Reader(fileName).sets(root->get(member));
}

std::vector<std::uint8_t> encodeCache(const SetsByName& standard, const SetsByName& high) {
    return engine::zlibCompress(engine::AmfWriter::encode(cacheValue(standard, high)));
}

SetsByName decodeCache(std::span<const std::uint8_t> bytes, bool highDefinition, const std::string& fileName) {
    std::vector<std::uint8_t> inflated;
    try {
        inflated = engine::zlibUncompress(bytes, MAX_CACHE_SIZE);
    } catch (const engine::ZlibError& error) {
        throw engine::FileError(fileName, error.what());
    }
    const engine::AmfValue value = engine::AmfReader::decode(inflated, fileName);
    const engine::AmfReleaseAtExit releaseAfter(value);
    return setsFromCacheValue(value, highDefinition, fileName);
}

}  // namespace spriter
