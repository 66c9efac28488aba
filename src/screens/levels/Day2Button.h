#pragma once
/// The banner of the level select that starts the second day, once the campaign is won. A leaderboard button sits
/// on its right-hand part and opens the second day's board, the insane one on an insane slot.

#include <memory>

#include "engine/core/Signal.h"
#include "engine/display/Sprite.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/ui/IButtonDispatcher.h"

namespace hearth {
class RollOverHandler;
}

namespace screens {

class Day2Button final : public engine::Sprite, public hearth::IButtonDispatcher {
public:
    static constexpr double PRESSED_SCALE = 0.99;
    static constexpr double SCORES_HEIGHT = 0.65;  // of the banner's height
    static constexpr double SCORES_RIGHT = 0.82;   // of the banner's width
    static constexpr double SCORES_RISE = 0.55;    // of its own height above the banner's middle

    void init() override;
    void destroy() override;

    engine::Signal<> playClicked;

    const std::shared_ptr<hearth::GpuButton>& button() const { return _button; }
    const std::shared_ptr<hearth::GpuButton>& scoresButton() const { return _scoresButton; }

    /// Only once the banner has fully faded in.
    void dispatchButtonEvent() override;

private:
    void onPlay() { playClicked.dispatch(); }
    void onScores();

    std::shared_ptr<hearth::GpuButton> _button;
    std::shared_ptr<hearth::GpuButton> _scoresButton;
    std::shared_ptr<hearth::RollOverHandler> _rollOver;
};

}  // namespace screens
