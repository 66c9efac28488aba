/*
 * Runs the shop: it owns the shop view, lays the level select and the end-of-game dialog over it
 * when needed, and turns their signals into navigation, saves and a game start. Play first opens
 * the level select; a chosen wave leads to the party view, where play again calls startGame, while
 * survival and endless start at once. The wave travels through GameModel::selectedWave, the mode
 * and the story flag through members.
 */
#include "screens/shop/ShopScreen.h"

#include "engine/core/Object.h"
#include "game/core/Sounds.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/services/Analytics.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/input/KeyManager.h"
#include "screens/SceneLoader.h"

namespace screens {

namespace {
constexpr double NO_MUSIC = 0;
}  // namespace

void ShopScreen::init() {
    hearth::SizableGpuView::init();
    _bg = engine::make<engine::Quad>(1, 1, BACKDROP);
    addChild(_bg);
    // Must come before the slot is read further down, where it is used without a null check.
    if (!game::GameModel::currentSave()) {
        // A developer start in the shop has no slot yet.
        game::GameModel::setCurrentSave(std::make_shared<game::SaveGameData>());
    }
    _shopView = engine::make<ShopScreenView>();
    _shopView->backClicked.add(this, &ShopScreen::onStoreBackClicked);
    _shopView->playClicked.add(this, &ShopScreen::onStorePlayClicked);
    _shopView->tweetSacClicked.add(this, &ShopScreen::onTweetSacClicked);
    addChild(_shopView);

    const auto& slot = game::GameModel::currentSave();
    if (!hearth::DeviceUtils::onDesktop() && !slot->hasTweetedForGold) {
        _shopView->showTwitterSac();
    }
    // The dialog goes before the video offer, so one visit schedules at most one of them. When the
    // dialog wins, videoAdTriggered stays set, since only showVideoAd clears it here.
    if (game::GameModel::isCampaignComplete() && !slot->isEndGameDialogComplete) {
        _endGameTimer = engine::after(this, END_GAME_DIALOG_DELAY, [this] {
            // Zero marks that no timer is pending, so destroy does not cancel one that has already
            // fired.
            _endGameTimer = 0;
            showEndGameDialog();
        });
    } else if (game::GameModel::videoAdTriggered && game::GameModel::adsEnabled && adverts.isVideoAvailable &&
               adverts.isVideoAvailable() && adverts.checkTimeout && adverts.checkTimeout()) {
        showVideoAd();
    }
    if (developerUnlock) {
        hearth::KeyManager::addCallback(
            this, [this](int) { _shopView->onUnlockAllClicked(); }, UNLOCK_KEY);
    }
}

// The timers go first because their callbacks use the views destroyed below. The dialog leaves its
// parent after its exit, so it is destroyed through its member and not through the child list.
void ShopScreen::destroy() {
    engine::cancel(_endGameTimer);
    engine::cancel(_videoTimer);
    twitterCompleted.remove(this, &ShopScreen::onTwitterShareComplete);
    if (_levelSelect) {
        _levelSelect->destroy();
    }
    if (_endGameDialog) {
        _endGameDialog->destroy();
    }
    if (_shopView) {
        _shopView->destroy();
    }
    removeChildren();
    hearth::SizableGpuView::destroy();
}

void ShopScreen::updateLayout() {
    // The quad is 1 by 1, so its scale is its size: a view 1280 wide needs a scale of 1280.
    _bg->setScaleX(viewWidth());
    _bg->setScaleY(viewHeight());
    _shopView->setSize(viewWidth(), viewHeight());
    // A level select that is off the display list is skipped; onStorePlayClicked sizes it when it
    // is added again.
    if (_levelSelect && _levelSelect->parent() != nullptr) {
        _levelSelect->setSize(viewWidth(), viewHeight());
    }
    if (_endGameDialog && _endGameDialog->parent() != nullptr) {
        _endGameDialog->setSize(viewWidth(), viewHeight());
    }
}

void ShopScreen::transitionIn() {
    _shopView->transitionIn();
    _shopView->restoreFocus(true);
    game::Sounds::playMusic(game::Sounds::MUSIC_SHOP);
}

// Undoes one layer per call, the topmost first: level select, party view, open card, and then the
// shop itself. While the support view is shown it does nothing and returns false.
bool ShopScreen::goBack() {
    if (_shopView->supportGameViewShown()) {
        return false;
    }
    if (_levelSelect && _levelSelect->isOpen()) {
        _levelSelect->transitionOut();
    } else if (_shopView->currentView() == ShopScreenView::PARTY_VIEW) {
        _shopView->showView(ShopScreenView::STORE_VIEW);
    } else if (_shopView->selectedCard() != nullptr) {
        _shopView->closeCard();
    } else {
        onStoreBackClicked();
    }
    return true;
}

// Acts as a press of the play button, but not under an open card or level select, nor while the
// button is disabled.
void ShopScreen::goNext() {
    if (_shopView->selectedCard() != nullptr || (_levelSelect && _levelSelect->isOpen())) {
        return;
    }
    if (_shopView->playButton()->isEnabled()) {
        _shopView->playButton()->dispatchButtonEvent();
    }
}

void ShopScreen::onStoreBackClicked() {
    SceneLoader::loadTitleScreen();
}

void ShopScreen::onStorePlayClicked() {
    if (_shopView->currentView() == ShopScreenView::PARTY_VIEW) {
        startGame();
        return;
    }
    // Made once and kept, so its signals are connected once and reopening it does not double the
    // handlers.
    if (!_levelSelect) {
        _levelSelect = engine::make<LevelSelectScreen>();
        _levelSelect->introClicked.add(this, &ShopScreen::onIntroClicked);
        _levelSelect->levelClicked.add(this, &ShopScreen::onLevelClicked);
        _levelSelect->day2Clicked.add(this, &ShopScreen::onDay2Clicked);
        _levelSelect->survivalClicked.add(this, &ShopScreen::onSurvivalClicked);
        _levelSelect->endlessClicked.add(this, &ShopScreen::onEndlessClicked);
        _levelSelect->closed.add(this, &ShopScreen::onLevelSelectClosed);
    }
    addChild(_levelSelect);
    _levelSelect->setSize(viewWidth(), viewHeight());
    // Refreshed on every opening, because the level select is reused and the slot may have changed
    // since.
    _levelSelect->updateData(game::GameModel::currentSave());
    _levelSelect->transitionIn();
    _levelSelect->restoreFocus(true);
}

// Runs only from the level select's own signals, so _levelSelect exists here. The wave is stored
// before the party view is shown.
void ShopScreen::toPartyView(int wave) {
    game::GameModel::selectedWave = wave;
    _levelSelect->transitionOut();
    _shopView->showView(ShopScreenView::PARTY_VIEW);
}

void ShopScreen::onIntroClicked() {
    _showStory = true;
    toPartyView(0);
}

void ShopScreen::onLevelClicked(int waveIndex) {
    toPartyView(waveIndex);
}

void ShopScreen::onDay2Clicked() {
    toPartyView(LevelSelectScreen::DAY_TWO_WAVE);
}

void ShopScreen::onSurvivalClicked() {
    _selectedMode = game::GameMode::SURVIVAL;
    startGame();
}

void ShopScreen::onEndlessClicked() {
    _selectedMode = game::GameMode::ENDLESS;
    startGame();
}

void ShopScreen::onLevelSelectClosed() {
    _shopView->restoreFocus(true);
}

void ShopScreen::startGame() {
    // Lets one start through: a second press while the game loads would otherwise save, report and
    // load again. The flag is not cleared here.
    if (_isStartingGame) {
        return;
    }
    _isStartingGame = true;
    // Survival neither saves nor reports a party. Endless reports its party but leaves
    // lastStartWave alone; the campaign does both.
    if (_selectedMode != game::GameMode::SURVIVAL) {
        if (_selectedMode == game::GameMode::NORMAL) {
            game::GameModel::currentSave()->lastStartWave = _shopView->startWave();
            game::GameModel::saveGame();
        }
        const auto party = game::GameModel::getLoadoutUnits();
        const int wave = game::GameModel::selectedWave;
        // Waves count from 0 in blocks of five: 0 to 4 are morning, 5 to 9 afternoon, 10 to 14
        // evening and the rest night, so wave 12 reports as evening.
        const std::string& event = wave >= 15   ? game::Analytics::LOADOUT_NIGHT
                                   : wave >= 10 ? game::Analytics::LOADOUT_EVENING
                                   : wave >= 5  ? game::Analytics::LOADOUT_AFTERNOON
                                                : game::Analytics::LOADOUT_MORNING;
        // The fourth slot's member is not reported.
        for (std::size_t i = 0; i < party.size() && i < 3; ++i) {
            game::Analytics::event(event, {{"type", party[i]->followerType}});
        }
    }
    // Only the campaign has the story's pictures: the challenges never start with it.
    const bool story = _showStory && _selectedMode == game::GameMode::NORMAL;
    // A loadGame callback, when set, takes the place of the scene loader.
    if (loadGame) {
        loadGame(_selectedMode, story);
    } else {
        SceneLoader::loadGame(_selectedMode, story);
    }
    game::Sounds::fadeMusic(NO_MUSIC);
}

void ShopScreen::onTweetSacClicked() {
    const std::string text = SHARE_TEXT + game::GameModel::appDownloadLink;
    // True means that the answer comes later through twitterCompleted. Without a share function,
    // or when it returns false, the reward follows at once.
    if (sharing.shareTwitter && sharing.shareTwitter(text)) {
        // Tapping again before the answer arrives must not add a second listener.
        if (!twitterCompleted.has(this, &ShopScreen::onTwitterShareComplete)) {
            twitterCompleted.addOnce(this, &ShopScreen::onTwitterShareComplete);
        }
        return;
    }
    onTwitterShareComplete();
}

void ShopScreen::onTwitterShareComplete() {
    const auto& slot = game::GameModel::currentSave();
    // Pays once per slot, however often this is called.
    if (!slot || slot->hasTweetedForGold) {
        return;
    }
    game::GameModel::setGold(game::GameModel::gold() + SACK_GOLD);
    // Set before the save, so that the gold and the mark that it was given are stored together.
    slot->hasTweetedForGold = true;
    game::GameModel::saveGame();
    game::Sounds::play(game::Sounds::STORE_UPGRADE_COINS);
    _shopView->hideTwitterSac();
    game::Analytics::event(game::Analytics::SOCIABLE, {{"type", "twitter-goldSac"}});
}

void ShopScreen::showEndGameDialog() {
    _endGameDialog = engine::make<EndGameDialog>();
    // The size comes before transitionIn, which measures the drop from the laid-out frame and
    // fades texts made during layout.
    _endGameDialog->setSize(viewWidth(), viewHeight());
    _endGameDialog->transitionIn();
    _endGameDialog->closed.addOnce(this, &ShopScreen::onEndGameDialogClosed);
    addChild(_endGameDialog);
}

void ShopScreen::onEndGameDialogClosed() {
    if (const auto& slot = game::GameModel::currentSave()) {
        // Set before the save; init checks it on the next visit and does not schedule the dialog
        // again.
        slot->isEndGameDialogComplete = true;
    }
    game::GameModel::saveGame();
    _shopView->restoreFocus(true);
}

// Needs gameSaves to be set. The count rises when the offer is scheduled, so it includes an offer
// whose timer destroy cancels.
void ShopScreen::showVideoAd() {
    auto& root = *game::GameModel::gameSaves;
    ++root.adsShown;
    game::Analytics::flurryEvent("AD_WATCHED", {{"COUNT", std::to_string(root.adsShown)}});
    _videoTimer = engine::after(this, VIDEO_OFFER_DELAY, [this] {
        _videoTimer = 0;
        _shopView->showSupportGameView();
    });
    // Cleared so that one trigger leads to one offer.
    game::GameModel::videoAdTriggered = false;
}

}  // namespace screens
