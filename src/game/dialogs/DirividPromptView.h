#pragma once
/// The town's pet asks, over a lost match, whether the player likes the game: Yes pays 500 gold into the balance and
/// opens the store's review page a moment later; No only closes. The prompt drops in from above and leaves upwards
/// once, whichever answer comes first. The match goes on behind it in its game-over state.

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Time.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/views/SizableGpuView.h"

namespace game {

class DirividPromptView final : public hearth::SizableGpuView {
public:
    static inline const std::string PICTURE = "hud/dirividPrompt";
    static inline const std::string EYES = "hud/dirividPrompt-Eyes";
    static constexpr int REWARD = 500;
    static constexpr double UNDERLAY_ALPHA = 0.65;
    static constexpr engine::Ms FADE{300};
    static constexpr engine::Ms DROP{700};
    static constexpr engine::Ms DROP_DELAY{150};
    static constexpr double BLINK_MS = 100;  // game time
    /// Wall time from Yes to the review page: longer in the campaign, whose game over has more to show.
    static constexpr engine::Ms LINK_DELAY_CAMPAIGN{2000};
    static constexpr engine::Ms LINK_DELAY{1000};

    /// Opens a page in the browser; the entry sets it.
    static inline std::function<void(const std::string& url)> openUrl;

    void init() override;
    void destroy() override;
    void updateLayout() override;
    void transitionIn() override;
    void transitionOut() override;

    void onYes();
    void onNo();
    bool inTransition() const { return _inTransition; }
    const std::shared_ptr<hearth::GpuButton>& yesButton() const { return _yes; }
    const std::shared_ptr<hearth::GpuButton>& noButton() const { return _no; }

private:
    void blink();
    double restingY() const;

    std::shared_ptr<hearth::GpuButton> _underlay;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::Image> _picture;
    std::shared_ptr<engine::Image> _eyes;
    std::shared_ptr<engine::DisplayObject> _question;
    std::shared_ptr<engine::Image> _noText;
    std::shared_ptr<engine::Image> _yesText;
    std::shared_ptr<hearth::GpuButton> _no;
    std::shared_ptr<hearth::GpuButton> _yes;
    bool _inTransition = false;
};

}  // namespace game
