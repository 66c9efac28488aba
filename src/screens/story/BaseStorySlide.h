#pragma once
/// One page of the comic that opens a new save: its panels, captions and little animated pieces, shown in a timed
/// show. A slide records the steps and motions it starts, so that leaving or ending the story can stop them all
/// at once, and says `completed` once its show has gone far enough for the player to turn the page.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AnimationClock.h"
#include "engine/core/Ease.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "hearth/views/SizableGpuView.h"
#include "spriter/SpriterClip.h"

namespace screens {

/// How a slide's tween runs.
struct StoryTweenOptions {
    engine::Ease ease = engine::Ease::Linear;
    engine::Ms delay{0};
    std::function<void()> onComplete;
};

/// The values a slide's tween moves: alpha, x and y of a display object; unset ones stay.
struct StoryTweenValues {
    double alpha = NAN;
    double x = NAN;
    double y = NAN;
};

class BaseStorySlide : public hearth::SizableGpuView {
public:
    /// The time a slide takes to leave.
    static constexpr engine::Ms LEAVE_TIME{700};
    /// A picture or clip that fades in takes this long.
    static constexpr engine::Ms FADE_TIME{500};

    /// The display's animation clock, on which the comic clips play; set once at start-up. Without it the clips
    /// are stepped by the frames of the slide itself.
    static inline engine::AnimationClock* animations = nullptr;

    BaseStorySlide() = default;
    void init() override;
    void destroy() override;

    /// Builds the slide's pictures and clips; called once at construction.
    virtual void create() {}
    /// Starts the show.
    void transitionIn() override {}
    /// Stops the comic clips, forgets the listeners of `completed`; slides then start their exit motion.
    void transitionOut() override;

    /// Stops every recorded step and motion (motions land on their ends without their completion) and removes
    /// the slide's children. Safe to call more than once.
    void killAll();

    /// Runs `call` once after `delay` of wall time, recorded.
    engine::TimerId addTimeout(std::function<void()> call, engine::Ms delay);
    /// Tweens `target` towards `values`, recorded.
    engine::TweenId addTween(engine::DisplayObject& target, engine::Ms duration, StoryTweenValues values,
                             StoryTweenOptions options = StoryTweenOptions());
    /// A new clip of the comic set on the story atlas, ticking on the display's clock; the caller adds, scales
    /// and plays it. Without the set the clip shows nothing.
    std::shared_ptr<spriter::SpriterClip> createAnimation();
    /// A picture of the story atlas. One that the atlas lacks is drawn empty, at the given size, so that the
    /// layout still holds.
    static std::shared_ptr<engine::Image> storyImage(const std::string& name, double width = 1000, double height = 700);
    /// Stops, clears and clears the clips of the display's clock.
    static void clearAnimations();

    engine::Sprite& layer() const { return *_layer; }
    /// Once the slide's show has gone far enough to move on.
    engine::Signal<> completed;

    std::size_t pendingTimeouts() const;

protected:
    /// Leaves by moving the layer by (dx, dy) over the leave time; the slide then removes itself.
    void leave(double dx, double dy, engine::Ease ease);
    /// Fades `target` in from alpha 0 over the fade time, recorded.
    void fadeIn(engine::DisplayObject& target, engine::Ms delay = engine::Ms{0});
    void onTransitionOutComplete();

private:
    void stepClips(double seconds);

    struct RecordedTween {
        engine::TweenId id;
        std::vector<std::pair<engine::Property, double>> ends;
    };

    std::shared_ptr<engine::Sprite> _layer;
    std::vector<engine::TimerId> _timeouts;
    std::vector<RecordedTween> _tweens;
    /// Clips stepped by the slide's own frames when no display clock is set.
    std::vector<std::weak_ptr<spriter::SpriterClip>> _clips;
};

}  // namespace screens
