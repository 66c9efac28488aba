#pragma once
/// The light of the time of day over the campaign's town: a warm wash in the morning, none at noon, a rose dusk in
/// the evening and a deep violet night. A change of the time cross-fades the old light into the new.

#include <memory>
#include <string>

#include "engine/display/Quad.h"
#include "hearth/views/SizableGpuView.h"

namespace game {

class SunOverlay : public hearth::SizableGpuView {
public:
    /// In wall ms.
    static constexpr double FADE_TIME = 1000;

    void init() override;
    void destroy() override;
    void updateLayout() override;

    /// Shows the light of `time` (a time-of-day key), fading over `duration` ms; only the campaign has one.
    void setTime(const std::string& time, double duration = FADE_TIME);
    const std::string& currentTime() const { return _currentTime; }
    /// The wash shown now, or null.
    const engine::Quad* image() const { return _image.get(); }

private:
    void onTimeOfDayChanged(std::string time);

    std::shared_ptr<engine::Quad> _image;
    std::string _currentTime;
};

}  // namespace game
