#pragma once
/// The screen that hosts a match, in any mode. It builds and owns the running match and its pause dialog, and
/// answers each way a match ends: the game over with its panels, the victory, a restart in place (without the
/// curtain) and a quit to the shop behind the curtain. It also counts the matches a slot starts and reports the
/// starts and ends of matches.
///
/// A restart reuses the screen, its backdrop and its pause dialog; only the match is built again. Whatever way
/// the match goes, its gold is banked and its time and kills counted once.

#include <memory>
#include <string>

#include "engine/display/Quad.h"
#include "hearth/views/SizableGpuView.h"

namespace game {
class PauseDialog;
class RiffwardenGame;
}  // namespace game

namespace game {
class DirividPromptView;
class OgresShareScreen;
}  // namespace game

namespace screens {

class VictoryView;
class KeyBindingsView;
class StoryView;

class MatchScreen final : public hearth::SizableGpuView {
public:
    /// Game ms from the game over to the review prompt.
    static constexpr double REVIEW_PROMPT_DELAY = 1000;
    /// Wall ms from the start to the match's music.
    static constexpr double MUSIC_DELAY = 1000;
    /// Below this many matches of a slot the advert comes half as often.
    static constexpr int FEW_GAMES = 6;
    static constexpr double FEW_GAMES_AD_CHANCE = 0.5;

    MatchScreen(std::string mode, bool showStory);
    void init() override;
    void destroy() override;
    void updateLayout() override;

    const std::string& mode() const { return _mode; }
    bool showStory() const { return _showStory; }

    /// Escape, Android's Back: opens the pause dialog, or closes it.
    bool goBack() override;
    bool isMatchScreen() const override { return true; }
    /// The application lost the focus: a running match pauses.
    void onDeactivate() override;

    /// Builds and starts a new match on this screen.
    void startGame();
    /// Tears the running match down and starts a new one at once.
    void restartGame();
    /// Leaves for the shop behind the curtain; the match goes once the doors are shut.
    void endGame();
    /// Tears the match down: gold banked, stats counted once, game-time calls and sounds stopped.
    void killGame();

    /// The running match's game over has come, or its victory.
    bool gameOver() const { return _gameOver; }
    bool won() const { return _won; }
    const std::shared_ptr<game::RiffwardenGame>& game() const { return _game; }
    const std::shared_ptr<game::PauseDialog>& settings() const { return _settings; }
    /// The won campaign's picture, while it shows.
    const std::shared_ptr<VictoryView>& victoryView() const { return _victoryView; }
    /// Closing the application tears a running match down as quitting does.
    static void closeRunningMatch();
    /// The story shown before the match of a new slot; null when none is shown.
    const std::shared_ptr<StoryView>& story() const { return _story; }
    /// The review prompt over a lost match; null until shown and once the match has gone.
    const std::shared_ptr<game::DirividPromptView>& reviewPrompt() const { return _reviewPrompt; }
    /// The key sheet over the pause dialog, while it is open.
    bool keyBindingsOpen() const { return _keyBindings != nullptr; }
    /// The share offer after the first ogre, while it shows.
    const std::shared_ptr<game::OgresShareScreen>& ogreShare() const { return _ogreShare; }

private:
    void onAddedToStage();
    void showStoryFirst();
    void showKeyBindings();
    void onKeyBindingsClosed();
    void closeKeyBindings();
    void onStoryCompleted();
    void showSettings();
    void resumeGame();
    void onResumeRequested();
    void onSkipTutorial();
    void onGameOver();
    void onGameWon();
    void onVictoryCompleted();
    void removeVictoryView();
    void logStartAnalytics();
    void logEndAnalytics();
    void checkIfAdTriggered();
    void showReviewPrompt();
    void showOgreShare();
    void removeReviewPrompt();
    void stampEndTime();

    std::string _mode;
    bool _showStory;
    std::shared_ptr<engine::Quad> _bg;
    std::shared_ptr<game::PauseDialog> _settings;
    std::shared_ptr<game::RiffwardenGame> _game;
    std::shared_ptr<VictoryView> _victoryView;
    std::shared_ptr<StoryView> _story;
    std::shared_ptr<game::DirividPromptView> _reviewPrompt;
    std::shared_ptr<game::OgresShareScreen> _ogreShare;
    /// The key sheet over the pause dialog while it is open.
    std::shared_ptr<KeyBindingsView> _keyBindings;
    /// The match's stats went into the slot's (at its game over).
    bool _statsLogged = false;
    bool _gameOver = false;
    bool _won = false;
};

}  // namespace screens
