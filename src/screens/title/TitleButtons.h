#pragma once
/// The buttons of the title scene. Desktop and TV (big picture) get Play, Settings, Credits and Quit; phones and
/// tablets get Play, Credits and the maker's two social pages. Both have the achievements button. They join the
/// scene a second into its intro, rising or sliding in, so nothing can be pressed before; their presses become
/// the scene's signals, which the title screen answers.

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/ui/StrokedButton.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class TitleButtons {
public:
    static inline const std::string BUTTON = "play_btn";
    static inline const std::string FACEBOOK = "facebook_btn";
    static inline const std::string TWITTER = "twitter_btn";
    static inline const std::string GOOGLE_GAMES = "GoogleGames";
    static inline const std::string GAME_CENTER = "GameCenter";

    /// Builds all seven buttons on `view`, which owns their listeners; none is on the display yet.
    void create(hearth::SizableGpuView& view, bool bigPicture);
    /// Sizes and places those of the layout, on their resting places.
    void layOut(double width, double height);
    /// Adds the layout's buttons and tweens them in from their start offsets.
    void transitionIn(engine::DisplayObjectContainer& parent);
    /// Draws the four captions again in the current language.
    void refreshText();
    /// Play, Settings, Credits, Quit, achievements; or Play, Credits, Facebook, Twitter, achievements.
    std::vector<std::shared_ptr<engine::DisplayObject>> focusOrder() const;
    void destroy();

    bool bigPicture() const { return _bigPicture; }
    bool entered() const { return _entered; }

    engine::Signal<> playClicked;
    engine::Signal<> settingsClicked;
    engine::Signal<> creditsClicked;
    engine::Signal<> fbClicked;
    engine::Signal<> twitterClicked;

    std::shared_ptr<hearth::StrokedButton> playButton;
    std::shared_ptr<hearth::StrokedButton> settingsButton;
    std::shared_ptr<hearth::StrokedButton> creditsButton;
    std::shared_ptr<hearth::StrokedButton> quitButton;
    std::shared_ptr<hearth::GpuButton> fbButton;
    std::shared_ptr<hearth::GpuButton> twitterButton;
    std::shared_ptr<hearth::GpuButton> highScoreButton;

private:
    /// The layout's buttons, in the order they enter.
    std::vector<std::shared_ptr<engine::DisplayObject>> shown() const;

    hearth::SizableGpuView* _view = nullptr;
    bool _bigPicture = true;
    bool _entered = false;
    double _width = 0;
    double _height = 0;
};

}  // namespace screens
