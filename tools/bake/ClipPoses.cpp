/*
 * Turns a clip's SVG text and the statements of its poses.txt into one Clip. readClip reads the
 * pieces first, because the statement parser checks piece and swap names against them, then the
 * statements, and last checks the finished whole. The parser goes line by line and remembers its
 * context, so a piece line changes the pose or key opened last. An animation stays open until the
 * next pose, anim or end of input, and is then completed and stored. Shared motion files pass
 * through a second parser, and their animations enter the clip as copies.
 */
#include "bake/ClipPoses.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Xml.h"

namespace bake {

namespace {

namespace fs = std::filesystem;

constexpr double HALF_TURN = 180;  // degrees: a turn between two keys stays under it
// Stands for a piece that a key does not list. ClipKey::at returns a reference to it, so it has to
// live as long as the program.
const PieceValues REST;
// Accepted as a piece name in poses files even though the pieces file need not define it.
const std::string ROOT = "root";

/// The named curves of the poses files.
const std::map<std::string, Ease> EASES = {
    {"linear", {Ease::Kind::Linear}},
    {"step", {Ease::Kind::Step}},
    {"in", {Ease::Kind::Bezier, 0.55, 0, 1, 0.45}},
    {"out", {Ease::Kind::Bezier, 0, 0.55, 0.45, 1}},
    {"inout", {Ease::Kind::Bezier, 0.45, 0, 0.55, 1}},
    {"in3", {Ease::Kind::Bezier, 0.32, 0, 0.67, 0}},
    {"out3", {Ease::Kind::Bezier, 0.33, 1, 0.68, 1}},
    {"inout3", {Ease::Kind::Bezier, 0.65, 0, 0.35, 1}},
    {"snap", {Ease::Kind::Bezier, 0.2, 0.9, 0.3, 1}},
    {"back", {Ease::Kind::Bezier, 0.3, 1.5, 0.6, 1}},
};

// One statement split at white space, with the place it came from. The file is kept per line
// because the statements of a base and its variant end up in one list.
struct Line {
    std::string file;
    int number = 0;
    std::vector<std::string> words;
};

// Declared noreturn so that callers can go on as if the tested condition held, with no return
// value after the call.
[[noreturn]] void fail(const Line& line, const std::string& what) {
    throw engine::FileError(line.file, fmt::format("line {}: {}", line.number, what));
}

// Comment-only and blank lines are counted but not returned. Each returned line therefore has at
// least one word, and callers read words[0] without a test.
std::vector<Line> linesOf(const fs::path& path) {
    std::vector<Line> lines;
    std::istringstream text(engine::readText(path));
    int number = 0;
    for (std::string raw; std::getline(text, raw);) {
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line.
        std::istringstream stream(raw.substr(0, raw.find('#')));
        Line line{path.string(), number, {}};
        for (std::string word; stream >> word;) {
            line.words.push_back(word);
        }
        if (!line.words.empty()) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

/// A variant's statements follow its base's, as if appended.
std::vector<Line> statementsOf(const fs::path& folder) {
    std::vector<Line> own = linesOf(folder / "poses.txt");
    // A base is recognised only as the first statement; further down the word is treated like any
    // other.
    if (own.empty() || own.front().words[0] != "base") {
        return own;
    }
    if (own.front().words.size() != 2) {
        fail(own.front(), "\"base FOLDER\" names one clip");
    }
    // The base is a sibling folder and may itself name a base, so the oldest statements come first
    // and later ones can replace what they define.
    std::vector<Line> all = statementsOf(folder.parent_path() / own.front().words[1]);
    // Starts at the second statement, since the base line itself is used up here and the parser
    // knows no such statement.
    all.insert(all.end(), own.begin() + 1, own.end());
    return all;
}

// The whole word has to be a number: "12px" stops before the end and fails. from_chars also reads
// "inf" and "nan", which the isfinite test turns away.
double number(const Line& line, const std::string& what, const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    // from_chars takes a minus sign but no plus, so a leading plus is stepped over to let "+5"
    // through.
    auto [stop, error] = std::from_chars(word.data() + (word.starts_with('+') ? 1 : 0), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        fail(line, fmt::format("\"{}\" needs a number, got \"{}\"", what, word));
    }
    return value;
}

// Goes through number, so the value is judged and not the spelling: "1e3" gives 1000, while "12.5"
// and "-1" fail.
int milliseconds(const Line& line, const std::string& what, const std::string& word) {
    const double value = number(line, what, word);
    if (value != std::floor(value) || value < 0) {
        fail(line, fmt::format("{} is a whole number of milliseconds, got \"{}\"", what, word));
    }
    return static_cast<int>(value);
}

// Fetches a word that must exist; what describes the missing part in the error. The result refers
// into the line and is valid no longer than the line is.
const std::string& word(const Line& line, std::size_t index, const std::string& what) {
    if (index >= line.words.size()) {
        fail(line, fmt::format("\"{}\" needs {}", line.words[0], what));
    }
    return line.words[index];
}

// One coordinate of a cubic Bezier running from 0 to 1, with p1 and p2 as the control points'
// values and s as the curve parameter. With 0.45 and 0.55 at s = 0.5 it gives 0.16875 + 0.20625 +
// 0.125 = 0.5.
double solveBezier(double p1, double p2, double s) {
    const double u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

double lerp(double a, double b, double f) {
    return a + (b - a) * f;
}

// Numbers are mixed, but a swap picture cannot be, so the earlier key's picture holds until the
// next key is reached. An f outside 0 to 1, as an overshooting curve gives, extends past the two
// poses.
PieceValues blend(const PieceValues& from, const PieceValues& to, double f) {
    return {lerp(from.x, to.x, f),
            lerp(from.y, to.y, f),
            lerp(from.rot, to.rot, f),
            lerp(from.sx, to.sx, f),
            lerp(from.sy, to.sy, f),
            lerp(from.a, to.a, f),
            from.swap};
}

}  // namespace

// Maps the elapsed fraction of the way between two keys to the fraction of the change. Step stays
// at 0 until t reaches 1. For a Bezier, c1 and c3 are the x values of the control points and c2
// and c4 the y values.
double Ease::apply(double t) const {
    if (kind == Kind::Linear) {
        return t;
    }
    if (kind == Kind::Step) {
        return t >= 1 ? 1 : 0;
    }
    // The curve's x rises with its parameter: find the parameter of x = t by halving.
    double low = 0;
    double high = 1;
    // Forty halvings shrink the interval to 2^-40, below 1e-12, in a fixed number of steps.
    for (int i = 0; i < 40; ++i) {
        const double middle = (low + high) / 2;
        (solveBezier(c1, c3, middle) < t ? low : high) = middle;
    }
    return solveBezier(c2, c4, (low + high) / 2);
}

// A missing piece reads as the rest values, so keys need to list only the pieces they change.
const PieceValues& ClipKey::at(const std::string& piece) const {
    auto found = values.find(piece);
    return found == values.end() ? REST : found->second;
}

// An easing belongs to the key being approached, and a piece's own easing goes before the key's.
// The index may be one past the last key, which means the way back to the first: with 3 keys,
// index 3 gives key 0.
const Ease& ClipAnimation::easeInto(std::size_t index, const std::string& piece) const {
    const ClipKey& key = keys[index % keys.size()];
    auto found = key.pieceEases.find(piece);
    return found == key.pieceEases.end() ? key.ease : found->second;
}

// Works out the pose at a time between keys. In a loop of length 800 with keys at 0 and 600, time
// 700 lies between key 600 and the first key, which counts as lying at 800, so the fraction is 100
// / 200 = 0.5.
std::map<std::string, PieceValues> valuesAt(const ClipAnimation& animation, int time) {
    const std::vector<ClipKey>& keys = animation.keys;
    std::size_t next = 0;
    // Leaves next at the first key after the time, or at the key count if there is none. The keys
    // must be in rising order and the first must not lie after the time, since next - 1 is read
    // below.
    while (next < keys.size() && keys[next].time <= time) {
        ++next;
    }
    const ClipKey& from = keys[next - 1];
    // An exact hit returns the stored values unblended. After the last key of an animation that
    // plays once, that key's pose is held.
    if (from.time == time || (next == keys.size() && !animation.loop)) {
        return from.values;
    }
    const ClipKey& to = next == keys.size() ? keys.front() : keys[next];
    const int end = next == keys.size() ? animation.length : to.time;
    const double fraction = static_cast<double>(time - from.time) / (end - from.time);
    // Collects the pieces of both keys, so a piece listed in just one of them moves from or to its
    // rest values.
    std::set<std::string> pieces;
    for (const ClipKey* key : {&from, &to}) {
        for (const auto& [piece, values] : key->values) {
            pieces.insert(piece);
        }
    }
    std::map<std::string, PieceValues> result;
    for (const std::string& piece : pieces) {
        result[piece] = blend(from.at(piece), to.at(piece), animation.easeInto(next, piece).apply(fraction));
    }
    return result;
}

namespace {

/// Reads the statements of a clip, or of a shared motion file (which has no clip settings and any piece names).
class PoseParser {
public:
    // The clip is filled in place and held by reference, so it must outlive the parser. For a
    // shared file, sharedFile turns off the settings and the checks against the clip's pieces and
    // swaps.
    PoseParser(Clip& clip, fs::path shared, bool sharedFile)
        : _clip(clip), _shared(std::move(shared)), _sharedFile(sharedFile) {}

    void read(const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            statement(line);
        }
        // The last animation has no following pose or anim to close it, so it is closed here.
        finishAnimation();
    }

    // Piece name in a shared motion to piece name in this clip; "-" drops the piece.
    std::map<std::string, std::string> roles;
    // Shots and lookups are kept with their lines and the words after the head. check judges them
    // at the end, because they may name animations that are read later.
    std::vector<std::pair<Line, std::vector<std::string>>> shots;
    std::vector<std::pair<Line, std::vector<std::string>>> lookups;

private:
    // What a piece line would apply to. Pose and Key accept one; Settings and AnimationHead do
    // not.
    enum class Context { Settings, Pose, AnimationHead, Key };

    // Picks the handler by the first word. The four keywords are tested before piece names, so a
    // piece called "key" could not be addressed, and piece names are tested before settings.
    void statement(const Line& line) {
        const std::string& head = line.words[0];
        if (head == "pose") {
            pose(line);
        } else if (head == "anim") {
            animation(line);
        } else if (head == "key") {
            key(line);
        } else if (head == "add") {
            add(line);
        } else if (isPiece(head)) {
            pieceLine(line, 0);
        } else if (!_sharedFile && setting(line)) {
            // The limit is kept per file: a variant may still change settings at its top although
            // its base has already defined poses and animations.
            if (_settingsOver.contains(line.file)) {
                fail(line, fmt::format("the clip setting \"{}\" comes after the first pose or anim", head));
            }
        } else {
            fail(line, _sharedFile || _context != Context::Settings ? fmt::format("no piece \"{}\"", head)
                                                                    : fmt::format("no statement \"{}\"", head));
        }
    }

    // A shared file has no piece list, so any name passes once a pose or anim is open. "clip" and
    // "use" are left out so that they end in an error there instead of becoming pieces.
    bool isPiece(const std::string& name) const {
        if (name == ROOT) {
            return true;
        }
        if (_sharedFile) {
            return _context != Context::Settings && name != "clip" && name != "use";
        }
        return std::any_of(_clip.pieces.begin(), _clip.pieces.end(), [&](const ClipPiece& p) { return p.id == name; });
    }

    // Returns false for a word that is no setting and leaves the error to statement. The count
    // includes the head word, so count(2) means one value.
    bool setting(const Line& line) {
        const std::string& head = line.words[0];
        const auto count = [&](std::size_t words) {
            if (line.words.size() != words) {
                fail(line, fmt::format("\"{}\" takes {} value{}", head, words - 1, words == 2 ? "" : "s"));
            }
        };
        if (head == "clip") {
            count(2);
            _clip.name = line.words[1];
        } else if (head == "facing") {
            count(2);
            if (line.words[1] != "left" && line.words[1] != "right") {
                fail(line, "say facing left or facing right");
            }
            _clip.facingLeft = line.words[1] == "left";
        } else if (head == "box") {
            count(3);
            _clip.boxWidth = number(line, "box", line.words[1]);
            _clip.boxHeight = number(line, "box", line.words[2]);
        } else if (head == "origin") {
            count(3);
            _origin = {number(line, "origin", line.words[1]), number(line, "origin", line.words[2])};
        } else if (head == "timelines") {
            for (std::size_t i = 1; i < line.words.size(); ++i) {
                // readClip looks these names up in clip.pieces and uses the result without testing
                // for a miss, so unknown names and the root have to be stopped here.
                if (!isPiece(line.words[i]) || line.words[i] == ROOT) {
                    fail(line, fmt::format("no piece \"{}\"", line.words[i]));
                }
                _timelines.push_back(line.words[i]);
            }
        } else if (head == "lookup") {
            lookups.push_back({line, {line.words.begin() + 1, line.words.end()}});
        } else if (head == "shot") {
            // Called just for its check: a time and at least one animation must follow, which lets
            // check read the first stored word as the time.
            word(line, 2, "a time and animations");
            shots.push_back({line, {line.words.begin() + 1, line.words.end()}});
        } else if (head == "use") {
            count(2);
            useFile(line);
        } else if (head == "role") {
            count(3);
            // A later role for the same piece replaces the earlier one. Roles are applied when a
            // like option is read, so animations already copied keep their old mapping.
            roles[line.words[1]] = line.words[2];
        } else if (head == "recolor") {
            count(3);  // the colours are changed in the pictures
        } else {
            return false;
        }
        return true;
    }

    // Reads the file into a clip of its own and keeps the finished animations, with their file
    // name for error messages. The poses defined in it stay behind and cannot be named from this
    // clip.
    void useFile(const Line& line) {
        const fs::path file = _shared / line.words[1];
        if (!engine::fileExists(file)) {
            fail(line, fmt::format("no shared motion \"{}\"", line.words[1]));
        }
        Clip motions;
        PoseParser parser(motions, _shared, true);
        parser.read(linesOf(file));
        for (ClipAnimation& animation : motions.animations) {
            _sharedAnimations.push_back({line.words[1], std::move(animation)});
        }
    }

    void settingsOver(const Line& line) { _settingsOver.insert(line.file); }

    // A pose may start from a copy of another. Defining a name again replaces the pose for later
    // keys only, because keys copy the values when they are read.
    void pose(const Line& line) {
        // Comes first because a pose line also ends the animation before it.
        finishAnimation();
        settingsOver(line);
        const std::string& name = word(line, 1, "a name");
        std::map<std::string, PieceValues> values;
        if (line.words.size() > 2) {
            if (line.words[2] != ":" || line.words.size() != 4) {
                fail(line, "a pose line is \"pose NAME [: BASE]\"");
            }
            values = namedPose(line, line.words[3]);
        }
        _poses[name] = values;
        // The piece lines that follow find the pose by this name.
        _pose = name;
        _context = Context::Pose;
    }

    // "rest" is built in and means an empty pose; it is tested first, so it wins over a pose
    // defined under that name.
    const std::map<std::string, PieceValues>& namedPose(const Line& line, const std::string& name) const {
        static const std::map<std::string, PieceValues> rest;
        if (name == "rest") {
            return rest;
        }
        auto found = _poses.find(name);
        if (found == _poses.end()) {
            fail(line, fmt::format("no pose \"{}\"", name));
        }
        return found->second;
    }

    // Reads the head of an animation and opens it. The previous one is finished first, which
    // clears its add lines and makes it available to like.
    void animation(const Line& line) {
        finishAnimation();
        settingsOver(line);
        ClipAnimation animation;
        animation.name = word(line, 1, "a name");
        animation.length = milliseconds(line, "the length", word(line, 2, "a length"));
        animation.line = line.number;
        animation.file = line.file;
        const std::string& mode = word(line, 3, "loop or once");
        if (mode != "loop" && mode != "once") {
            fail(line, fmt::format("anim {}: say loop or once", animation.name));
        }
        animation.loop = mode == "loop";
        // Used for this animation's key lines when no ease option is given.
        Ease ease = EASES.at("inout");
        std::string like;
        double time = 1, amp = 1, move = 1, turn = 1;
        // Options may come in any order. Each branch moves i over its own values, so the loop
        // lands on the next option word.
        for (std::size_t i = 4; i < line.words.size(); ++i) {
            const std::string& option = line.words[i];
            if (option == "ease") {
                ease = parseEase(line, i);
            } else if (option == "like") {
                like = word(line, ++i, "a name");
            } else if (option == "time" || option == "amp" || option == "move" || option == "turn") {
                const double value = number(line, option, word(line, ++i, "a number"));
                (option == "time" ? time : option == "amp" ? amp : option == "move" ? move : turn) = value;
            } else {
                fail(line, fmt::format("anim {}: no option \"{}\"", animation.name, option));
            }
        }
        _defaultEase = ease;
        _copied = false;
        if (!like.empty()) {
            // The copy is taken before the new animation is stored, so a variant can define "walk"
            // again as like "walk" and start from its base's keys.
            animation.keys = copyOf(line, like, time, amp, move, turn);
            _copied = true;
        }
        _animation = std::move(animation);
        _context = Context::AnimationHead;
    }

    // Copies the keys of a finished animation, with its times and strengths scaled. The clip's own
    // animations go before shared ones, and among shared ones the first match counts.
    std::vector<ClipKey> copyOf(const Line& line, const std::string& name, double time, double amp, double move,
                                double turn) {
        const ClipAnimation* source = nullptr;
        bool shared = false;
        for (const ClipAnimation& own : _clip.animations) {
            if (own.name == name) {
                source = &own;
            }
        }
        std::string sharedFile;
        for (const auto& [file, animation] : _sharedAnimations) {
            if (!source && animation.name == name) {
                source = &animation;
                shared = true;
                sharedFile = file;
            }
        }
        if (!source) {
            fail(line, fmt::format("like: no animation \"{}\" in this clip or its shared motions", name));
        }
        std::vector<ClipKey> keys;
        std::set<int> times;
        for (const ClipKey& original : source->keys) {
            ClipKey key = original;
            key.time = static_cast<int>(std::lround(original.time * time));
            // Rounding can bring two keys together: with time 0.1, keys at 10 and 12 both land on
            // 1. That is refused because key times within an animation are unique.
            if (!times.insert(key.time).second) {
                fail(line, fmt::format("time {}: two keys of \"{}\" land on {} ms", time, name, key.time));
            }
            // The maps are rebuilt because the pieces may get other names. The key's easing, blow
            // mark and source line stay as copied.
            key.values.clear();
            key.pieceEases.clear();
            for (const auto& [piece, values] : original.values) {
                const std::string target = shared ? mapped(line, sharedFile, piece) : piece;
                if (target.empty()) {
                    continue;
                }
                PieceValues scaled = values;
                // Offsets and turns rest at 0 and are simply multiplied. Scales and opacity are
                // changed by their distance from 1: with amp 0.5, a scale of 1.2 becomes 1.1. With
                // amp 2, an opacity of 0.4 would become -0.2 and is held at 0.
                scaled.x *= amp * move;
                scaled.y *= amp * move;
                scaled.rot *= amp * turn;
                scaled.sx = 1 + (values.sx - 1) * amp;
                scaled.sy = 1 + (values.sy - 1) * amp;
                scaled.a = std::clamp(1 + (values.a - 1) * amp, 0.0, 1.0);
                key.values[target] = scaled;
            }
            for (const auto& [piece, ease] : original.pieceEases) {
                const std::string target = shared ? mapped(line, sharedFile, piece) : piece;
                if (!target.empty()) {
                    key.pieceEases[target] = ease;
                }
            }
            keys.push_back(std::move(key));
        }
        return keys;
    }

    /// A shared motion's piece as this clip's piece; empty when the clip drops it.
    std::string mapped(const Line& line, const std::string& file, const std::string& piece) const {
        // A piece without a role keeps its own name, which must then be a piece of this clip.
        auto role = roles.find(piece);
        std::string target = role == roles.end() ? piece : role->second;
        if (target == "-") {
            return "";
        }
        if (!isPiece(target)) {
            fail(line,
                 fmt::format("shared \"{}\" moves \"{}\", which is no piece here: map it with role", file, piece));
        }
        return target;
    }

    // Expects index on the word "ease" and leaves it on the last word used, so that the caller's
    // loop steps to the next one. A bezier takes x and y of the first control point, then of the
    // second.
    Ease parseEase(const Line& line, std::size_t& index) const {
        const std::string& name = word(line, ++index, "an easing");
        if (name == "bezier") {
            Ease ease{Ease::Kind::Bezier};
            ease.c1 = number(line, "bezier", word(line, ++index, "four numbers"));
            ease.c2 = number(line, "bezier", word(line, ++index, "four numbers"));
            ease.c3 = number(line, "bezier", word(line, ++index, "four numbers"));
            ease.c4 = number(line, "bezier", word(line, ++index, "four numbers"));
            return ease;
        }
        auto found = EASES.find(name);
        if (found == EASES.end()) {
            fail(line, fmt::format("no easing \"{}\"", name));
        }
        return found->second;
    }

    // Adds a key to the open animation, or changes one when the keys were copied with like. It
    // then makes that key the target of the following piece lines.
    void key(const Line& line) {
        if (!_animation) {
            fail(line, "a key belongs to an anim");
        }
        ClipAnimation& animation = *_animation;
        ClipKey key;
        key.time = milliseconds(line, "a key's time", word(line, 1, "a time"));
        key.line = line.number;
        key.file = line.file;
        key.ease = _defaultEase;
        std::optional<std::string> pose;
        for (std::size_t i = 2; i < line.words.size(); ++i) {
            const std::string& part = line.words[i];
            if (part == "ease") {
                key.ease = parseEase(line, i);
            } else if (part == "blow") {
                // The pose can stand only directly after the time. Since "ease" and "blow" are
                // tested first, poses with those names cannot be used here.
                key.blow = true;
            } else if (i == 2) {
                pose = part;
            } else {
                fail(line, fmt::format("a key line is \"key MS [POSE] [ease EASE] [blow]\", not \"{}\"", part));
            }
        }
        const int end = animation.length;
        // In a loop the end is the same moment as key 0 of the next round. With a length of 800, a
        // key at 800 fits an animation that plays once but not a loop.
        if (key.time > end || (animation.loop && key.time == end)) {
            fail(line, fmt::format("key {} is beyond the length of {} ({} ms)", key.time, animation.name, end));
        }
        if (_copied) {
            auto same = std::find_if(animation.keys.begin(), animation.keys.end(),
                                     [&](const ClipKey& k) { return k.time == key.time; });
            if (same != animation.keys.end()) {
                // Without a pose the copied values stay, and piece lines change single attributes
                // of them.
                if (pose) {
                    same->values = namedPose(line, *pose);
                }
                same->line = line.number;
                same->file = line.file;
                // A copied blow mark stays, as a key line can set it but not take it away.
                same->blow = same->blow || key.blow;
                // A bare "key 200" keeps the copied easing. Any further word replaces it, so "key
                // 200 jump" without an ease gets the animation's default.
                if (line.words.size() > 2) {
                    same->ease = key.ease;
                }
                _key = static_cast<std::size_t>(same - animation.keys.begin());
            } else {
                // A new key without a pose takes the values the copied motion has at that time, so
                // piece lines start from the motion as it stands. They are worked out before the
                // insertion changes the neighbouring keys.
                key.values = pose ? namedPose(line, *pose) : valuesAt(animation, key.time);
                // Inserting before the first later key keeps the times rising, which valuesAt
                // depends on.
                auto place = std::find_if(animation.keys.begin(), animation.keys.end(),
                                          [&](const ClipKey& k) { return k.time > key.time; });
                const auto inserted = animation.keys.insert(place, std::move(key));
                _key = static_cast<std::size_t>(inserted - animation.keys.begin());
            }
        } else {
            // Keys written by hand must start at 0 and rise strictly, so they can be appended
            // without sorting.
            if (animation.keys.empty() && key.time != 0) {
                fail(line, fmt::format("anim {}: the first key is at 0, not {}", animation.name, key.time));
            }
            if (!animation.keys.empty() && key.time <= animation.keys.back().time) {
                fail(line, fmt::format("key {} comes after key {}", key.time, animation.keys.back().time));
            }
            if (pose) {
                key.values = namedPose(line, *pose);
            } else if (!animation.keys.empty()) {
                // A key without a pose carries on the previous key's values, but not its easings.
                // The first key without one starts with all pieces at rest.
                key.values = animation.keys.back().values;
            }
            animation.keys.push_back(std::move(key));
            _key = animation.keys.size() - 1;
        }
        _context = Context::Key;
    }

    // The line is only stored here, because the keys it applies to do not exist yet or may still
    // change; finishAnimation applies it.
    void add(const Line& line) {
        if (_context != Context::AnimationHead) {
            fail(line, "an add line goes between anim and its first key");
        }
        if (line.words.size() < 2 || !isPiece(line.words[1])) {
            fail(line, fmt::format("no piece \"{}\"", line.words.size() < 2 ? "" : line.words[1]));
        }
        _adds.push_back(line);
    }

    void pieceLine(const Line& line, std::size_t first) {
        PieceValues* values = nullptr;
        const std::string& piece = line.words[first];
        if (_context == Context::Pose) {
            // The brackets create the piece's entry if needed, so attributes that are not
            // mentioned keep their default values.
            values = &_poses[_pose][piece];
        } else if (_context == Context::Key) {
            // The key is found by index, not by a kept pointer, since inserting keys can move them
            // in memory.
            values = &_animation->keys[_key].values[piece];
        } else {
            std::string text;
            for (const std::string& part : line.words) {
                text += (text.empty() ? "" : " ") + part;
            }
            fail(line, fmt::format("\"{}\" belongs to no pose or key", text));
        }
        for (std::size_t i = first + 1; i < line.words.size(); ++i) {
            const std::string& attribute = line.words[i];
            if (attribute == "ease") {
                if (_context != Context::Key) {
                    fail(line, "a pose has no easing; ease the key");
                }
                _animation->keys[_key].pieceEases[piece] = parseEase(line, i);
                continue;
            }
            const std::string& value = word(line, ++i, "a value for " + attribute);
            set(line, *values, piece, attribute, value);
        }
    }

    // Writes one attribute and replaces its old value, unlike an add line, which changes what is
    // there.
    void set(const Line& line, PieceValues& values, const std::string& piece, const std::string& attribute,
             const std::string& value) const {
        if (attribute == "swap") {
            // "-" clears the swap. A shared file has no pictures of its own to compare with, so
            // names in it are taken as they are.
            if (value != "-" && !_sharedFile &&
                std::find(_clip.swaps.begin(), _clip.swaps.end(), value) == _clip.swaps.end()) {
                fail(line, fmt::format("no swap picture \"{}\"", value));
            }
            values.swap = value == "-" ? "" : value;
            return;
        }
        // The qualified name is needed because the variable hides the function of the same name.
        const double number = bake::number(line, attribute, value);
        if (attribute == "x") {
            values.x = number;
        } else if (attribute == "y") {
            values.y = number;
        } else if (attribute == "rot") {
            values.rot = number;
        } else if (attribute == "sx") {
            values.sx = number;
        } else if (attribute == "sy") {
            values.sy = number;
        } else if (attribute == "s") {
            values.sx = values.sy = number;
        } else if (attribute == "a") {
            values.a = number;
        } else {
            fail(line, fmt::format("piece \"{}\": no attribute \"{}\"", piece, attribute));
        }
    }

    // Applies the add lines, checks the keys and stores the animation in the clip. It does nothing
    // when no animation is open, so callers need not test for that.
    void finishAnimation() {
        if (!_animation) {
            return;
        }
        ClipAnimation& animation = *_animation;
        if (animation.keys.empty()) {
            throw engine::FileError(animation.file,
                                    fmt::format("line {}: anim {} has no key", animation.line, animation.name));
        }
        for (const Line& line : _adds) {
            const std::string& piece = line.words[1];
            for (ClipKey& key : animation.keys) {
                // Creates the piece in keys that do not list it, so an add reaches the whole
                // animation and not just the keys that mention the piece.
                PieceValues& values = key.values[piece];
                for (std::size_t i = 2; i < line.words.size(); ++i) {
                    const std::string& attribute = line.words[i];
                    const double value = number(line, attribute, word(line, ++i, "a value for " + attribute));
                    // Offsets and turns are summed, scales and opacity multiplied: "rot 5 s 1.1"
                    // takes a turn of 10 to 15 and both scales of 1 to 1.1.
                    if (attribute == "x") {
                        values.x += value;
                    } else if (attribute == "y") {
                        values.y += value;
                    } else if (attribute == "rot") {
                        values.rot += value;
                    } else if (attribute == "sx" || attribute == "s") {
                        values.sx *= value;
                        values.sy *= attribute == "s" ? value : 1;
                    } else if (attribute == "sy") {
                        values.sy *= value;
                    } else if (attribute == "a") {
                        values.a *= value;
                    } else {
                        fail(line, fmt::format("add: no attribute \"{}\"", attribute));
                    }
                }
            }
        }
        // Copies and their time scaling must still fit the animation.
        for (const ClipKey& key : animation.keys) {
            // Copied keys did not pass the test in key: a key at 600 copied with time 1.5 lands on
            // 900, too late for a length of 800. An untouched copy still names its source's file
            // and line in the error.
            if (key.time > animation.length || (animation.loop && key.time == animation.length)) {
                throw engine::FileError(key.file, fmt::format("line {}: key {} is beyond the length of {} ({} ms)",
                                                              key.line, key.time, animation.name, animation.length));
            }
        }
        // A key at 0 gives valuesAt an earlier or equal key for any time from 0 on.
        if (animation.keys.front().time != 0) {
            throw engine::FileError(animation.file,
                                    fmt::format("line {}: anim {} has no key at 0", animation.line, animation.name));
        }
        // check compares a shot with the first blow it finds, so there may be just one. A blow
        // copied with like counts too.
        if (std::count_if(animation.keys.begin(), animation.keys.end(), [](const ClipKey& k) { return k.blow; }) > 1) {
            throw engine::FileError(
                animation.file, fmt::format("line {}: anim {} has more than one blow", animation.line, animation.name));
        }
        // An animation of the same name is replaced in its old place. A variant thus overrides its
        // base's version without changing the order, which matters because lookups are checked
        // against the first animation.
        auto same = std::find_if(_clip.animations.begin(), _clip.animations.end(),
                                 [&](const ClipAnimation& a) { return a.name == animation.name; });
        if (same != _clip.animations.end()) {
            *same = std::move(animation);
        } else {
            _clip.animations.push_back(std::move(animation));
        }
        // Comes after the move, since animation refers to the object being reset.
        _animation.reset();
        _adds.clear();
        _context = Context::Settings;
    }

public:
    std::pair<double, double> origin() const {
        // Without an origin statement this is the middle of the box's lower edge: a box of 40 by
        // 60 gives (20, 60). Ask after reading, when the box is known.
        return _origin.value_or(std::pair{_clip.boxWidth / 2, _clip.boxHeight});
    }
    const std::vector<std::string>& timelines() const { return _timelines; }

private:
    Clip& _clip;
    fs::path _shared;
    bool _sharedFile;
    Context _context = Context::Settings;
    std::set<std::string> _settingsOver;
    std::map<std::string, std::map<std::string, PieceValues>> _poses;
    std::string _pose;
    std::optional<ClipAnimation> _animation;
    // Index into the open animation's keys; meaningful only in the Key context.
    std::size_t _key = 0;
    Ease _defaultEase;
    // True when the open animation's keys came from like, which lets key lines change or insert
    // keys instead of appending them.
    bool _copied = false;
    std::vector<Line> _adds;
    std::vector<std::pair<std::string, ClipAnimation>> _sharedAnimations;
    std::optional<std::pair<double, double>> _origin;
    std::vector<std::string> _timelines;
};

/// Where a node of the pieces file begins.
int lineOf(const std::string& text, const pugi::xml_node& node) {
    const auto offset = std::clamp<std::ptrdiff_t>(node.offset_debug(), 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// Reads two numbers separated by white space. A missing attribute reads as empty text and ends in
// the same error as a malformed one, and so does "10,20" with a comma.
std::pair<double, double> point(const pugi::xml_node& node, const char* attribute, const std::string& file, int line,
                                const std::string& what) {
    std::istringstream text(node.attribute(attribute).value());
    double x = 0;
    double y = 0;
    if (!(text >> x >> y)) {
        throw engine::FileError(file, fmt::format("line {}: {} has no {}", line, what, attribute));
    }
    return {x, y};
}

// Fills the clip's ground point, canvas size, pieces, drawing order and swap names from the SVG.
// The file name serves error messages only.
void readPieces(Clip& clip, const std::string& text, const std::string& file) {
    const pugi::xml_document document = engine::parseXml(text, file);
    const pugi::xml_node root = document.child("svg");
    const auto fail = [&](const pugi::xml_node& node, const std::string& what) {
        throw engine::FileError(file, fmt::format("line {}: {}", lineOf(text, node), what));
    };
    std::tie(clip.groundX, clip.groundY) = point(root, "data-ground", file, lineOf(text, root), "the <svg>");
    clip.canvasWidth = engine::attributeReal(root, "width");
    clip.canvasHeight = engine::attributeReal(root, "height");
    if (clip.canvasWidth <= 0 || clip.canvasHeight <= 0) {
        fail(root, "the <svg> needs a width and a height");
    }
    // Finds doubled ids and lets the parent checks below report the line of a piece.
    std::map<std::string, pugi::xml_node> nodes;
    for (const pugi::xml_node child : root.children("g")) {
        // Groups without an id are plain artwork here, not pieces.
        if (!child.attribute("id")) {
            continue;
        }
        const std::string id = child.attribute("id").value();
        if (child.attribute("transform")) {
            fail(child, fmt::format("piece \"{}\": move the transform inside the piece", id));
        }
        if (!nodes.emplace(id, child).second) {
            fail(child, fmt::format("two pieces are called \"{}\"", id));
        }
        auto [x, y] = point(child, "data-pivot", file, lineOf(text, child), "piece \"" + id + "\"");
        // Without data-parent the parent is an empty string, which ends the walk up the parents
        // below.
        clip.pieces.push_back({id, x, y, child.attribute("data-parent").value()});
        // The document order is kept separately because readClip later sorts clip.pieces by
        // timeline.
        clip.drawOrder.push_back(id);
    }
    for (const pugi::xml_node swap : root.child("defs").children("g")) {
        if (swap.attribute("data-swaps")) {
            clip.swaps.push_back(swap.attribute("id").value());
        }
    }
    // Runs after all pieces are read, so a parent may stand later in the file than its child.
    for (const ClipPiece& piece : clip.pieces) {
        std::set<std::string> seen{piece.id};
        for (std::string parent = piece.parent; !parent.empty();) {
            auto found = std::find_if(clip.pieces.begin(), clip.pieces.end(),
                                      [&](const ClipPiece& p) { return p.id == parent; });
            if (found == clip.pieces.end()) {
                fail(nodes.at(piece.id), fmt::format("piece \"{}\": parent \"{}\" is no piece", piece.id, parent));
            }
            // The set starts with the piece itself. If a has parent b and b has parent a, the walk
            // from a adds b, then meets a again and stops with an error instead of running on.
            if (!seen.insert(parent).second) {
                fail(nodes.at(piece.id), fmt::format("piece \"{}\": its parents form a circle", piece.id));
            }
            parent = found->parent;
        }
    }
}

// Holds the checks that need the complete clip: turns between neighbouring keys, shot times
// against blow keys, and lookup names.
void check(const Clip& clip, const PoseParser& parser) {
    for (const ClipAnimation& animation : clip.animations) {
        for (std::size_t i = 0; i < animation.keys.size(); ++i) {
            // In a loop the last key leads back to the first, so that pair is checked too; an
            // animation played once ends at its last key.
            const bool wraps = i + 1 == animation.keys.size();
            if (wraps && !animation.loop) {
                break;
            }
            const ClipKey& from = animation.keys[i];
            const ClipKey& to = animation.keys[wraps ? 0 : i + 1];
            std::vector<std::string> turning = clip.drawOrder;
            turning.push_back(ROOT);
            for (const std::string& piece : turning) {
                // The plain difference counts, because blend goes from one number to the other and
                // not the short way round. From 170 to -170 is a turn of 340 degrees and is
                // refused.
                const double turn = std::abs(to.at(piece).rot - from.at(piece).rot);
                if (turn >= HALF_TURN) {
                    throw engine::FileError(
                        to.file, fmt::format("line {}: {} turns {} degrees from key {} (line {}); split it", to.line,
                                             piece, turn, from.time, from.line));
                }
            }
        }
    }
    // Each animation named by a shot must have its blow key at exactly the shot's time.
    for (const auto& [line, words] : parser.shots) {
        const int time = milliseconds(line, "a shot's time", words[0]);
        for (std::size_t i = 1; i < words.size(); ++i) {
            auto animation = std::find_if(clip.animations.begin(), clip.animations.end(),
                                          [&](const ClipAnimation& a) { return a.name == words[i]; });
            if (animation == clip.animations.end()) {
                fail(line, fmt::format("shot: no animation \"{}\"", words[i]));
            }
            auto blow =
                std::find_if(animation->keys.begin(), animation->keys.end(), [](const ClipKey& k) { return k.blow; });
            if (blow == animation->keys.end() || blow->time != time) {
                fail(line, fmt::format("{}: the shot leaves at {} ms but the blow key is {}", words[i], time,
                                       blow == animation->keys.end() ? std::string("missing")
                                                                     : "at " + std::to_string(blow->time)));
            }
        }
    }
    for (const auto& [line, names] : parser.lookups) {
        for (const std::string& name : names) {
            // A swap picture needs no further test; the visibility test below is for pieces.
            if (std::find(clip.swaps.begin(), clip.swaps.end(), name) != clip.swaps.end()) {
                continue;
            }
            if (std::find(clip.drawOrder.begin(), clip.drawOrder.end(), name) == clip.drawOrder.end()) {
                fail(line, fmt::format("lookup \"{}\": no such piece", name));
            }
            if (clip.animations.empty()) {
                continue;
            }
            // Finished animations have at least one key, so front is valid. A piece the key does
            // not list is judged by its rest values.
            const PieceValues& first = clip.animations.front().keys.front().at(name);
            if (first.a <= 0 || first.sx == 0 || first.sy == 0) {
                fail(line,
                     fmt::format("lookup \"{}\": hidden in the first key of {}", name, clip.animations.front().name));
            }
        }
    }
}

}  // namespace

// Here pieces is the text of the SVG, while the path built from the folder only names it in
// errors. The clip is called after its folder unless a clip statement says otherwise.
Clip readClip(const fs::path& folder, const fs::path& shared, const std::string& pieces) {
    Clip clip;
    clip.name = folder.filename().string();
    readPieces(clip, pieces, (folder / "pieces.svg").string());
    PoseParser parser(clip, shared, false);
    parser.read(statementsOf(folder));
    // Tested after all statements are read, since the box may come from the base or from the
    // variant.
    if (clip.boxWidth <= 0 || clip.boxHeight <= 0) {
        throw engine::FileError((folder / "poses.txt").string(), "line 1: the clip needs \"box W H\"");
    }
    std::tie(clip.originX, clip.originY) = parser.origin();
    // Timelines: those named first, then the rest in drawing order.
    std::vector<ClipPiece> ordered;
    for (const std::string& name : parser.timelines()) {
        // The search cannot miss, because the timelines setting accepted only names found in
        // clip.pieces.
        ordered.push_back(
            *std::find_if(clip.pieces.begin(), clip.pieces.end(), [&](const ClipPiece& p) { return p.id == name; }));
    }
    for (const ClipPiece& piece : clip.pieces) {
        // Skips the pieces already placed by name, so they do not appear a second time.
        if (std::none_of(ordered.begin(), ordered.end(), [&](const ClipPiece& p) { return p.id == piece.id; })) {
            ordered.push_back(piece);
        }
    }
    clip.pieces = std::move(ordered);
    check(clip, parser);
    return clip;
}

}  // namespace bake
