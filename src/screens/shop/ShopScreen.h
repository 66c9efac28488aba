#pragma once
/// The shop between matches, and the hub of the game's road: title, shop, level select, party, match, shop
/// again. The shop scene draws everything; the screen holds the flow. It opens the level select over the scene
/// and turns the choice into a start wave or a challenge, starts the match, answers back and next, gives the gold
/// of the sack for a shared message, shows the campaign's congratulations once, and plays the shop's music.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Timers.h"
#include "engine/display/Quad.h"
#include "game/model/GameMode.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/levels/LevelSelectScreen.h"
#include "screens/shop/EndGameDialog.h"
#include "screens/shop/ShopScreenView.h"

namespace screens {

class ShopScreen final : public hearth::SizableGpuView {
public:
    static constexpr std::uint32_t BACKDROP = 0x121219;
    static constexpr engine::Ms END_GAME_DIALOG_DELAY{500};
    static constexpr engine::Ms VIDEO_OFFER_DELAY{1500};
    static constexpr int SACK_GOLD = 500;
    static inline const std::string SHARE_TEXT =
        "Check out: Riffwarden - An epic musical adventure (Android/iOS/Steam) ";

    /// The sharing service as the shop sees it; the game ships without one. `shareTwitter` answers whether the
    /// platform's sheet opened (the reward then waits for `twitterCompleted`); without one the web page opens and
    /// the reward follows at once.
    struct Sharing {
        std::function<bool(const std::string& text)> shareTwitter;
    };
    static inline Sharing sharing;
    static inline engine::Signal<> twitterCompleted;

    /// The video adverts as the shop sees them; the game ships without them, so the offer never shows.
    struct Adverts {
        std::function<bool()> isVideoAvailable;
        std::function<bool()> checkTimeout;
    };
    static inline Adverts adverts;

    /// The developer's key that unlocks the whole slot, in builds with the debug keys.
    static inline bool developerUnlock = false;
    static constexpr int UNLOCK_KEY = 85;  // U

    /// How `startGame` starts the match; the scene loader's by default.
    static inline std::function<void(const std::string& mode, bool showStory)> loadGame;

    explicit ShopScreen(bool skipToShop = false) : _skipToShop(skipToShop) { destroyMe = true; }
    void init() override;
    void destroy() override;
    void updateLayout() override;
    void transitionIn() override;

    bool goBack() override;
    void goNext() override;

    const std::shared_ptr<ShopScreenView>& shopView() const { return _shopView; }
    /// Null until the first Play in the store view.
    const std::shared_ptr<LevelSelectScreen>& levelSelect() const { return _levelSelect; }
    const std::shared_ptr<EndGameDialog>& endGameDialog() const { return _endGameDialog; }
    const std::string& selectedMode() const { return _selectedMode; }
    bool showStory() const { return _showStory; }
    bool isStartingGame() const { return _isStartingGame; }

    void startGame();
    void onTweetSacClicked();

private:
    void onStoreBackClicked();
    void onStorePlayClicked();
    void onIntroClicked();
    void onLevelClicked(int waveIndex);
    void onDay2Clicked();
    void onSurvivalClicked();
    void onEndlessClicked();
    void onLevelSelectClosed();
    void toPartyView(int wave);
    void onTwitterShareComplete();
    void showEndGameDialog();
    void onEndGameDialogClosed();
    void showVideoAd();

    bool _skipToShop;
    std::shared_ptr<engine::Quad> _bg;
    std::shared_ptr<ShopScreenView> _shopView;
    std::shared_ptr<LevelSelectScreen> _levelSelect;
    std::shared_ptr<EndGameDialog> _endGameDialog;
    std::string _selectedMode = game::GameMode::NORMAL;
    bool _showStory = false;
    bool _isStartingGame = false;
    engine::TimerId _endGameTimer = 0;
    engine::TimerId _videoTimer = 0;
};

}  // namespace screens
