#pragma once
/// The end of a survival match or an escape run: over the darkened field a board drops in with the mode's title,
/// this match's score, the best score and a flag when this match set it, and under it Quit (back to the shop),
/// the mode's leaderboard and Try Again (a new match at once). Each mode gives its texts, its scores, its
/// leaderboard and its analytics event.

#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/ui/StrokedButton.h"
#include "hearth/views/SizableGpuView.h"

namespace game {

class GameOverPanel : public hearth::SizableGpuView {
public:
    /// What a mode's panel says and where its buttons lead.
    struct Kind {
        std::string name;      // of the panel, for the display tree
        std::string titleKey;  // locale keys, shown upper-cased
        std::string scoreCaptionKey;
        std::string tryAgainEvent;       // the analytics event of Try Again
        const std::string* leaderboard;  // the board's id, read at the press (start-up rewrites the ids)
    };

    explicit GameOverPanel(Kind kind);

    void init() override;
    void destroy() override;
    /// The first layout makes the texts; size the panel before `transitionIn`.
    void updateLayout() override;
    /// Fills in the scores and drops the board in over a darkening veil.
    void transitionIn() override;

    engine::Signal<> visitShopClicked;
    engine::Signal<> tryAgainClicked;

    /// The group that drops in: board, flag, texts and the button row.
    const engine::Sprite& board() const { return *_layer; }
    const engine::Image& newBestFlag() const { return *_newBest; }
    const engine::TextField& score() const { return *_score; }
    const engine::TextField& best() const { return *_best; }
    const hearth::StrokedButton& quitButton() const { return *_quitButton; }
    const hearth::StrokedButton& restartButton() const { return *_restartButton; }
    const hearth::GpuButton& leaderboardButton() const { return *_leaderboardButton; }

protected:
    /// This match's score and the saved best, as the board shows them.
    virtual std::string scoreText() const = 0;
    virtual std::string bestText() const = 0;
    /// The saved best equals this match's score: the best is raised before the panel comes, so a match that set
    /// it is the best exactly.
    virtual bool isNewBest() const = 0;

private:
    void makeTexts(double w, double h);
    void onQuit();
    void onTryAgain();
    void onLeaderboard();

    Kind _kind;
    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::Image> _boardBg;
    std::shared_ptr<engine::Image> _newBest;
    std::shared_ptr<engine::Sprite> _buttonLayer;
    std::shared_ptr<hearth::StrokedButton> _quitButton;
    std::shared_ptr<hearth::StrokedButton> _restartButton;
    std::shared_ptr<hearth::GpuButton> _leaderboardButton;
    std::shared_ptr<engine::Sprite> _titleLabel;
    std::shared_ptr<engine::TextField> _scoreLabel;
    std::shared_ptr<engine::TextField> _score;
    std::shared_ptr<engine::TextField> _bestLabel;
    std::shared_ptr<engine::TextField> _best;
    std::shared_ptr<hearth::RollOverHandler> _rollOverHandler;
    double _buttonHeight = 0;
};

}  // namespace game
