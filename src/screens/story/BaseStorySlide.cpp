/*
 * Runs the timed show of a story slide and takes it down again. init makes the layer and lets the
 * slide fill it through create; the show then goes through addTimeout and addTween, which record
 * what they start. leave moves the layer out and ends in killAll, which cancels the recorded work
 * and empties the slide; destroy takes the same path without the motion. Clips are ticked by the
 * shared animation clock or, when there is none, by the slide's own frames.
 */
#include "screens/story/BaseStorySlide.h"

#include "engine/core/Log.h"
#include "engine/display/DisplayProperties.h"
#include "hearth/textures/Textures.h"
#include "spriter/AnimationSet.h"

namespace screens {

namespace {
constexpr const char* COMIC_SET = "comic";

}  // namespace

void BaseStorySlide::init() {
    hearth::SizableGpuView::init();
    _layer = engine::make<engine::Sprite>();
    addChild(_layer);
    if (animations == nullptr) {
        enterFrame.add(this, &BaseStorySlide::stepClips);
    }
    // Comes last because slides add their pictures to layer(), which has to exist by then.
    create();
}

void BaseStorySlide::stepClips(double seconds) {
    for (const auto& weak : _clips) {
        // The list does not keep a clip alive; one that has gone is skipped.
        if (auto clip = weak.lock()) {
            clip->advanceTime(seconds);
        }
    }
}

void BaseStorySlide::clearAnimations() {
    if (animations != nullptr) {
        animations->clear();
    }
}

void BaseStorySlide::transitionOut() {
    clearAnimations();
    _clips.clear();
    completed.removeAll();
}

void BaseStorySlide::leave(double dx, double dy, engine::Ease ease) {
    // Named with its class on purpose: slides call leave from their own transitionOut, so a
    // virtual call here would recurse without end.
    BaseStorySlide::transitionOut();
    addTween(*_layer, LEAVE_TIME, {.x = _layer->x() + dx, .y = _layer->y() + dy},
             {.ease = ease, .onComplete = [this] { onTransitionOutComplete(); }});
}

void BaseStorySlide::onTransitionOutComplete() {
    killAll();
    removeFromParent();
}

engine::TimerId BaseStorySlide::addTimeout(std::function<void()> call, engine::Ms delay) {
    const engine::TimerId id = engine::after(this, delay, std::move(call));
    // The id stays in the list after its step has run, so pendingTimeouts counts recorded steps,
    // not just those still waiting.
    _timeouts.push_back(id);
    return id;
}

engine::TweenId BaseStorySlide::addTween(engine::DisplayObject& target, engine::Ms duration, StoryTweenValues values,
                                         StoryTweenOptions options) {
    std::vector<std::pair<engine::Property, double>> ends;
    // NaN marks a value as unset because 0 is a real target, as when a layer slides to x 0.
    if (!std::isnan(values.alpha)) {
        ends.emplace_back(engine::alphaOf(target), values.alpha);
    }
    if (!std::isnan(values.x)) {
        ends.emplace_back(engine::xOf(target), values.x);
    }
    if (!std::isnan(values.y)) {
        ends.emplace_back(engine::yOf(target), values.y);
    }
    engine::TweenOptions tween;
    tween.delay = options.delay;
    tween.ease = options.ease;
    tween.onComplete = std::move(options.onComplete);
    const engine::TweenId id = engine::tweens().to(this, duration, ends, std::move(tween));
    _tweens.push_back({id, std::move(ends)});
    return id;
}

void BaseStorySlide::fadeIn(engine::DisplayObject& target, engine::Ms delay) {
    // Set at once, so that the target is also unseen during the delay.
    target.setAlpha(0);
    addTween(target, FADE_TIME, {.alpha = 1}, {.delay = delay});
}

void BaseStorySlide::killAll() {
    for (auto id = _timeouts.rbegin(); id != _timeouts.rend(); ++id) {
        engine::cancel(*id);
    }
    // A motion stopped early lands where it was going, but what it would have done at its end is not done.
    for (auto tween = _tweens.rbegin(); tween != _tweens.rend(); ++tween) {
        // Finished motions are skipped, so their old ends cannot overwrite a later position. The
        // newest goes first; if two running motions share a property, the older one's end is
        // written last.
        if (engine::tweens().isRunning(tween->id)) {
            engine::tweens().cancel(tween->id);
            for (auto& [property, end] : tween->ends) {
                property.set(end);
            }
        }
    }
    _timeouts.clear();
    _tweens.clear();
    _clips.clear();
    removeChildren();
}

std::size_t BaseStorySlide::pendingTimeouts() const {
    return _timeouts.size();
}

std::shared_ptr<spriter::SpriterClip> BaseStorySlide::createAnimation() {
    std::shared_ptr<const spriter::AnimationSet> set;
    if (hearth::Textures::clips().has(COMIC_SET)) {
        set = hearth::Textures::clips().get(COMIC_SET);
    } else {
        // Without its set the clip stands empty and plays nothing.
        set = std::make_shared<spriter::AnimationSet>();
    }
    auto atlas = hearth::Textures::storyAtlas();
    auto clip = engine::make<spriter::SpriterClip>(
        std::move(set), [atlas](const std::string& piece) { return atlas ? atlas->getTexture(piece) : nullptr; });
    // A clip goes to one ticker or the other; on both it would advance twice a frame.
    if (animations != nullptr) {
        animations->add(clip);
    } else {
        _clips.push_back(clip);
    }
    return clip;
}

std::shared_ptr<engine::Image> BaseStorySlide::storyImage(const std::string& name, double width, double height) {
    auto atlas = hearth::Textures::storyAtlas();
    if (auto texture = atlas ? atlas->getTexture(name) : nullptr) {
        return engine::make<engine::Image>(std::move(texture));
    }
    engine::log("[StorySlide] The story has no picture {}; it stays empty", name);
    auto image = engine::make<engine::Image>(hearth::Textures::getColor(0x222222));
    image->setWidth(width);
    image->setHeight(height);
    image->setVisible(false);
    return image;
}

void BaseStorySlide::destroy() {
    killAll();
    completed.removeAll();
    hearth::SizableGpuView::destroy();
}

}  // namespace screens
