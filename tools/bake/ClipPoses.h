#pragma once
/// A cut-out clip as its poses file describes it: the pieces of its pieces file with their pivots and parents, and
/// every animation resolved into keys that hold each piece's full values (changes from the piece as drawn,
/// relative to its parent) and the easing into each key. Variants, shared motions, roles, copies and scalings are
/// all applied here; every mistake stops with the file and the line.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

/// A timing curve into a key: straight, held until the key, or a Bézier curve from (0, 0) to (1, 1).
struct Ease {
    enum class Kind { Linear, Step, Bezier } kind = Kind::Bezier;
    double c1 = 0.45, c2 = 0, c3 = 0.55, c4 = 1;  // "inout"
    /// The fraction of the value's way at the fraction `t` of the time.
    double apply(double t) const;
};

/// A piece's values at a key; the defaults are the piece as drawn.
struct PieceValues {
    double x = 0;
    double y = 0;
    double rot = 0;  // degrees, clockwise on screen
    double sx = 1;
    double sy = 1;
    double a = 1;
    std::string swap;  // a swap picture's id, or empty for the piece's own
};

struct ClipKey {
    int time = 0;
    int line = 0;  // where it was written, for errors
    std::string file;
    bool blow = false;
    Ease ease;
    std::map<std::string, PieceValues> values;  // by piece, "root" included; a piece not named is as drawn
    std::map<std::string, Ease> pieceEases;
    const PieceValues& at(const std::string& piece) const;
};

struct ClipAnimation {
    std::string name;
    int length = 0;
    bool loop = false;
    int line = 0;
    std::string file;
    std::vector<ClipKey> keys;
    /// The ease of `piece` into key `index`.
    const Ease& easeInto(std::size_t index, const std::string& piece) const;
};

struct ClipPiece {
    std::string id;
    double pivotX = 0;  // in the canvas, y down
    double pivotY = 0;
    std::string parent;  // empty: the root
};

struct Clip {
    std::string name;
    bool facingLeft = false;
    double boxWidth = 0;
    double boxHeight = 0;
    double originX = 0;
    double originY = 0;
    double canvasWidth = 0;
    double canvasHeight = 0;
    double groundX = 0;
    double groundY = 0;
    std::vector<ClipPiece> pieces;       // in timeline order
    std::vector<std::string> drawOrder;  // back to front
    std::vector<std::string> swaps;      // ids of the swap pictures
    std::vector<ClipAnimation> animations;
};

/// The values of every piece at `time` of the animation, as playback would blend them from its keys.
std::map<std::string, PieceValues> valuesAt(const ClipAnimation& animation, int time);

/// Reads `folder`'s poses file (and its base's, and the shared motions under `shared`) with the pieces file that
/// `pieces` holds (a variant's already merged).
Clip readClip(const std::filesystem::path& folder, const std::filesystem::path& shared, const std::string& pieces);

}  // namespace bake
