/*
 * Leads from the backdrop's fade to the loading of a match or the shop. The scene is built when
 * the fade completes, so methods that can run earlier check _titleScreen first. Profiles, credits
 * and settings are added over the scene as children, and the focus goes back to the scene when one
 * of them closes. Both ways out, startGame and showStore, share _isTransitioning: the first one
 * sets it, nothing here clears it, and later requests are ignored.
 */
#include "screens/title/TitleScreen.h"

#include "engine/audio/SoundInstance.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/display/ButtonBase.h"
#include "engine/display/DisplayProperties.h"
#include "engine/display/Stage.h"
#include "game/core/Sounds.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/services/Analytics.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/RuntimeUtils.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/ui/IButtonDispatcher.h"
#include "screens/SceneLoader.h"
#include "screens/title/SaveSlots.h"
#include "screens/title/TitleLinks.h"

namespace screens {

void TitleScreen::init() {
    hearth::SizableGpuView::init();
    // The quad is one unit wide and high, so updateLayout can use the view's size directly as its
    // scale.
    _bg = engine::make<engine::Quad>(1, 1, BACKDROP);
    _bg->setAlpha(0);
    addChild(_bg);
    enterFrame.add(this, [this](double seconds) { advanceTime(seconds); });
}

void TitleScreen::destroy() {
    if (_titleScreen) {
        _titleScreen->destroy();
        _titleScreen = nullptr;
    }
    if (_creditsView) {
        // The listener goes first, so that tearing the credits down can't call back into this
        // screen.
        _creditsView->closing.removeAll();
        _creditsView->destroy();
    }
    if (_profiles) {
        _profiles->destroy();
        _profiles = nullptr;
    }
    enterFrame.removeAll();
    removeChildren();
    hearth::SizableGpuView::destroy();
}

void TitleScreen::updateLayout() {
    _bg->setScaleX(viewWidth());
    _bg->setScaleY(viewHeight());
    // Each of these may still be null; one that is made later gets its size where it is made.
    for (const auto& view : std::initializer_list<hearth::SizableGpuView*>{_titleScreen.get(), _creditsView.get(),
                                                                           _settings.get(), _profiles.get()}) {
        if (view != nullptr) {
            view->setSize(viewWidth(), viewHeight());
        }
    }
}

void TitleScreen::transitionIn() {
    engine::TweenOptions fade;
    fade.ease = engine::Ease::QuadIn;
    fade.onComplete = [this] { createTitleScreen(); };
    engine::tweens().fromTo(this, BACKDROP_FADE, {{engine::alphaOf(*_bg), 0, 1}}, std::move(fade));
    // The title's tune plays once; any music still playing fades out under it.
    if (auto music = game::Sounds::playMusic(game::Sounds::MUSIC_TITLE, engine::Ms{0}, 0, false)) {
        music->fadeTo(MUSIC_VOLUME, engine::SoundInstance::DEFAULT_FADE, false);
    }
}

void TitleScreen::createTitleScreen() {
    _titleScreen = engine::make<TitleScreenView>();
    _titleScreen->setName("titleScene");
    TitleButtons& buttons = _titleScreen->buttons();
    buttons.playClicked.add(this, &TitleScreen::onTitlePlayClicked);
    buttons.settingsClicked.add(this, &TitleScreen::onSettingsClicked);
    buttons.creditsClicked.add(this, &TitleScreen::onCreditsClicked);
    // The page is read at the press and not here, so an address filled in after the scene was
    // built still counts.
    buttons.fbClicked.add(this, [] { TitleLinks::open(TitleLinks::pages().facebook); });
    buttons.twitterClicked.add(this, [] { TitleLinks::open(TitleLinks::pages().twitter); });
    // The size has to be set before the entrance, whose tweens end at the laid-out places.
    _titleScreen->setSize(viewWidth(), viewHeight());
    _titleScreen->transitionIn();
    addChild(_titleScreen);
}

// The scene measures time with its own clock, so the frame's seconds are not passed on.
void TitleScreen::advanceTime(double seconds) {
    (void)seconds;
    if (_titleScreen) {
        _titleScreen->update();
    }
}

void TitleScreen::restoreSceneFocus() {
    if (_titleScreen) {
        _titleScreen->restoreFocus(true);
    }
}

// Without loaded saves there is no slot to play from, and the press does nothing.
void TitleScreen::onTitlePlayClicked() {
    auto& root = game::GameModel::gameSaves;
    if (!root) {
        return;
    }
    if (!SaveSlots::anyFilled(*root)) {
        root->slot1 = std::make_shared<game::SaveGameData>();
        // The first boot decides just the event; the slot is made either way.
        if (game::GameModel::firstBoot) {
            game::Analytics::flurryEvent("PROFILE_CREATED_UNIQUE");
        }
        game::GameModel::setCurrentSave(root->slot1);
        // The new slot reaches the disk with the save that the match makes as it starts.
        startGame(true);
        return;
    }
    // The pointer is set while a board is open, so a second press can't stack another one over it.
    if (_profiles) {
        return;
    }
    _profiles = engine::make<ProfilesDialog>();
    _profiles->setName("profiles");
    addChild(_profiles);
    _profiles->setSize(viewWidth(), viewHeight());
    _profiles->transitionIn();
    _profiles->saveSelected.addOnce(this, &TitleScreen::onSaveSelected);
    _profiles->closing.addOnce(this, &TitleScreen::onProfileClosed);
}

// Dropping the pointer lets Play open a new board, and makes goBack and goNext deal with the scene
// again.
void TitleScreen::onProfileClosed() {
    _profiles = nullptr;
    restoreSceneFocus();
}

// The chosen record must already be the current save when this runs, because the choice between
// story and shop reads it from the game model. An insane slot goes to the shop even if it has
// never started a match.
void TitleScreen::onSaveSelected() {
    game::Sounds::updateMutes();
    const auto& slot = game::GameModel::currentSave();
    if (slot && !game::GameModel::isSaveInsane() && SaveSlots::startsWithStory(*slot)) {
        startGame(true);
    } else {
        showStore();
    }
}

void TitleScreen::startGame(bool showStory) {
    if (_isTransitioning) {
        return;
    }
    _isTransitioning = true;
    game::Sounds::fadeMusic(0);
    game::GameModel::selectedWave = 0;
    // A forced mode wins over the normal one, and showStory is then not passed on.
    if (game::GameModel::forcedGameMode) {
        SceneLoader::loadGame(*game::GameModel::forcedGameMode);
    } else {
        SceneLoader::loadGame(game::GameMode::NORMAL, showStory);
    }
}

void TitleScreen::showStore() {
    if (_isTransitioning) {
        return;
    }
    _isTransitioning = true;
    game::Sounds::fadeMusic(0);
    SceneLoader::loadStoreScreen();
}

void TitleScreen::onCreditsClicked() {
    if (!_creditsView) {
        engine::Stage* onStage = stage();
        _creditsView = engine::make<CreditsView>(onStage != nullptr ? &onStage->overlayRoot() : nullptr);
        _creditsView->setName("credits");
        // The credits view is kept between openings, so its listener is added for good, unlike the
        // addOnce used for the board and the settings, which are made anew each time.
        _creditsView->closing.add(this, &TitleScreen::restoreSceneFocus);
    }
    _creditsView->setSize(viewWidth(), viewHeight());
    _creditsView->transitionIn();
    addChild(_creditsView);
}

void TitleScreen::onSettingsClicked() {
    // If settings are still showing, their closing listener is removed before they are, so the
    // replacement does not run onSettingsClosed.
    if (settingsShown()) {
        _settings->closing.removeAll();
        _settings->removeFromParent();
    }
    _settings = engine::make<DesktopSettingsView>();
    _settings->setSize(viewWidth(), viewHeight());
    addChild(_settings);
    _settings->closing.addOnce(this, &TitleScreen::onSettingsClosed);
}

void TitleScreen::onSettingsClosed() {
    if (_titleScreen) {
        // The language may have changed there.
        _titleScreen->refreshText();
    }
    restoreSceneFocus();
}

void TitleScreen::toggleSettings() {
    if (settingsShown()) {
        _settings->close();
    } else {
        onSettingsClicked();
    }
}

// Takes one step back: first the profiles board, then the credits, then what the platform does by
// itself. True means the step was used up here. A board that is already moving is not told to
// leave again.
bool TitleScreen::goBack() {
    if (_profiles && !_profiles->inTransition()) {
        _profiles->transitionOut();
        return true;
    }
    if (creditsShown()) {
        _creditsView->close();
        return true;
    }
    if (hearth::DeviceUtils::onDesktop()) {
        // Nothing opens until the scene stands.
        if (_titleScreen) {
            toggleSettings();
        }
        return true;
    }
    if (hearth::DeviceUtils::onAndroid() || hearth::DeviceUtils::onAmazon()) {
        hearth::RuntimeUtils::closeApp();
    }
    return false;
}

void TitleScreen::goNext() {
    if (SceneLoader::isLoading() || !_titleScreen) {
        return;
    }
    // While the board stands open, the press goes to whatever has the focus and never to Play
    // beneath it. Without a focused item it does nothing.
    if (_profiles && !_profiles->inTransition()) {
        const auto focused = hearth::FocusManager::currentFocus();
        if (!focused) {
            return;
        }
        // A control that dispatches its own button event is asked to do so; a plain button has its
        // signal fired directly.
        if (auto* dispatcher = dynamic_cast<hearth::IButtonDispatcher*>(focused.get())) {
            dispatcher->dispatchButtonEvent();
        } else if (auto* button = dynamic_cast<engine::ButtonBase*>(focused.get())) {
            button->triggered.dispatch();
        }
        return;
    }
    // The credits or settings cover the scene, so Play must not be pressed through them.
    if (creditsShown() || settingsShown()) {
        return;
    }
    _titleScreen->playButton()->dispatchButtonEvent();
}

}  // namespace screens
