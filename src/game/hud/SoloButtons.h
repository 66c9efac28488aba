#pragma once
/// The solo panel, through which the player spends notes. Its bottom bar holds the attack, speed and defence solos,
/// a summon card for each unit of the party and the stun button; its top bar counts the hero's notes, the gold of
/// this match and the wave. A button takes a press only when it is full: the hero holds its cost and the match
/// allows its kind. Touches, keys and pad buttons press it alike, and with a pad in use its button's icon sits on
/// each solo.
///
/// The layout is chosen once: on desktop, TV or with a pad the bars sit along the bottom with the stun button in
/// the middle; on a touch screen the stun button takes the bottom-right corner with the cards above it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/controls/ControlsHost.h"
#include "hearth/views/SizableGpuView.h"

namespace engine {
class Filter;
class TouchEvent;
}  // namespace engine

namespace game {

class GemCounter;
class SoloButton;
class SoloUnitButton;
class StunSoloButton;

/// Where accepted presses go: the match director's solo operations, which the HUD puts here when it is built.
struct SoloRequests {
    std::function<void(const std::string& type, const engine::DisplayObject* button)> powerSolo;
    std::function<void(const std::string& type, const engine::DisplayObject* button)> summonSolo;
    std::function<void()> stunSolo;

    /// The director's own operations.
    static SoloRequests director();
};

class SoloButtons : public hearth::SizableGpuView, public SoloPanel {
public:
    /// Where the panel's presses go; nowhere until a HUD is built.
    static SoloRequests& requests();

    SoloButtons(double buttonSize, bool controllerAttached = false);
    /// The largest button size, up to `size`, at which the touch layout's summon column still clears the notes'
    /// plaque on a stage `stageHeight` high; a short screen would otherwise hide the party count under it.
    static double touchSizeFor(double size, double stageHeight);
    void init() override;
    void destroy() override;
    void updateLayout() override;

    /// The match's mode: it hides what the mode does not use and lays the panel out again.
    const std::string& mode() const { return _mode; }
    void setMode(const std::string& value);

    void setNoteCount(double value);
    double noteCount() const { return _noteCount.value_or(0); }
    void setGoldCount(int value);
    void setWaveIndex(int value);

    /// Once per frame, from the HUD.
    void update();
    /// Every button's fill and the party count, anew.
    void checkButtons();

    bool enablePowerSolos() const { return _enablePowerSolos; }
    void setEnablePowerSolos(bool value) { _enablePowerSolos = value; }
    bool enableSummonSolos() const { return _enableSummonSolos; }
    void setEnableSummonSolos(bool value) { _enableSummonSolos = value; }
    bool enableStunSolo() const { return _enableStunSolo; }
    void setEnableStunSolo(bool value);

    void pressPowerSolo(int index) override;
    void pressSummonSolo(int index) override;
    void pressStunSolo() override;

    /// Slides both bars away (true) or back.
    void hide(bool value);
    void hideBottom(bool value);
    void highlightNotes(bool value);

    void showControllerIcons(bool value);
    bool controllerIconsShown() const;
    /// The icons over the power solos (false) or, in the campaign, over the summon cards.
    void updateControllerIcons(bool modifiedLayout = false);

    /// The top bar's height with its contents; enemies that strafe and the markers stay below it.
    double topBarHeight() const;
    /// The stun button's height.
    double bottomBarHeight() const;
    /// From the power frame's left edge to the panel's right edge.
    double bottomBarWidth() const;

    /// The wave index to show, read every frame: the wave director's.
    std::function<int()> waveIndexSource;
    /// The right edge of the HUD's settings button, which the wave counter keeps clear of; 0 when none.
    double settingsRight = 0;
    /// The tutorial's switch: the attack solo alone counts as full.
    bool highlightAttackSolo = false;

    int buttonSize() const { return _buttonSize; }
    bool controllerMode() const { return _controllerMode; }

    std::shared_ptr<SoloButton> attack;
    std::shared_ptr<SoloButton> speed;
    std::shared_ptr<SoloButton> defence;
    std::shared_ptr<SoloUnitButton> unit1;
    std::shared_ptr<SoloUnitButton> unit2;
    std::shared_ptr<SoloUnitButton> unit3;
    std::shared_ptr<SoloUnitButton> unit4;
    std::shared_ptr<StunSoloButton> stunButton;
    std::shared_ptr<engine::Image> notesBg;
    std::shared_ptr<engine::Image> buffFrame;
    std::shared_ptr<engine::Image> summonFrame;

    const std::vector<std::shared_ptr<SoloButton>>& buttons() const { return _buttons; }
    const std::vector<std::shared_ptr<SoloButton>>& powerSoloButtons() const { return _powerSoloButtons; }
    const std::vector<std::shared_ptr<SoloUnitButton>>& unitButtons() const { return _unitButtons; }
    const engine::Sprite& bottomLayer() const { return *_bottomLayer; }
    const engine::Sprite& topLayer() const { return *_topLayer; }
    const engine::TextField& noteText() const { return *_noteText; }
    const engine::TextField& coinText() const { return *_coinText; }
    const engine::TextField& waveText() const { return *_waveText; }
    const engine::TextField& followerCountText() const { return *_followerCountText; }
    const engine::Image& icon(char which) const;
    const engine::Image& mouseDownImage() const { return *_mouseDownImage; }

private:
    /// A card of a kind that the town cannot raise is never full.
    static bool canRaise(const SoloButton& button);
    std::shared_ptr<GemCounter> makeGem(double width, bool rightAlign);
    void addButton(const std::shared_ptr<SoloButton>& button, double cost);
    void makeTexts();
    void layOutFrames();
    void layOutTopBar();
    void layOutButtons();
    void placeNotes();
    void placeGold();
    bool pressAllowed() const;
    void applyMode();
    void greyIcons();
    void onButtonTouch(engine::TouchEvent& event);
    void startPress(SoloButton& button);
    void endPress();

    double _sizeAsGiven;
    int _buttonSize;
    bool _controllerAttached;
    bool _controllerMode = false;
    std::shared_ptr<engine::Sprite> _bottomLayer;
    std::shared_ptr<engine::Sprite> _topLayer;
    std::shared_ptr<engine::Sprite> _textLayerTop;
    std::shared_ptr<engine::Sprite> _textLayerBottom;
    std::shared_ptr<engine::Image> _topBarBg;
    std::shared_ptr<engine::Image> _noteIcon;
    std::shared_ptr<engine::Image> _coinIcon;
    std::shared_ptr<engine::TextField> _noteText;
    std::shared_ptr<engine::TextField> _coinText;
    std::shared_ptr<engine::TextField> _waveText;
    std::shared_ptr<engine::TextField> _followerCountText;
    std::vector<std::shared_ptr<SoloButton>> _buttons;
    std::vector<std::shared_ptr<SoloButton>> _powerSoloButtons;
    std::vector<std::shared_ptr<SoloUnitButton>> _unitButtons;
    std::shared_ptr<engine::Image> _mouseDownImage;
    std::shared_ptr<engine::Sprite> _buttonIconLayer;
    std::shared_ptr<engine::Image> _xButtonIcon;
    std::shared_ptr<engine::Image> _yButtonIcon;
    std::shared_ptr<engine::Image> _bButtonIcon;
    std::shared_ptr<engine::Image> _aButtonIcon;
    std::shared_ptr<engine::Image> _triggerButtonIcon;
    std::shared_ptr<engine::Filter> _greyScaleFilter;
    bool _modifiedControllerLayout = false;
    SoloButton* _pressed = nullptr;  // the button under a running touch press
    std::weak_ptr<SoloButton> _currentSoloButton;
    std::optional<double> _noteCount;
    int _noteCountInt = -1;
    int _goldCount = -1;
    int _waveIndex = -1;
    bool _enablePowerSolos = true;
    bool _enableSummonSolos = true;
    bool _enableStunSolo = true;
    std::string _mode = "normal";
    bool _laidOut = false;
};

}  // namespace game
