#pragma once
/// The screen the game opens on and the shop goes back to. A dark backdrop fades in with the title music, then
/// the animated title scene takes the stage with its buttons. Play leads on: with no save slot yet, a first slot
/// and the story; otherwise the profiles board, and from the chosen slot the story or the shop. The credits, and
/// on desktop the settings, open over it.

#include <functional>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/display/Quad.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/settings/DesktopSettingsView.h"
#include "screens/title/CreditsView.h"
#include "screens/title/ProfilesDialog.h"
#include "screens/title/TitleScreenView.h"

namespace screens {

class TitleScreen final : public hearth::SizableGpuView {
public:
    static constexpr std::uint32_t BACKDROP = 0x121219;
    static constexpr engine::Ms BACKDROP_FADE{1000};
    static constexpr double MUSIC_VOLUME = 0.7;

    explicit TitleScreen(bool skipToShop = false) : _skipToShop(skipToShop) { destroyMe = true; }
    void init() override;
    void destroy() override;
    void updateLayout() override;
    void transitionIn() override;

    bool goBack() override;
    void goNext() override;
    /// Closes the settings when they show, else opens them.
    void toggleSettings();

    /// Null for the first second.
    const std::shared_ptr<TitleScreenView>& titleScreen() const { return _titleScreen; }
    /// While the board is open, until it starts to leave.
    const std::shared_ptr<ProfilesDialog>& profiles() const { return _profiles; }
    /// Null until first opened; it is kept afterwards.
    const std::shared_ptr<CreditsView>& creditsView() const { return _creditsView; }
    bool settingsShown() const { return _settings && _settings->parent() != nullptr; }
    bool creditsShown() const { return _creditsView && _creditsView->shown(); }
    bool isTransitioning() const { return _isTransitioning; }

private:
    void advanceTime(double seconds);
    void createTitleScreen();
    void onTitlePlayClicked();
    void onSaveSelected();
    void onProfileClosed();
    void onCreditsClicked();
    void onSettingsClicked();
    void onSettingsClosed();
    void startGame(bool showStory);
    void showStore();
    void restoreSceneFocus();

    bool _skipToShop;
    std::shared_ptr<engine::Quad> _bg;
    std::shared_ptr<TitleScreenView> _titleScreen;
    std::shared_ptr<ProfilesDialog> _profiles;
    std::shared_ptr<DesktopSettingsView> _settings;
    std::shared_ptr<CreditsView> _creditsView;
    bool _isTransitioning = false;
};

}  // namespace screens
