/*
 * Plays one animation of a set at a time on a millisecond clock: the mainline key for the current
 * position names the timelines to show, and each timeline has one PiecePose that is rewritten in
 * place. play resets the state and runs update; update moves the position, fires due callbacks,
 * changes the key through switchKey and pose when that is due, then lets tween blend the timelines
 * between their own keys. Both pose and tween get their images from imageFor, which makes them on
 * first use. Callbacks and listeners may call play from inside update, so the state is read again
 * after they run.
 */
#include "spriter/ClipPlayback.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "engine/core/Error.h"

namespace spriter {

namespace {

constexpr double FULL_TURN = 360;  // degrees
constexpr double HALF_TURN = 180;
constexpr double RADIANS_PER_DEGREE = std::numbers::pi / HALF_TURN;
constexpr int BEZIER_STEPS = 30;  // halvings: far finer than a pixel or a millisecond
// Start value for the running minima in pose; no int is greater, so the first piece placed sets
// the minimum.
constexpr int NO_SMALLEST = std::numeric_limits<int>::max();

/// One step toward [-180, 180].
double normalised(double degrees) {
    // Only one turn is added or taken away, so the input must lie within [-540, 540]: 340 becomes
    // -20, but 900 would become 540.
    if (degrees > HALF_TURN) {
        return degrees - FULL_TURN;
    }
    if (degrees < -HALF_TURN) {
        return degrees + FULL_TURN;
    }
    return degrees;
}

/// The turn from one key's angle to the next: the short way, or the way its spin asks for.
double turn(double from, double to, int spin) {
    double difference = to - from;
    if (spin > 0) {
        // A positive spin makes the angle fall and a negative one makes it rise: 10 to 350 is 340,
        // which becomes -20, and with negative spin 350 to 10 is -340, which becomes 20. Equal
        // angles give no turn.
        while (difference > 0) {
            difference -= FULL_TURN;
        }
        return difference;
    }
    if (spin < 0) {
        while (difference < 0) {
            difference += FULL_TURN;
        }
        return difference;
    }
    return normalised(difference);
}

double lerp(double from, double to, double t) {
    return from + (to - from) * t;
}

// One coordinate of a cubic Bezier curve whose ends are fixed at 0 and 1; bezierAt uses it for the
// way across (c1, c3) and for the height (c2, c4).
double bezier(double p1, double p2, double s) {
    const double r = 1 - s;
    return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
}

/// The timing curve's height where it has come `t` of the way across; the crossing is found by halving.
double bezierAt(const TimelineKey& key, double t) {
    double low = 0;
    double high = 1;
    // The point sought stays between low and high, which holds as long as the way across grows
    // with the curve's parameter.
    for (int step = 0; step < BEZIER_STEPS; ++step) {
        const double middle = (low + high) / 2;
        (bezier(key.c1, key.c3, middle) < t ? low : high) = middle;
    }
    return bezier(key.c2, key.c4, (low + high) / 2);
}

double eased(const TimelineKey& key, double t) {
    // The curve is taken from the key that a span starts on. Instant holds that key's values until
    // the next key, and a number that matches no case is played as linear.
    switch (static_cast<Curve>(key.curve)) {
        case Curve::Instant:
            return 0;
        case Curve::Quadratic:
            // With c1 at 0.5 this is a straight line; with c1 at 0, half of the time gives a
            // quarter of the change.
            return lerp(lerp(0, key.c1, t), lerp(key.c1, 1, t), t);
        case Curve::Cubic: {
            // The same repeated blending over the heights 0, c1, c2 and 1. Here t is the curve's
            // parameter itself, so nothing has to be searched for as in bezierAt.
            const double first = lerp(lerp(0, key.c1, t), lerp(key.c1, key.c2, t), t);
            const double second = lerp(lerp(key.c1, key.c2, t), lerp(key.c2, 1, t), t);
            return lerp(first, second, t);
        }
        case Curve::Bezier:
            return bezierAt(key, t);
        case Curve::Linear:
            break;
    }
    return t;
}

}  // namespace

ClipPlayback::ClipPlayback(std::shared_ptr<const AnimationSet> animations, TextureCheck hasTexture)
    : _animations(std::move(animations)), _hasTexture(std::move(hasTexture)) {}

void ClipPlayback::play(const std::string& name, int startPosition, bool clearCallbacks) {
    std::shared_ptr<Animation> animation = _animations->getByName(name);
    // An unknown name changes nothing: the animation that was running goes on, with its position
    // and callbacks.
    if (!animation) {
        return;
    }
    _animation = animation;
    position = startPosition;
    if (clearCallbacks) {
        _callbacks.clear();
    }
    // A span start kept from the animation before would make landPreviousSpan compare keys of two
    // different animations.
    for (const auto& held : _byTimeline) {
        if (held) {
            held->_spanFrom = nullptr;
        }
    }
    // With constantTimeline the images stay with their timeline index across animations. Otherwise
    // they are dropped here and imageFor makes new ones; the flags are cleared first because
    // _byName can still hold the old images and getImage tests _stacked.
    if (!constantTimeline) {
        for (PiecePose* image : _stack) {
            image->_stacked = false;
            image->visible = false;
        }
        _stack.clear();
        _byTimeline.clear();
    }
    // The list never shrinks here, so kept images stay. It must be long enough before the first
    // update, because imageFor indexes it without a check.
    _byTimeline.resize(std::max(_byTimeline.size(), animation->timelineList.size()));
    _playing = true;
    // -1 means that no key has been shown yet, which makes the next update switch.
    _frame = -1;
    const auto& keys = animation->mainline->keys;
    _current = keys.empty() ? nullptr : keys.front().get();
    _next = keys.size() > 1 ? keys[1].get() : _current;
    update(0, true);
}

void ClipPlayback::update(double elapsed, bool forceNextFrame) {
    if (!_playing || !_animation) {
        return;
    }
    position += static_cast<double>(engine::toInt(elapsed)) * playbackSpeed;
    // This comes before the key switch, so a callback set at the animation's very end runs before
    // switchKey puts the position back to 0.
    fireCallbacks();
    // A callback may have started an animation without keys, which leaves _current null.
    if (!_playing || _current == nullptr) {
        return;
    }
    const int keyCount = static_cast<int>(_animation->mainline->keys.size());
    _spanStart = _current->time;
    _spanEnd = spanEndOf(_next);
    // The test against keyCount - 2 keeps the key at that index in place beyond its span, until
    // the position passes the animation's length.
    const bool due = position == 0 || _frame == -1 || (position > _spanEnd && _frame != keyCount - 2) ||
                     position > _animation->length || forceNextFrame;
    if (due) {
        switchKey();
        if (!_playing) {
            return;
        }
    }
    if (position < _spanEnd) {
        for (const auto& ref : *_current->refs) {
            tween(static_cast<std::size_t>(ref->timeline), position);
        }
    }
}

// A next key that is absent, at time 0 or beyond the animation gives the animation's length. So a
// single key at 0, being its own next, has a span over the whole animation.
double ClipPlayback::spanEndOf(const MainlineKey* next) const {
    const int length = _animation->length;
    return next == nullptr || next->time == 0 || next->time > length ? length : next->time;
}

void ClipPlayback::switchKey() {
    // A pointer and not a reference, because a listener below can change the animation and the
    // keys must then be fetched again.
    const auto* keys = &_animation->mainline->keys;
    const int last = static_cast<int>(keys->size()) - 2;
    // The search goes forward from the key shown and steps back one at most; it never rescans.
    if (_frame < last) {
        int index = std::max(_frame, 0);
        // With keys at 0, 100, 200 and 300 and the position at 150, the index runs from 0 to 2,
        // and since 200 is past 150 it steps back to 1, the key at 100.
        while (index < last && (*keys)[index]->time < position) {
            ++index;
        }
        if ((*keys)[index]->time > position) {
            index = std::max(index - 1, 0);
        }
        _frame = index;
    } else {
        // An animation with a single key always comes here, since last is then -1.
        _frame = 0;
    }
    if (position > _animation->length) {
        // The overshoot is dropped: at a length of 1000, a position of 1016 becomes 0, not 16.
        // Repeating callbacks are armed again for the next pass.
        position = 0;
        for (const auto& record : _callbacks) {
            record->called = false;
        }
        if (_animation->looping) {
            _frame = 0;
        } else {
            // Set before the dispatch, so that a listener calling play turns it on again and the
            // check below sees that. If it stays off, the images keep their last pose.
            _playing = false;
        }
        animationComplete.dispatch(*this);
        if (!_playing) {
            return;
        }
        // A listener may have started another animation: go on with its state.
        keys = &_animation->mainline->keys;
        if (keys->empty()) {
            return;
        }
    }
    // A non-looping animation at frame 0 keeps the _current and _next that play chose.
    if (_frame > 0 || _animation->looping) {
        _frame = std::min(_frame, static_cast<int>(keys->size()) - 1);
        _current = (*keys)[_frame].get();
        if (_frame + 1 < static_cast<int>(keys->size())) {
            _next = (*keys)[_frame + 1].get();
        }
        _spanStart = _current->time;
        _spanEnd = spanEndOf(_next);
    }
    pose();
    // NaN means not measured yet, so the size found on a first key is kept through later switches.
    if (std::isnan(animationWidth) && _frame == 0) {
        measure();
    }
}

// Writes the values of the timeline keys that the mainline key refers to. The raised _switches
// number is a stamp: images used in this pass get it, and the last loop hides those in the stack
// that still carry an older one.
void ClipPlayback::pose() {
    ++_switches;
    _childImages.clear();
    _smallestX = NO_SMALLEST;
    _smallestY = NO_SMALLEST;
    const auto& timelines = _animation->timelineList;
    std::size_t place = 0;
    for (const auto& ref : *_current->refs) {
        // A negative index becomes a huge one in this cast, so the range check below passes it
        // over too.
        const auto timeline = static_cast<std::size_t>(ref->timeline);
        if (timeline >= timelines.size() || timelines[timeline]->keys.empty()) {
            continue;
        }
        const auto& keys = timelines[timeline]->keys;
        // A key index out of range is moved to the nearest end: of three keys, -1 gives the first
        // and 7 gives the last.
        const std::size_t keyIndex = std::min(static_cast<std::size_t>(std::max(ref->key, 0)), keys.size() - 1);
        const Child* child = keys[keyIndex]->child.get();
        if (child == nullptr || !child->piece) {
            continue;
        }
        PiecePose& image = imageFor(timeline, *child);
        _childImages.push_back(&image);
        if (!image._stacked) {
            // The place is the count of pieces posed before this one. With A and C stacked and
            // refs to A, B and C, B goes in at 1, between them.
            _stack.insert(_stack.begin() + static_cast<std::ptrdiff_t>(std::min(place, _stack.size())), &image);
            image._stacked = true;
        }
        ++place;
        image._shownAt = _switches;
        // A swapped texture stays while the timeline shows the same piece.
        const std::string* texture = textureOf(*child->piece);
        // Names are compared by address, which works because textureName returns the same stored
        // string for the same piece name.
        if (texture != image._modelTexture) {
            image.texture = texture;
            image._modelTexture = texture;
            image.width = child->piece->width;
            image.height = child->piece->height;
        }
        // An excluded piece still has its place in the stack and its stamp; only its pose is left
        // alone.
        if (image.excluded) {
            continue;
        }
        image.pivotX = child->pixelPivotX;
        image.pivotY = child->pixelPivotY;
        image.x = child->x;
        // The model's y has the opposite sign to the image's; tween and landPreviousSpan flip it
        // the same way.
        image.y = -child->y;
        image.scaleX = child->scaleX;
        image.scaleY = child->scaleY;
        image.rotation = normalised(child->angle) * RADIANS_PER_DEGREE;
        _smallestX = std::min(_smallestX, static_cast<int>(engine::toInt(image.x)));
        _smallestY = std::min(_smallestY, static_cast<int>(engine::toInt(image.y)));
    }
    for (PiecePose* image : _stack) {
        image->visible = image->_shownAt == _switches;
    }
}

void ClipPlayback::measure() {
    // The box starts inside out, so if no piece is visible right stays below left and the size is
    // left unmeasured.
    double left = std::numeric_limits<double>::infinity();
    double top = left;
    double right = -left;
    double bottom = -left;
    for (const PiecePose* image : _stack) {
        if (!image->visible) {
            continue;
        }
        const double c = std::cos(image->rotation);
        const double s = std::sin(image->rotation);
        for (const auto& [u, v] :
             {std::pair{0, 0}, {image->width, 0}, {0, image->height}, {image->width, image->height}}) {
            // Each corner is taken relative to the pivot, scaled, turned, then moved. A piece 40
            // wide with pivot 10, scale 2 and x 100, unturned, reaches from 80 to 160.
            const double px = (u - image->pivotX) * image->scaleX;
            const double py = (v - image->pivotY) * image->scaleY;
            const double x = image->x + px * c - py * s;
            const double y = image->y + px * s + py * c;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) {
        return;
    }
    // Twice the smallest position's distance from the origin is added to the box: a smallest x of
    // -50 and a box 120 wide give 220.
    animationWidth = std::abs(2.0 * _smallestX) + (right - left);
    animationHeight = std::abs(2.0 * _smallestY) + (bottom - top);
}

void ClipPlayback::tween(std::size_t timeline, double at) {
    const auto& timelines = _animation->timelineList;
    if (timeline >= timelines.size() || timelines[timeline]->keys.empty()) {
        return;
    }
    const auto& keys = timelines[timeline]->keys;
    const TimelineKey* from = nullptr;
    const TimelineKey* to = nullptr;
    // Finds the last key at or before the time and the first one after it, which needs the keys in
    // rising order of time.
    for (const auto& key : keys) {
        if (key->time <= at) {
            from = key.get();
        } else {
            to = key.get();
            break;
        }
    }
    double fromTime = from ? from->time : _spanStart;
    double toTime = to ? to->time : _animation->length;
    // The last key blends back into the first over the rest of the animation.
    if (to == nullptr) {
        to = keys.front().get();
    }
    // Before the first key both ends are that key, so no property differs and the image is left as
    // it is.
    if (from == nullptr) {
        from = keys.front().get();
    }
    const Child& a = *from->child;
    const Child& b = *to->child;
    PiecePose& image = imageFor(timeline, a);
    if (image.excluded) {
        return;
    }
    // Must come before the blend, which then overwrites whatever also moves in the new span.
    landPreviousSpan(image, from);
    const double t = eased(*from, toTime == fromTime ? 0 : (at - fromTime) / (toTime - fromTime));
    const auto blend = [t](double& property, double x, double y) {
        // Properties that the two keys agree on are not written, so an alpha set from outside
        // lasts while the keys do not change it.
        if (x != y) {
            property = lerp(x, y, t);
        }
    };
    blend(image.pivotX, a.pixelPivotX, b.pixelPivotX);
    blend(image.pivotY, a.pixelPivotY, b.pixelPivotY);
    blend(image.x, a.x, b.x);
    blend(image.y, -a.y, -b.y);
    blend(image.scaleX, a.scaleX, b.scaleX);
    blend(image.scaleY, a.scaleY, b.scaleY);
    blend(image.alpha, a.alpha, b.alpha);
    if (a.angle != b.angle) {
        // The turn is scaled instead of blending the two angles, which would go the long way
        // round: from 350 to 10 without spin, the middle is 360, not 180.
        image.rotation = (a.angle + turn(a.angle, b.angle, from->spin) * t) * RADIANS_PER_DEGREE;
    }
}

void ClipPlayback::landPreviousSpan(PiecePose& image, const TimelineKey* from) {
    // The new start is stored at once, so each change of key is landed a single time. Null means
    // the first tween since play, with nothing to finish.
    const TimelineKey* previousFrom = std::exchange(image._spanFrom, from);
    if (previousFrom == nullptr || previousFrom == from) {
        return;
    }
    // The frames of a span stop short of its end, and a property that then holds still is left alone; so a change
    // that the span made (a piece hidden on the blow's key) would never be finished, nor one of a span shorter than
    // a frame. Land what changed since the span before on the key now reached. What no span animated stays as its
    // owner set it.
    const Child& a = *previousFrom->child;
    const Child& b = *from->child;
    const auto land = [](double& property, double x, double y) {
        // If a span fades alpha from 1 to 0 and its last frame left 0.05, a following span at 0
        // would never write it; this sets the 0.
        if (x != y) {
            property = y;
        }
    };
    land(image.pivotX, a.pixelPivotX, b.pixelPivotX);
    land(image.pivotY, a.pixelPivotY, b.pixelPivotY);
    land(image.x, a.x, b.x);
    land(image.y, -a.y, -b.y);
    land(image.scaleX, a.scaleX, b.scaleX);
    land(image.scaleY, a.scaleY, b.scaleY);
    land(image.alpha, a.alpha, b.alpha);
    if (a.angle != b.angle) {
        image.rotation = b.angle * RADIANS_PER_DEGREE;
    }
}

// Returns the timeline's image, making it on the first request. A later child with another piece
// gets the same image, and pose then changes its texture. The timeline must be within _byTimeline.
PiecePose& ClipPlayback::imageFor(std::size_t timeline, const Child& child) {
    std::shared_ptr<PiecePose>& held = _byTimeline[timeline];
    if (held) {
        return *held;
    }
    const std::shared_ptr<Piece>& piece = child.piece;
    const std::string* texture = textureOf(*piece);
    // Checked before anything is stored, so after a throw the slot is still empty and the next
    // request checks again.
    if (_hasTexture && !_hasTexture(*texture)) {
        throw engine::Error("[SpriterSprite] ERROR: Unable to find a texture for piece named: " + piece->name +
                            ". Make sure you've passed the correct folder prefix to your Animation Set (if you're "
                            "using one)");
    }
    held = std::make_shared<PiecePose>();
    held->piece = piece;
    held->texture = texture;
    held->_modelTexture = texture;
    held->width = piece->width;
    held->height = piece->height;
    held->tint = _tint;
    // Keys leave alpha alone unless it changes, so a piece that first shows hidden starts hidden.
    held->alpha = child.alpha;
    // Applies an exclusion that was asked for before this image existed.
    auto ignored = _ignored.find(piece->name);
    held->excluded = ignored != _ignored.end() && ignored->second;
    // When several timelines show pieces of one name, the image made last holds the entry; the
    // others are reached through _byTimeline.
    _byName[piece->name] = held;
    return *held;
}

// Images keep the address of the returned string, so entries of _textureNames must stay in place
// while images exist.
const std::string& ClipPlayback::textureName(const std::string& pieceName) {
    auto found = _textureNames.find(pieceName);
    if (found != _textureNames.end()) {
        return found->second;
    }
    const std::string& prefix = _animations->prefix;
    // With the prefix "hero/", "arm" becomes "hero/arm", while a name that already contains the
    // prefix is used as it is.
    std::string name = !prefix.empty() && pieceName.find(prefix) == std::string::npos ? prefix + pieceName : pieceName;
    return _textureNames.emplace(pieceName, std::move(name)).first->second;
}

// Remembers the name by the piece's address, which spares pose the lookup by string at each key
// switch.
const std::string* ClipPlayback::textureOf(const Piece& piece) {
    auto found = _pieceTextures.find(&piece);
    if (found != _pieceTextures.end()) {
        return found->second;
    }
    const std::string* name = &textureName(piece.name);
    _pieceTextures.emplace(&piece, name);
    return name;
}

PiecePose* ClipPlayback::imageOfTimeline(std::size_t timeline) const {
    return timeline < _byTimeline.size() ? _byTimeline[timeline].get() : nullptr;
}

// An exact name is found even when its image is not in the stack; a partial match counts only for
// stacked images, and the first one in the map's order is returned.
PiecePose* ClipPlayback::getImage(const std::string& pieceName, bool matchPartial) const {
    if (auto found = _byName.find(pieceName); found != _byName.end()) {
        return found->second.get();
    }
    if (matchPartial) {
        for (const auto& [name, image] : _byName) {
            if (name.find(pieceName) != std::string::npos && image->_stacked) {
                return image.get();
            }
        }
    }
    return nullptr;
}

void ClipPlayback::excludePiece(const std::string& pieceName, bool ignore) {
    // Kept for images that imageFor makes later. Both lists are then walked, because _byName can
    // hold images of earlier animations and _byTimeline can hold several of one name.
    _ignored[pieceName] = ignore;
    for (const auto& [name, image] : _byName) {
        if (name == pieceName) {
            image->excluded = ignore;
        }
    }
    for (const auto& image : _byTimeline) {
        if (image && image->name() == pieceName) {
            image->excluded = ignore;
        }
    }
}

void ClipPlayback::swapPiece(const std::string& pieceName, const std::string& newPiece) {
    const std::string& texture = textureName(newPiece);
    // A missing texture leaves the pieces as they were, where imageFor would throw.
    if (_hasTexture && !_hasTexture(texture)) {
        return;
    }
    for (const auto& image : _byTimeline) {
        if (image && image->name() == pieceName) {
            // _modelTexture is left alone on purpose of the check in pose: the swap then lasts
            // until the timeline shows a different piece.
            image->texture = &texture;
        }
    }
}

void ClipPlayback::unswapPiece(const std::string& pieceName) {
    for (const auto& image : _byTimeline) {
        if (image && image->name() == pieceName) {
            image->texture = textureOf(*image->piece);
        }
    }
}

void ClipPlayback::unswapAll() {
    if (!_animation) {
        return;
    }
    const auto& timelines = _animation->timelineList;
    for (std::size_t i = 0; i < _byTimeline.size(); ++i) {
        if (_byTimeline[i] && i < timelines.size() && !timelines[i]->keys.empty()) {
            // The texture goes back to that of the piece on the timeline's first key in the
            // current animation.
            _byTimeline[i]->texture = textureOf(*timelines[i]->keys.front()->child->piece);
        }
    }
}

void ClipPlayback::setColor(double rgb) {
    // Kept so that images made later start with the same tint.
    _tint = rgb;
    for (const auto& [name, image] : _byName) {
        image->tint = rgb;
    }
}

void ClipPlayback::addRecord(const engine::Object* owner, engine::CallbackId id, std::function<void()> call,
                             engine::Ms time, bool addOnce) {
    auto record = std::make_shared<Record>();
    record->owner = engine::WeakOwner(owner);
    record->id = id;
    record->call = std::move(call);
    const auto ms = static_cast<int>(engine::toInt(time.count()));
    // A time past the end is moved to the end: 1500 in an animation of 1000 becomes 1000. Before
    // any play there is no length to limit it by.
    record->time = _animation ? std::min(ms, _animation->length) : ms;
    record->once = addOnce;
    _callbacks.push_back(std::move(record));
}

void ClipPlayback::removeRecord(const engine::CallbackId& id) {
    std::erase_if(_callbacks, [&id](const auto& record) { return record->id == id; });
}

void ClipPlayback::fireCallbacks() {
    // Last added first. A record is spent before it runs, so one that plays the clip again from inside itself
    // is not called a second time by that play.
    std::size_t i = _callbacks.size();
    while (i > 0) {
        --i;
        // The call just made may have removed records. The walk then starts again from the new
        // end, and repeating records that have already run are skipped by their flag.
        if (i >= _callbacks.size()) {
            i = _callbacks.size();
            continue;
        }
        // This copy keeps the record alive while its function runs, even if that function removes
        // it from the list.
        std::shared_ptr<Record> record = _callbacks[i];
        if (record->called || record->time > position) {
            continue;
        }
        // The pin is held until the call is over; a record whose owner can no longer be pinned is
        // dropped without running.
        auto pinned = record->owner.pin();
        if (!pinned) {
            _callbacks.erase(_callbacks.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (record->once) {
            _callbacks.erase(_callbacks.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            record->called = true;
        }
        record->call();
        if (_callbacks.empty()) {
            return;
        }
    }
}

}  // namespace spriter
