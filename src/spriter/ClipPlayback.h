#pragma once
/// The playing of one skeletal animation, without the drawing: which mainline key shows, where each piece stands,
/// turns and fades at the current time, in which order the pieces are stacked and which texture each shows. A
/// clip on screen keeps one image per pose and copies the poses into them after every update.
///
/// Time counts in whole milliseconds: the fraction of each update is dropped, and so is the time that runs past an
/// animation's end. `animationComplete` fires at every pass through the end, looping or not. Callbacks fall due by
/// the animation's position; they survive `play` unless it clears them, and those due together fire last-added
/// first. Playing allocates nothing once every piece has shown once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/AnimationClock.h"
#include "engine/core/Callback.h"
#include "engine/core/Numbers.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "spriter/AnimationSet.h"

namespace spriter {

/// What one image of the clip shows. The image belongs to a timeline; it is made once and posed from then on.
struct PiecePose {
    /// The piece it was made for, whose name it keeps.
    std::shared_ptr<Piece> piece;
    /// The texture name it shows now (a swap may change it).
    const std::string* texture = nullptr;
    /// The size of the piece last shown, in pixels.
    int width = 0;
    int height = 0;
    double pivotX = 0;  // in pixels from the top-left corner
    double pivotY = 0;
    double x = 0;  // screen axes, y downwards
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // radians, clockwise
    double alpha = 1;
    /// RGB, NaN until the clip is tinted.
    double tint = engine::NaN;
    /// Left alone by the clip, so that its owner can move it.
    bool excluded = false;
    /// Shown by the current mainline key. Pieces that the key leaves out stay in the stack but are hidden.
    bool visible = false;

    const std::string& name() const { return piece->name; }

private:
    friend class ClipPlayback;
    const std::string* _modelTexture = nullptr;
    bool _stacked = false;
    std::uint64_t _shownAt = 0;
    /// The key of the span it was last posed in, so that a change that span made is landed when the next begins.
    const TimelineKey* _spanFrom = nullptr;
};

class ClipPlayback {
public:
    /// Answers whether the atlas holds a texture name; without one every name counts as present.
    using TextureCheck = std::function<bool(const std::string& textureName)>;

    explicit ClipPlayback(std::shared_ptr<const AnimationSet> animations, TextureCheck hasTexture = {});
    ClipPlayback(const ClipPlayback&) = delete;
    ClipPlayback& operator=(const ClipPlayback&) = delete;

    /// After every pass through the end of the animation.
    engine::Signal<ClipPlayback&> animationComplete;
    double playbackSpeed = 1;
    /// In ms; owners may set it to seek.
    double position = 0;
    /// When set, `play` keeps the previous animation's images and stacking order (the animations of one
    /// character share the numbering of their timelines).
    bool constantTimeline = false;
    /// The clip's size, measured once at the first pose of the first animation; NaN until then.
    double animationWidth = engine::NaN;
    double animationHeight = engine::NaN;

    /// Starts the named animation and shows its first pose at once; a name the set lacks is ignored.
    void play(const std::string& name, int startPosition = 0, bool clearCallbacks = false);
    void stop() { _playing = false; }
    bool isPlaying() const { return _playing; }
    /// Advances by whole milliseconds: the fraction of `elapsed` is dropped.
    void update(double elapsed = 0, bool forceNextFrame = false);
    void advanceTime(double seconds) { update(seconds * 1000); }

    /// Calls `method` of `owner` once the position reaches `time` (at most the animation's length), in every pass
    /// unless `addOnce`. The owner is held weakly. Needs a current animation.
    template <class C, class R>
    void addCallback(C* owner, R (C::*method)(), engine::Ms time, bool addOnce = true) {
        addRecord(
            owner, engine::CallbackId::of(owner, method), [owner, method] { (owner->*method)(); }, time, addOnce);
    }
    template <class F>
    void addCallback(const engine::Object* owner, F&& call, engine::Ms time, bool addOnce = true) {
        addRecord(owner, {}, std::function<void()>(std::forward<F>(call)), time, addOnce);
    }
    template <class C, class R>
    void removeCallback(C* owner, R (C::*method)()) {
        removeRecord(engine::CallbackId::of(owner, method));
    }
    void clearCallbacks() { _callbacks.clear(); }

    const std::shared_ptr<const AnimationSet>& animations() const { return _animations; }
    /// Null before the first `play`.
    const std::shared_ptr<Animation>& animation() const { return _animation; }

    /// The images in stacking order, back to front.
    const std::vector<PiecePose*>& stack() const { return _stack; }
    /// The images of the current mainline key, in its order.
    const std::vector<PiecePose*>& childImages() const { return _childImages; }
    PiecePose* imageOfTimeline(std::size_t timeline) const;
    /// The image made last for that piece name; else, with `matchPartial`, a stacked one whose name contains it.
    PiecePose* getImage(const std::string& pieceName, bool matchPartial = false) const;

    /// The atlas name of a piece: the set's prefix before it, unless the name already holds the prefix.
    const std::string& textureName(const std::string& pieceName);

    void excludePiece(const std::string& pieceName, bool ignore = true);
    void includePiece(const std::string& pieceName) { excludePiece(pieceName, false); }
    /// Shows `newPiece`'s texture on the images of `pieceName` until their timeline shows another piece; nothing
    /// happens when the atlas lacks it.
    void swapPiece(const std::string& pieceName, const std::string& newPiece);
    void unswapPiece(const std::string& pieceName);
    void unswapAll();
    void setColor(double rgb);

private:
    struct Record {
        engine::WeakOwner owner;
        engine::CallbackId id;
        std::function<void()> call;
        int time = 0;
        bool once = true;
        bool called = false;
    };

    void addRecord(const engine::Object* owner, engine::CallbackId id, std::function<void()> call, engine::Ms time,
                   bool addOnce);
    void removeRecord(const engine::CallbackId& id);
    void fireCallbacks();
    double spanEndOf(const MainlineKey* next) const;
    void switchKey();
    void pose();
    void measure();
    void tween(std::size_t timeline, double at);
    void landPreviousSpan(PiecePose& image, const TimelineKey* from);
    /// The image of a timeline, made for the child's piece when it has none.
    PiecePose& imageFor(std::size_t timeline, const Child& child);
    const std::string* textureOf(const Piece& piece);

    std::shared_ptr<const AnimationSet> _animations;
    TextureCheck _hasTexture;
    std::shared_ptr<Animation> _animation;
    bool _playing = false;
    int _frame = -1;
    const MainlineKey* _current = nullptr;
    const MainlineKey* _next = nullptr;
    double _spanStart = 0;
    double _spanEnd = 0;
    std::uint64_t _switches = 0;
    int _smallestX = 0;
    int _smallestY = 0;

    std::vector<std::shared_ptr<Record>> _callbacks;
    std::vector<std::shared_ptr<PiecePose>> _byTimeline;
    std::unordered_map<std::string, std::shared_ptr<PiecePose>> _byName;
    std::vector<PiecePose*> _stack;
    std::vector<PiecePose*> _childImages;
    std::unordered_map<std::string, bool> _ignored;
    std::unordered_map<std::string, std::string> _textureNames;
    std::unordered_map<const Piece*, const std::string*> _pieceTextures;
    double _tint = engine::NaN;
};

}  // namespace spriter
