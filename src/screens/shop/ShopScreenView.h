#pragma once
/// Everything the shop shows: an old shopkeeper puffing his pipe behind a counter, the wall of his shop, the gold
/// sign, the upgrade panel of cards and, raised from behind the counter, the party's loadout panel, with Back and
/// Play on the counter's corners. The store view shows the keeper and the cards; the party view slides the store
/// aside and raises the loadout. A card picked from a strip opens over the scene.
///
/// The scene decides nothing about the road through the game: it reports Back and Play, and the shop screen says
/// which view to show. Only Back in the party view returns to the store on its own.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/particles/ParticleSystem.h"
#include "engine/display/text/TextField.h"
#include "engine/render/Geometry.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/ui/StrokedButton.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/shop/cards/ShopCard.h"
#include "screens/shop/cards/ShopLoadoutPanel.h"
#include "screens/shop/cards/ShopUpgradePanel.h"
#include "spriter/SpriterClip.h"

namespace screens {

class ShopScreenView final : public hearth::SizableGpuView {
public:
    static inline const std::string STORE_VIEW = "storeView";
    static inline const std::string PARTY_VIEW = "partyView";

    static constexpr engine::Ms FIRST_PUFF{3000};
    static constexpr engine::Ms SMOKE_RESTART{1600};
    static constexpr engine::Ms EXHALE_AT{1400};  // of the puff's animation
    static constexpr engine::Ms SLEEP_AFTER{6000};
    static constexpr engine::Ms NEXT_PUFF_MIN{5000};
    static constexpr engine::Ms NEXT_PUFF_SPREAD{12000};
    static constexpr double SLEEP_CHANCE = 0.2;
    static constexpr double PARTICLE_SPEED = 0.35;

    /// Makes the video offer when the shop screen asks for it; the game ships without one.
    static inline std::function<std::shared_ptr<hearth::SizableGpuView>()> makeSupportGameView;

    void init() override;
    void destroy() override;
    void updateLayout() override;
    /// The store view's or the party view's controls, Play first.
    void restoreFocus(bool selectDefault = false) override;
    /// Shows the current gold and refreshes the doors of the unit cards.
    void transitionIn() override;

    /// Slides to the store or the party view; ignored during a slide.
    void showView(const std::string& view, bool animate = true);
    const std::string& currentView() const { return _currentView; }
    bool inTransition() const { return _inTransition; }

    void showTwitterSac();
    void hideTwitterSac();
    void showSupportGameView();
    /// The video offer while it is on the stage.
    bool supportGameViewShown() const;

    /// The card open over the scene, or null.
    ShopCard* selectedCard() const { return _selectedCard; }
    void closeCard();

    /// Unlocks every unit and wave of the slot: a developer's key.
    void onUnlockAllClicked();

    /// The start wave that a normal match records; the level select chooses the real one.
    int startWave() const { return 0; }

    engine::Signal<> backClicked;
    engine::Signal<> playClicked;
    engine::Signal<> tweetSacClicked;

    const std::shared_ptr<hearth::StrokedButton>& playButton() const { return _playButton; }
    const std::shared_ptr<hearth::StrokedButton>& backButton() const { return _backButton; }
    const std::shared_ptr<hearth::GpuButton>& tweetSac() const { return _tweetSac; }
    const std::shared_ptr<ShopUpgradePanel>& upgrades() const { return _upgrades; }
    const std::shared_ptr<ShopLoadoutPanel>& loadout() const { return _loadout; }
    const std::shared_ptr<spriter::SpriterClip>& oldMan() const { return _oldMan; }
    /// Whether the keeper dozes: for the playtests' eyes.
    bool keeperAsleep() const { return _asleep; }
    /// How many of the keeper's hands ("hand_desk") or skull candles ("skull") are on show: his clip's and the
    /// loose stand-ins together.
    int shownOnCounter(const std::string& piece) const;
    const engine::TextField& goldText() const { return *_goldText; }

private:
    void buildWall();
    void buildPanels();
    void layOutPanels();
    hearth::FocusTargets currentTargets() const;
    void onLoadoutFocusChanged();
    void buildKeeper();
    void layOutWall();
    void layOutKeeper(double counterTop);
    void startEndlessTweens();
    /// The glows, and the sack when shown, follow the candle on the counter.
    void placeCandle();
    void recordOrigins();
    void updateFocusOrder();
    void onFrame(double seconds);
    void onGoldChanged();
    void onBackClicked();
    void onPlayClicked();
    void onTweetSacClicked() { tweetSacClicked.dispatch(); }
    bool storeHasFocus() const;
    void onFocusMoveFailed(const std::string& direction);
    void onFocusMoved(const std::string& direction, engine::DisplayObject* target);
    void onLoadoutSelected(bool valid);
    void onTabChanged() { updateFocusOrder(); }
    void slideToParty(engine::Ms duration);
    void slideToStore(engine::Ms duration);
    void tweenX(engine::DisplayObject& object, double x, engine::Ms duration, engine::Ease ease,
                engine::Ms delay = engine::Ms{0});
    /// The objects that slide with the store, by how far.
    std::vector<engine::DisplayObject*> storeMovers(bool withGold) const;

    // The shopkeeper's schedule.
    void addTimeout(engine::Ms delay, std::function<void()> call);
    void scheduleAPuff();
    void takeAPuff();
    void onSmokeEnded();
    void fallAsleep();

    // The card pop-up.
    void onCardSelected(ShopCard* picked);
    void openCard(const std::shared_ptr<ShopCard>& card);
    void onCloseCardClicked() { closeCard(); }
    void onUnderlayTouched(engine::TouchEvent& event);
    void finishClosingCard();
    void addPopUpTimer(engine::Ms delay, std::function<void()> call);

    std::string _currentView = STORE_VIEW;
    bool _inTransition = false;
    bool _laidOut = false;
    bool _forceSleep = true;
    bool _asleep = false;
    double _counterTop = 0;
    std::map<const engine::DisplayObject*, engine::Point> _originPositions;
    std::vector<engine::TimerId> _timeoutIds;
    engine::TimerId _firstPuff = 0;
    std::vector<engine::TweenId> _endlessTweens;

    std::shared_ptr<engine::Sprite> _wallLayer;
    std::shared_ptr<engine::Image> _calendar;
    std::shared_ptr<engine::Image> _shelf;
    std::shared_ptr<ShopUpgradePanel> _upgrades;
    std::shared_ptr<ShopLoadoutPanel> _loadout;
    std::shared_ptr<engine::Sprite> _oldManContainer;
    std::shared_ptr<spriter::SpriterClip> _oldMan;
    std::shared_ptr<engine::ParticleSystem> _smokeParticles;
    std::shared_ptr<engine::ParticleSystem> _exhaleParticles;
    engine::Image* _pipeGlow = nullptr;
    std::shared_ptr<engine::Sprite> _counterTopLayer;
    std::shared_ptr<engine::Image> _desk1;
    std::shared_ptr<engine::Image> _desk2;
    std::shared_ptr<engine::Image> _hand;
    std::shared_ptr<engine::Image> _skullCandle;
    std::shared_ptr<engine::Image> _candleGlow;
    std::shared_ptr<engine::Image> _candleGlow2;
    std::shared_ptr<hearth::GpuButton> _tweetSac;
    std::shared_ptr<hearth::StrokedButton> _backButton;
    std::shared_ptr<hearth::StrokedButton> _playButton;
    std::shared_ptr<engine::Sprite> _popUpContent;
    std::shared_ptr<engine::Quad> _popUpUnderlay;
    std::shared_ptr<engine::Image> _goldSign;
    std::shared_ptr<engine::TextField> _goldText;
    std::shared_ptr<hearth::SizableGpuView> _supportGameView;

    ShopCard* _selectedCard = nullptr;
    std::shared_ptr<ShopCard> _selectedCardRef;
    engine::DisplayObjectContainer* _selectedCardParent = nullptr;
    engine::Point _cardOrigin;
    std::vector<engine::TimerId> _popUpTimers;
};

}  // namespace screens
