#pragma once
/// The picture of the won campaign: the town saved at dawn, over a black backdrop that fades in over the match
/// still running underneath. Presses count only once the picture has fully faded in; then a press (a tap, a
/// click, or a select on the keyboard or pad, since the picture holds the focus) tells the host to move on.

#include <memory>

#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/display/Image.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class VictoryView final : public hearth::SizableGpuView {
public:
    /// The victory artwork's region.
    static constexpr const char* PICTURE = "victory/victoryScreen";
    static constexpr engine::Ms BACKDROP_DELAY{100};
    static constexpr engine::Ms BACKDROP_FADE{1000};
    static constexpr engine::Ms PICTURE_DELAY{1000};
    static constexpr engine::Ms PICTURE_FADE{2000};

    /// The backdrop, still clear.
    void init() override;
    /// The backdrop covers the view; the picture fills its height, centred.
    void updateLayout() override;
    /// The picture comes, and the fades run; call it once the view has its size.
    void transitionIn() override;

    const std::shared_ptr<engine::Image>& backdrop() const { return _bg; }
    const std::shared_ptr<hearth::GpuButton>& picture() const { return _picture; }
    /// Presses now count.
    bool isWaiting() const { return _waiting; }

    /// The player pressed the picture after its fade.
    engine::Signal<> completed;
    /// The picture has fully faded in.
    engine::Signal<> transitionInCompleted;

private:
    void layoutPicture();
    void onFadedIn();
    void onPressed();

    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<hearth::GpuButton> _picture;
    bool _waiting = false;
};

}  // namespace screens
