/*
 * Reads one definition's sets from inflated AMF3 bytes straight into model records, without
 * building a value tree in between. Reader makes a single forward pass: a method per record type
 * calls record(), which hands each member by name to the matching member method, and that reads a
 * scalar, a list, a map or another record. Later values may point back to earlier ones by number,
 * so each object, list and block passed, even one that is stepped over, must be entered in
 * `_objects` in stream order. Damage ends in a FileError naming the file.
 */
#include "spriter/CacheReader.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/io/AmfFormat.h"
#include "engine/io/AmfInput.h"
#include "engine/io/AmfReader.h"

namespace spriter {

namespace {

// Both names must match the ones that cacheValue() stores the definitions under.
constexpr const char* STANDARD = "sd";
constexpr const char* HIGH = "hd";
constexpr std::size_t INT_SIZE = 4;     // bytes of one element of a vector of int or uint
constexpr std::size_t DOUBLE_SIZE = 8;  // bytes of one element of a vector of double

using namespace engine::amf;
using engine::AmfInput;

template <class T>
using List = std::vector<std::shared_ptr<T>>;
template <class T>
using Map = std::map<std::string, std::shared_ptr<T>>;

/// One address for each type that an entry of the object table can hold.
template <class T>
const void* typeOf() {
    // Each instantiation has its own static and so its own address, which serves as a type tag to
    // compare. Its value is never read.
    static const char tag = 0;
    return &tag;
}

/// What the stream's object table holds at one index: a record, a record's list or map, or, with no type, a
/// value that was stepped over.
struct Entry {
    const void* type = nullptr;
    // Points to the record or container that `type` stands for. The pointer has lost its type, so
    // compare `type` before casting it back.
    std::shared_ptr<void> held;
};

/// A list or map lives inside the record that holds it, which the table keeps for as long as the entry.
template <class T>
std::shared_ptr<void> inside(T& field) {
    // An aliasing shared_ptr with no owner: get() gives the field's address, but nothing is kept
    // alive by it. This holds because the enclosing record is entered in `_objects` before its
    // members are read and sits on the heap, so the field does not move when the table grows.
    return {std::shared_ptr<void>(), &field};
}

/// The records' class aliases, as the writer gives them.
template <class T>
constexpr const char* ALIAS = nullptr;
// record() compares these with the class name in the stream, so renaming one here or in the Writer
// alone makes such records unreadable.
template <>
constexpr const char* ALIAS<AnimationSet> = "AnimationSet";
template <>
constexpr const char* ALIAS<Piece> = "Piece";
template <>
constexpr const char* ALIAS<Animation> = "Animation";
template <>
constexpr const char* ALIAS<Mainline> = "Mainline";
template <>
constexpr const char* ALIAS<MainlineKey> = "MainlineKey";
template <>
constexpr const char* ALIAS<ChildReference> = "ChildReference";
template <>
constexpr const char* ALIAS<Timeline> = "Timeline";
template <>
constexpr const char* ALIAS<TimelineKey> = "TimelineKey";
template <>
constexpr const char* ALIAS<Child> = "Child";

class Reader {
public:
    Reader(std::span<const std::uint8_t> data, const std::string& fileName) : _in(data), _fileName(fileName) {}

    SetsByName sets(bool highDefinition) {
        const char* wanted = highDefinition ? HIGH : STANDARD;
        const std::string missing = std::string("not a clip cache: it has no \"") + wanted + "\" sets";
        if (_in.atEnd() || _in.byte() != OBJECT) {
            fail(missing);
        }
        const std::uint32_t header = _in.u29();
        // The root must be an object given in full, since nothing comes before it that a reference
        // could name.
        if ((header & INLINE_FLAG) == 0) {
            fail(missing);
        }
        std::shared_ptr<const AmfInput::Traits> traits = _in.traits(header);
        // The root takes index 0. It has no type, so a reference to it is refused wherever a
        // record, list or map is expected.
        _objects.push_back({});
        SetsByName found;
        bool read = false;
        const auto member = [&](const std::string& name) {
            if (name == wanted) {
                found = setsOf(1);
                read = true;
            } else {
                // An unwanted definition is walked through, not jumped over, because indices count
                // its objects too: if it fills entries 1 to 500, the first object of the wanted
                // one is entry 501.
                skip(1);
            }
        };
        // The definitions share no record, so reading ends with the wanted one.
        for (std::size_t i = 0; i < traits->sealedNames.size() && !read; ++i) {
            member(traits->sealedNames[i]);
        }
        if (traits->dynamic) {
            for (std::string key; !read && !(key = _in.string()).empty();) {
                member(key);
            }
        }
        if (!read) {
            fail(missing);
        }
        return found;
    }

private:
    template <class T>
    using Item = std::shared_ptr<T> (Reader::*)(int depth);

    [[noreturn]] void fail(const std::string& what) const { throw engine::FileError(_fileName, what); }

    // Keeps the recursion, and with it the call stack, bounded whatever the nesting of the input.
    // A depth equal to the limit still passes.
    void deeper(int depth) const {
        if (depth > engine::AmfReader::MAX_DEPTH) {
            _in.fail(fmt::format("nested deeper than {}", engine::AmfReader::MAX_DEPTH));
        }
    }

    // The low bit of a header is the inline flag and the rest is an index: header 6 means entry 3,
    // which exists only once four objects are defined. The result points into `_objects`, so it
    // must be used before anything more is entered there.
    const Entry& earlier(std::uint32_t header) const {
        const std::size_t index = header >> 1;
        if (index >= _objects.size()) {
            _in.fail(fmt::format("object reference {} of {} defined", index, _objects.size()));
        }
        return _objects[index];
    }

    // Scalars: a member of another type reads as that type's nothing, and is stepped over.

    std::string text(int depth) {
        const std::uint8_t marker = _in.byte();
        if (marker == STRING) {
            return _in.string();
        }
        // Null comes back as an empty string, which is how the writer's null for an empty
        // `parentFolder` returns.
        skip(marker, depth);
        return {};
    }

    // Takes both AMF number forms. A member of another type gives NaN, while a member that is
    // absent altogether keeps the default of its struct.
    double number(int depth) {
        const std::uint8_t marker = _in.byte();
        if (marker == INTEGER) {
            return static_cast<double>(_in.integer());
        }
        if (marker == DOUBLE) {
            return _in.float64();
        }
        skip(marker, depth);
        return engine::NaN;
    }

    // AMF3 integers have 29 bits, so a larger int arrives as a double and both forms must be
    // taken. Another type gives 0.
    int integer(int depth) {
        const std::uint8_t marker = _in.byte();
        if (marker == INTEGER) {
            return static_cast<int>(_in.integer());
        }
        if (marker == DOUBLE) {
            return static_cast<int>(engine::toInt(_in.float64()));
        }
        skip(marker, depth);
        return 0;
    }

    bool boolean(int depth) {
        const std::uint8_t marker = _in.byte();
        // True is all marker and has no bytes after it. Any other value, false included, goes
        // through skip(), so that its bytes are consumed.
        if (marker != TRUE_VALUE) {
            skip(marker, depth);
        }
        return marker == TRUE_VALUE;
    }

    // Records, lists and maps.

    /// A record of class T, or null for nothing. `member` reads one member into it by name.
    template <class T, class Member>
    std::shared_ptr<T> record(int depth, Member member) {
        deeper(depth);
        const std::uint8_t marker = _in.byte();
        if (marker == UNDEFINED || marker == NULL_VALUE) {
            return nullptr;
        }
        if (marker != OBJECT) {
            fail(std::string("expected a record of class ") + ALIAS<T>);
        }
        const std::uint32_t header = _in.u29();
        if ((header & INLINE_FLAG) == 0) {
            const Entry& read = earlier(header);
            // The tag is checked before the cast, since the entry may be a list, a map or a
            // skipped value, and static_pointer_cast would not notice.
            if (read.type != typeOf<T>()) {
                fail(std::string("expected a record of class ") + ALIAS<T> + ", found another value");
            }
            return std::static_pointer_cast<T>(read.held);
        }
        std::shared_ptr<const AmfInput::Traits> traits = _in.traits(header);
        if (traits->className != ALIAS<T>) {
            fail(std::string("expected a record of class ") + ALIAS<T> + ", found \"" + traits->className + "\"");
        }
        auto held = std::make_shared<T>();
        begin(*held);
        // Entered before the members are read, because AMF numbers an object ahead of what it
        // contains. Entered later, references to it and to its contents would point to wrong
        // entries.
        _objects.push_back({typeOf<T>(), held});
        // Sealed members come as bare values in the order of the traits' names; dynamic ones
        // follow as pairs of name and value, closed by an empty name.
        for (const std::string& name : traits->sealedNames) {
            (this->*member)(*held, name, depth + 1);
        }
        if (traits->dynamic) {
            for (std::string key = _in.string(); !key.empty(); key = _in.string()) {
                (this->*member)(*held, key, depth + 1);
            }
        }
        return held;
    }

    /// What a record's members take when they are absent.
    template <class T>
    static void begin(T&) {}
    // Chosen over the empty template for an Animation. A file without `looping` reads as not
    // looping, unlike the struct's default, and the null mainline lets animation() notice that
    // none was given.
    static void begin(Animation& a) {
        a.looping = false;
        a.mainline = nullptr;
    }

    /// Reads a vector or array of records into `into`, entered in the table as `self`. For one read before,
    /// returns its entry and leaves `into` alone; anything else is an empty list.
    template <class T>
    const Entry* list(List<T>& into, std::shared_ptr<void> self, Item<T> item, int depth) {
        deeper(depth);
        const std::uint8_t marker = _in.byte();
        if (marker != VECTOR_OBJECT && marker != ARRAY) {
            skip(marker, depth);
            into.clear();
            return nullptr;
        }
        const std::uint32_t header = _in.u29();
        if ((header & INLINE_FLAG) == 0) {
            const Entry& read = earlier(header);
            if (read.type != typeOf<List<T>>()) {
                fail(std::string("expected a list of records of class ") + ALIAS<T> + ", found another value");
            }
            return &read;
        }
        const std::size_t count = _in.count(header, 1);
        // Cleared only after the reference case, where `into` may be the very list referred to.
        // Clearing also makes a member that is given twice replace its list instead of adding to
        // it.
        into.clear();
        if (marker == VECTOR_OBJECT) {
            _in.byte();  // fixed or not
            _objects.push_back({typeOf<List<T>>(), std::move(self)});
            _in.string();  // the element type
        } else {
            _objects.push_back({typeOf<List<T>>(), std::move(self)});
            // In an array the named members stand before the elements. They have no place in a
            // list, but the objects in them still need their entries.
            for (std::string key = _in.string(); !key.empty(); key = _in.string()) {
                skip(depth + 1);
            }
        }
        into.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            into.push_back((this->*item)(depth + 1));
        }
        return nullptr;
    }

    template <class T>
    void listInto(List<T>& into, Item<T> item, int depth) {
        if (const Entry* read = list(into, inside(into), item, depth)) {
            // Copies the pointers, so two such lists hold the same records but can change
            // separately; only `refs` is shared as a list.
            into = *static_cast<const List<T>*>(read->held.get());
        }
    }

    /// The members of an object, any class, as records by name; anything else is an empty map.
    template <class T>
    void mapInto(Map<T>& into, Item<T> item, int depth) {
        deeper(depth);
        const std::uint8_t marker = _in.byte();
        into.clear();
        if (marker == OBJECT) {
            members(into, inside(into), item, depth);
        } else {
            skip(marker, depth);
        }
    }

    /// The members of an object whose marker has been read, entered in the table as `self` (null for a map that
    /// no record holds).
    template <class T>
    void members(Map<T>& into, std::shared_ptr<void> self, Item<T> item, int depth) {
        const std::uint32_t header = _in.u29();
        if ((header & INLINE_FLAG) == 0) {
            const Entry& read = earlier(header);
            if (read.type != typeOf<Map<T>>()) {
                fail(std::string("expected records of class ") + ALIAS<T> + " by name, found another value");
            }
            into = *static_cast<const Map<T>*>(read.held.get());
            return;
        }
        std::shared_ptr<const AmfInput::Traits> traits = _in.traits(header);
        // The braces are evaluated from left to right, so `self` is tested before it is moved
        // from. A map without a holder gets no type: its address would not last, and a later
        // reference to it fails instead of reading it.
        _objects.push_back({self ? typeOf<Map<T>>() : nullptr, std::move(self)});
        for (const std::string& name : traits->sealedNames) {
            into[name] = (this->*item)(depth + 1);
        }
        if (traits->dynamic) {
            for (std::string key = _in.string(); !key.empty(); key = _in.string()) {
                into[key] = (this->*item)(depth + 1);
            }
        }
    }

    // The model.

    SetsByName setsOf(int depth) {
        deeper(depth);
        if (_in.byte() != OBJECT) {
            fail("the sets are not an object");
        }
        SetsByName sets;
        // No `self`, because `sets` is a local that leaves this method and no record holds it.
        members(sets, nullptr, &Reader::set, depth);
        for (const auto& [name, set] : sets) {
            if (!set) {
                fail("the set \"" + name + "\" is empty");
            }
        }
        return sets;
    }

    std::shared_ptr<AnimationSet> set(int depth) { return record<AnimationSet>(depth, &Reader::setMember); }

    // As in the other member methods, members may come in any order, and an absent one keeps what
    // the record began with. Each branch, the last one included, must consume exactly one value,
    // or the next member would be read from the wrong place.
    void setMember(AnimationSet& s, const std::string& name, int depth) {
        if (name == "prefix") {
            s.prefix = text(depth);
        } else if (name == "animationList") {
            listInto(s.animationList, &Reader::animation, depth);
        } else if (name == "pieces") {
            listInto(s.pieces, &Reader::piece, depth);
        } else if (name == "name") {
            s.name = text(depth);
        } else if (name == "piecesByFolderId") {
            mapInto(s.piecesByFolderId, &Reader::piece, depth);
        } else if (name == "parentFolder") {
            s.parentFolder = text(depth);
        } else if (name == "scale") {
            s.scale = number(depth);
        } else if (name == "animationsByName") {
            mapInto(s.animationsByName, &Reader::animation, depth);
        } else {
            skip(depth);
        }
    }

    std::shared_ptr<Piece> piece(int depth) { return record<Piece>(depth, &Reader::pieceMember); }

    void pieceMember(Piece& p, const std::string& name, int depth) {
        if (name == "id") {
            p.id = text(depth);
        } else if (name == "folder") {
            p.folder = text(depth);
        } else if (name == "name") {
            p.name = text(depth);
        } else if (name == "width") {
            p.width = integer(depth);
        } else if (name == "height") {
            p.height = integer(depth);
        } else {
            skip(depth);
        }
    }

    // The checks also run for a reference to an animation read before, so neither `animationList`
    // nor `animationsByName` ends up with a null or with an animation that has no mainline.
    std::shared_ptr<Animation> animation(int depth) {
        auto animation = record<Animation>(depth, &Reader::animationMember);
        if (!animation) {
            fail("an animation is missing");
        }
        if (!animation->mainline) {
            fail("the animation \"" + animation->name + "\" has no mainline");
        }
        return animation;
    }

    void animationMember(Animation& a, const std::string& name, int depth) {
        if (name == "name") {
            a.name = text(depth);
        } else if (name == "id") {
            a.id = integer(depth);
        } else if (name == "length") {
            a.length = integer(depth);
        } else if (name == "position") {
            a.position = integer(depth);
        } else if (name == "looping") {
            a.looping = boolean(depth);
        } else if (name == "timelineList") {
            listInto(a.timelineList, &Reader::timeline, depth);
        } else if (name == "mainline") {
            a.mainline = record<Mainline>(depth, &Reader::mainlineMember);
        } else {
            skip(depth);
        }
    }

    void mainlineMember(Mainline& l, const std::string& name, int depth) {
        if (name == "keys") {
            listInto(l.keys, &Reader::mainlineKey, depth);
        } else {
            skip(depth);
        }
    }

    std::shared_ptr<MainlineKey> mainlineKey(int depth) {
        auto key = record<MainlineKey>(depth, &Reader::mainlineKeyMember);
        if (!key) {
            fail("a mainline key is missing");
        }
        // `refs` is not null here: the struct starts with an empty list and mainlineKeyMember()
        // puts only real lists in its place.
        for (const auto& ref : *key->refs) {
            if (!ref) {
                fail("a reference of mainline key " + std::to_string(key->id) + " is missing");
            }
        }
        return key;
    }

    void mainlineKeyMember(MainlineKey& k, const std::string& name, int depth) {
        if (name == "id") {
            k.id = integer(depth);
        } else if (name == "time") {
            k.time = integer(depth);
        } else if (name == "refs") {
            // The key that closes a loop shares the first key's list.
            auto refs = std::make_shared<References>();
            // The new list is both the target and the table's entry, which here owns it. If the
            // first key's list is entry 40 and the closing key refers to 40, the cast below gives
            // the closing key the same list and not a copy. The cast keeps ownership because lists
            // of this type are read nowhere else, so no entry of it comes from inside().
            const Entry* read = list(*refs, refs, &Reader::childReference, depth);
            k.refs = read ? std::static_pointer_cast<References>(read->held) : refs;
        } else {
            skip(depth);
        }
    }

    std::shared_ptr<ChildReference> childReference(int depth) {
        return record<ChildReference>(depth, &Reader::referenceMember);
    }

    void referenceMember(ChildReference& r, const std::string& name, int depth) {
        if (name == "id") {
            r.id = integer(depth);
        } else if (name == "timeline") {
            r.timeline = integer(depth);
        } else if (name == "key") {
            r.key = integer(depth);
        } else if (name == "zIndex") {
            r.zIndex = integer(depth);
        } else {
            skip(depth);
        }
    }

    std::shared_ptr<Timeline> timeline(int depth) {
        auto timeline = record<Timeline>(depth, &Reader::timelineMember);
        if (!timeline) {
            fail("a timeline is missing");
        }
        return timeline;
    }

    void timelineMember(Timeline& t, const std::string& name, int depth) {
        if (name == "id") {
            t.id = text(depth);
        } else if (name == "keys") {
            listInto(t.keys, &Reader::timelineKey, depth);
        } else {
            skip(depth);
        }
    }

    std::shared_ptr<TimelineKey> timelineKey(int depth) {
        auto key = record<TimelineKey>(depth, &Reader::timelineKeyMember);
        // Playback relies on every kept key showing a piece.
        if (!key || !key->child || !key->child->piece) {
            fail("a timeline key has no piece to show");
        }
        return key;
    }

    void timelineKeyMember(TimelineKey& k, const std::string& name, int depth) {
        if (name == "id") {
            k.id = integer(depth);
        } else if (name == "time") {
            k.time = integer(depth);
        } else if (name == "spin") {
            k.spin = integer(depth);
        } else if (name == "curve") {
            k.curve = integer(depth);
        } else if (name == "c1") {
            k.c1 = number(depth);
        } else if (name == "c2") {
            k.c2 = number(depth);
        } else if (name == "c3") {
            k.c3 = number(depth);
        } else if (name == "c4") {
            k.c4 = number(depth);
        } else if (name == "child") {
            k.child = record<Child>(depth, &Reader::childMember);
        } else {
            skip(depth);
        }
    }

    // The struct's defaults matter for absent members: a pose without `scaleX`, `alpha` or
    // `pivotY` gets 1 for each, and not 0.
    void childMember(Child& c, const std::string& name, int depth) {
        if (name == "piece") {
            c.piece = piece(depth);
        } else if (name == "x") {
            c.x = number(depth);
        } else if (name == "y") {
            c.y = number(depth);
        } else if (name == "pivotX") {
            c.pivotX = number(depth);
        } else if (name == "pivotY") {
            c.pivotY = number(depth);
        } else if (name == "pixelPivotX") {
            c.pixelPivotX = integer(depth);
        } else if (name == "pixelPivotY") {
            c.pixelPivotY = integer(depth);
        } else if (name == "scaleX") {
            c.scaleX = number(depth);
        } else if (name == "scaleY") {
            c.scaleY = number(depth);
        } else if (name == "angle") {
            c.angle = number(depth);
        } else if (name == "alpha") {
            c.alpha = number(depth);
        } else {
            skip(depth);
        }
    }

    // Stepping over a value that the model does not hold, still entering what it holds in the tables.

    void skip(int depth) { skip(_in.byte(), depth); }

    // Consumes exactly the bytes of one value whose marker is already read. The first four markers
    // are the whole value and have nothing after them.
    void skip(std::uint8_t marker, int depth) {
        deeper(depth);
        switch (marker) {
            case UNDEFINED:
            case NULL_VALUE:
            case FALSE_VALUE:
            case TRUE_VALUE:
                return;
            case INTEGER:
                _in.u29();
                return;
            case DOUBLE:
                _in.float64();
                return;
            case STRING:
                _in.string();
                return;
            case ARRAY:
            case OBJECT:
            case VECTOR_OBJECT:
            case DICTIONARY:
                skipContainer(marker, depth);
                return;
            case XML_DOCUMENT:
            case XML:
            case BYTE_ARRAY:
            case DATE:
            case VECTOR_INT:
            case VECTOR_UINT:
            case VECTOR_DOUBLE:
                skipBlock(marker);
                return;
            default:
                // The length of an unknown value cannot be told, so nothing after it could be
                // read.
                _in.fail(fmt::format("unknown type marker 0x{:02X}", marker));
        }
    }

    /// A value of bytes alone: text, a date, bytes or a vector of numbers.
    void skipBlock(std::uint8_t marker) {
        const std::uint32_t header = _in.u29();
        if ((header & INLINE_FLAG) == 0) {
            // Only the range check is wanted; the entry itself has no use here.
            earlier(header);
            return;
        }
        switch (marker) {
            case DATE:
                _in.float64();
                break;
            case VECTOR_INT:
            case VECTOR_UINT:
                // The byte tells whether the length is fixed. Three ints then take 3 * 4 = 12
                // bytes.
                _in.byte();
                _in.take(_in.count(header, INT_SIZE) * INT_SIZE);
                break;
            case VECTOR_DOUBLE:
                _in.byte();
                _in.take(_in.count(header, DOUBLE_SIZE) * DOUBLE_SIZE);
                break;
            default:
                // For text and byte arrays the upper bits are the length in bytes: header 11 means
                // 5 bytes.
                _in.take(header >> 1);
        }
        _objects.push_back({});
    }

    void skipContainer(std::uint8_t marker, int depth) {
        const std::uint32_t header = _in.u29();
        if ((header & INLINE_FLAG) == 0) {
            earlier(header);
            return;
        }
        // `values` counts the unnamed values to pass and `named` tells whether a run of named ones
        // goes with them; the marker settles both and their order.
        std::size_t values = 0;
        bool named = false;
        if (marker == OBJECT) {
            std::shared_ptr<const AmfInput::Traits> traits = _in.traits(header);
            values = traits->sealedNames.size();
            named = traits->dynamic;
        } else if (marker == ARRAY) {
            values = _in.count(header, 1);
            named = true;
        } else if (marker == VECTOR_OBJECT) {
            values = _in.count(header, 1);
            _in.byte();
        } else {
            // A dictionary entry is a key and a value, both full AMF values: 3 entries make 6
            // values of at least one byte each. The byte after the count tells whether keys are
            // weak.
            values = 2 * _in.count(header, 2);
            _in.byte();
        }
        // Entered before the contents, as in record(), so that objects nested in a skipped value
        // get the indices after it.
        _objects.push_back({});
        if (marker == VECTOR_OBJECT) {
            _in.string();
        }
        // An array's named members come before its dense ones; an object's after its sealed ones.
        if (named && marker == ARRAY) {
            skipNamed(depth);
        }
        for (std::size_t i = 0; i < values; ++i) {
            skip(depth + 1);
        }
        if (named && marker == OBJECT) {
            skipNamed(depth);
        }
    }

    void skipNamed(int depth) {
        for (std::string key = _in.string(); !key.empty(); key = _in.string()) {
            skip(depth + 1);
        }
    }

    AmfInput _in;
    // Held by reference, so the caller's string must outlive the Reader.
    const std::string& _fileName;
    // An entry's position is its AMF object index, so entries are only added at the end, never
    // removed or reordered.
    std::vector<Entry> _objects;
};

}  // namespace

SetsByName readCacheSets(std::span<const std::uint8_t> value, bool highDefinition, const std::string& fileName) {
    try {
        return Reader(value, fileName).sets(highDefinition);
    } catch (const engine::AmfError& error) {
        throw engine::FileError(fileName, error.what());
    }
}

}  // namespace spriter
