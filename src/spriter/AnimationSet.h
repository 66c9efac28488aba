#pragma once
/// The model of one character's skeletal animations: the pieces (pictures) it moves and its animations, each a
/// mainline of keys saying which pieces show in which order, and timelines of poses for each piece. Positions,
/// sizes, angles and pivots are converted to screen terms once, when the set is read, so that playback only looks
/// values up and blends them. One set is shared by every clip made from it and playback never changes it.
///
/// These records are also the stored form of the clip cache: their names and fields are a file format.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace spriter {

/// One picture of the set.
struct Piece {
    std::string id;      // within its folder
    std::string folder;  // the folder's id
    /// The texture name without the set's prefix: the file name cut at its first ".", without a leading "/".
    std::string name;
    int width = 0;  // in pixels, already scaled
    int height = 0;

    /// The key of `AnimationSet::piecesByFolderId`.
    std::string folderId() const { return folder + "_" + id; }
};

/// How a timeline key blends into the next one.
enum class Curve : int {
    Linear = 0,
    Instant = 1,    // holds its pose until the next key
    Quadratic = 2,  // eased through one control value
    Cubic = 3,      // eased through two control values
    Bezier = 4,     // a timing curve from (0, 0) to (1, 1) through the control points (c1, c2) and (c3, c4)
};

/// The pose of one piece at one key.
struct Child {
    std::shared_ptr<Piece> piece;  // the same record as in `piecesByFolderId`
    double x = 0;                  // the pivot's position, y upwards, already scaled
    double y = 0;
    double pivotX = 0;  // fractions of the piece's size, y upwards: (0, 1) is the top-left corner
    double pivotY = 1;
    int pixelPivotX = 0;  // from the top-left corner, y downwards
    int pixelPivotY = 0;
    double scaleX = 1;
    double scaleY = 1;
    double angle = 0;  // degrees, clockwise on screen, in [-180, 180]
    double alpha = 1;
};

struct TimelineKey {
    int id = 0;
    int time = 0;  // ms
    /// 0: the short way round to the next key's angle; 1: counter-clockwise on screen; -1: clockwise.
    int spin = 0;
    int curve = static_cast<int>(Curve::Linear);
    double c1 = 0;  // control values of the eased curves
    double c2 = 0;
    double c3 = 0;
    double c4 = 0;
    std::shared_ptr<Child> child;
};

struct Timeline {
    std::string id;  // as written; equal to its index
    std::vector<std::shared_ptr<TimelineKey>> keys;
};

/// A piece shown by a mainline key.
struct ChildReference {
    int id = 0;
    int timeline = 0;  // index in the animation's `timelineList`
    int key = 0;       // index in that timeline's keys
    int zIndex = 0;    // read but unused: the place in `refs` is the drawing order
};

using References = std::vector<std::shared_ptr<ChildReference>>;

struct MainlineKey {
    int id = 0;
    int time = 0;  // ms
    /// Back to front. The key that closes a loop shares the first key's list.
    std::shared_ptr<References> refs = std::make_shared<References>();
};

struct Mainline {
    std::vector<std::shared_ptr<MainlineKey>> keys;  // in time order
};

struct Animation {
    std::string name;
    int id = 0;
    int length = 0;    // ms
    int position = 0;  // unused, stays 0
    /// An owner may switch it off; the change holds for every clip of the set.
    bool looping = true;
    std::vector<std::shared_ptr<Timeline>> timelineList;
    std::shared_ptr<Mainline> mainline = std::make_shared<Mainline>();
};

struct AnimationSet {
    /// `parentFolder` + "/", or empty without a parent folder: the start of every texture name of the set.
    std::string prefix;
    std::vector<std::shared_ptr<Animation>> animationList;  // in file order
    /// Stays empty: pieces are reached by folder id.
    std::vector<std::shared_ptr<Piece>> pieces;
    /// Given by whoever builds the set.
    std::string name;
    std::map<std::string, std::shared_ptr<Piece>> piecesByFolderId;
    /// Where the set's pictures lie inside the atlas; empty for none.
    std::string parentFolder;
    double scale = 1;  // applied to positions and sizes while reading
    /// A later animation of a name replaces an earlier one here; both stay in `animationList`.
    std::map<std::string, std::shared_ptr<Animation>> animationsByName;

    AnimationSet() = default;
    AnimationSet(double scale, std::string parentFolder) : parentFolder(std::move(parentFolder)), scale(scale) {}

    /// Reads an animation document into the set, adding to what an earlier read left. `fileName` names the
    /// document in errors: a piece that names no picture, or a reference past its animation's timelines or keys.
    void read(const std::string& text, const std::string& fileName);

    /// The animation of that name, or null.
    std::shared_ptr<Animation> getByName(const std::string& animationName) const;
};

/// Reads a document into a new set.
std::shared_ptr<AnimationSet> readAnimationSet(const std::string& text, const std::string& fileName, double scale = 1,
                                               const std::string& parentFolder = "");

}  // namespace spriter
