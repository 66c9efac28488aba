#pragma once
/// The credits over the title: a dark backdrop over the whole screen and the credits page on the vector layer
/// above it. A press on the backdrop, or a focus press, closes them. On desktop both fade and the page grows
/// into place; on phones and tablets they come and go at once. The title keeps one and shows it again.

#include <memory>

#include "engine/core/Signal.h"
#include "engine/display/Sprite.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/title/CreditsClip.h"

namespace screens {

class CreditsView final : public hearth::SizableGpuView {
public:
    static constexpr double BACKDROP_ALPHA = 0.93;
    static constexpr double BACKDROP_ALPHA_MOBILE = 0.85;
    static constexpr double PAGE_START_SCALE = 1.2;

    /// `classicStage` is the vector layer the page is shown on.
    explicit CreditsView(engine::DisplayObjectContainer* classicStage) : _classicStage(classicStage) {}
    void init() override;
    void destroy() override;
    void updateLayout() override;
    void transitionIn() override;
    void transitionOut() override;
    /// Takes the backdrop and the page away at once, then says `closing`.
    void close();
    /// Whether the backdrop and the page take touches.
    void setMouseEnabled(bool value);

    bool shown() const { return parent() != nullptr; }
    engine::Signal<> closing;

    const std::shared_ptr<hearth::GpuButton>& underlay() const { return _underlay; }
    engine::Sprite& creditsLayer() const { return *_creditsLayer; }
    CreditsClip& clip() const { return *_creditSwc; }

private:
    bool _desktop = true;
    engine::DisplayObjectContainer* _classicStage;
    std::shared_ptr<hearth::GpuButton> _underlay;
    std::shared_ptr<engine::Sprite> _creditsLayer;
    std::shared_ptr<CreditsClip> _creditSwc;
};

}  // namespace screens
