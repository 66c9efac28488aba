#pragma once
/// The player's controls during a match. It names the game's actions and binds them on the one action binder
/// that the whole game shares; from the thumb-stick (a touch or the mouse), the pad's left stick and the held move
/// keys it makes the hero's move vector and walk strength; the right stick aims the party; solo keys and pad
/// buttons press the HUD's solo buttons; a pause or back press waits 50 ms and then opens or closes the pause
/// dialog, unless the defence solo or the third summon came with it. It also keeps the input flags that layouts
/// read: big-picture mode, the fixed stick, the inverted stick, the summon modifier and the pad count.
///
/// One lives per match, a layer of the HUD, which hands it the solo panel, updates it each match tick and
/// destroys it with the match.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/core/Signal.h"
#include "engine/core/Timers.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/host/Keyboard.h"
#include "engine/host/Pads.h"
#include "game/controls/ControlsHost.h"
#include "hearth/input/ActionBinder.h"

namespace game {

class GameInputs final : public engine::Sprite {
public:
    static inline const std::string GO_BACK = "goBack";
    static inline const std::string MOVE_LEFT = "moveLeft";
    static inline const std::string MOVE_RIGHT = "moveRight";
    static inline const std::string MOVE_UP = "moveUp";
    static inline const std::string MOVE_DOWN = "moveDown";
    /// The left stick; focus navigation steers by the same names.
    static inline const std::string X_AXIS = "x-axis";
    static inline const std::string Y_AXIS = "y-axis";
    static inline const std::string X_AXIS2 = "x-axis2";
    static inline const std::string Y_AXIS2 = "y-axis2";
    static inline const std::string ATTACK_SOLO = "attackSolo";
    static inline const std::string SPEED_SOLO = "speedSolo";
    static inline const std::string DEFENCE_SOLO = "defenceSolo";
    static inline const std::string STUN_SOLO = "stunSolo";
    static inline const std::string SUMMON1 = "summon1";
    static inline const std::string SUMMON2 = "summon2";
    static inline const std::string SUMMON3 = "summon3";
    static inline const std::string SUMMON4 = "summon4";
    static inline const std::string SUMMON_ACTIVE = "summonActive";
    static inline const std::string PAUSE_GAME = "pauseGame";
    static inline const std::string CAMERA_ZOOM_IN = "zoomIn";
    static inline const std::string CAMERA_ZOOM_OUT = "zoomOut";
    /// Named for a shared-screen mode that no mode binds yet.
    static inline const std::string COOP_JOIN_GAME = "coopJoinGame";
    static inline const std::string COOP_CHANGE_CHARACTER_NEXT = "coopChangeCharacterNext";
    static inline const std::string COOP_CHANGE_CHARACTER_PREV = "coopChangeCharacterPrev";

    /// The stick's art in the HUD atlas.
    static inline const std::string BASE_TEXTURE = "hud/joystickBottom";
    static inline const std::string KNOB_TEXTURE = "hud/joystickTop";

    /// Once, at the start of the run: builds the shared binder over the keyboard and the pads (null when there are
    /// none), and gives the game model its hooks for the stick settings of the saves.
    static void initKeyActions(engine::Keyboard& keyboard, engine::Pads* pads, const hearth::ControllerSystem& system,
                               std::string_view table = hearth::ControllerTable::shipped());
    /// The shared binder; null before `initKeyActions`.
    static const std::shared_ptr<hearth::ActionBinder>& keyBinder() { return _keyBinder; }

    /// Desktop and TV: layouts take their controller-friendly form, and the mouse steers from the hero.
    static inline bool bigPictureMode = false;
    /// A stick fixed at the bottom left in place of one that appears under the finger.
    static bool enableFixedJoystick() { return _enableFixedJoystick; }
    static void setEnableFixedJoystick(bool value);
    /// The left stick's y is negated, outside big-picture mode.
    static inline bool invertYAxis = false;
    /// The summon modifier (a pad trigger) is held: the solo buttons press the summon cards.
    static bool summonActive() { return _summonActive; }
    static void setSummonActive(bool value);
    /// The right stick's aim in radians, NaN when the stick rests.
    static inline double moveAngleOverride = engine::NaN;
    /// Pads plugged in, as the platform counts them.
    static int numControllers();
    /// The binder knows at least one pad.
    static bool isControllerAttached();
    /// The live controls, or null.
    static std::shared_ptr<GameInputs> instance() { return _instance.lock(); }

    // Each new controls drops the listeners of the last match's.
    static inline engine::Signal<> controllerAdded;
    static inline engine::Signal<> controllerRemoved;
    static inline engine::Signal<bool> summonActivated;

    GameInputs(std::weak_ptr<ControlsHost> host, std::shared_ptr<engine::Texture> baseTexture,
               std::shared_ptr<engine::Texture> knobTexture);
    void init() override;
    void destroy() override;

    /// Binds every game action again for the match's mode and the saved keys.
    void refreshBindings();
    /// Once per match tick: the move vector, the walk strength and the aim.
    void update();
    /// Sizes and places the stick for the current flags.
    void sizeJoystick();

    bool enabled() const { return _enabled; }
    /// Off, the layer takes no new touches; the solo keys still work (the tutorial needs them).
    void setEnabled(bool value);
    bool isJoystickPressed() const { return dx != 0 || dy != 0; }

    /// The HUD's solo buttons, handed over once the HUD has built them.
    std::shared_ptr<SoloPanel> soloButtons;
    /// The move vector in stage pixels; (0, 0) stands still.
    int dx = 0;
    int dy = 0;
    /// Walk strength, 0 to 1.
    double analogValue = 1;

    const engine::Image& stickBase() const { return *_thumbMarker1; }
    const engine::Image& stickKnob() const { return *_thumbMarker2; }
    const engine::Quad& touchArea() const { return *_leftHit; }
    double maxStretch() const { return _maxStretch; }
    bool isBackEventQueued() const { return _isBackEventQueued; }

private:
    bool held(const std::string& action) const;
    double padValue(const std::string& action) const;
    void bindKey(const std::string& action, int keyCode);
    void bindPad(const std::string& action, const char* control);

    void onKeyAction(const std::string& action, const hearth::ActionEvent& event, unsigned controllerIndex);
    void pressSolo(const std::string& action, SoloPanel& panel);
    void onDevicesChanged();
    void onFrame();
    void onTouch(engine::TouchEvent& event);

    void queueBack();
    void clearBackQueue();
    void checkBackQueue();

    void updateTouch(const ControlsHost& host);
    void updateLeftStick(const ControlsHost& host);
    void updateRightStick();

    static inline std::shared_ptr<hearth::ActionBinder> _keyBinder;
    static inline engine::Pads* _pads = nullptr;
    static inline bool _enableFixedJoystick = false;
    static inline bool _summonActive = false;
    static inline std::weak_ptr<GameInputs> _instance;

    std::weak_ptr<ControlsHost> _host;
    std::shared_ptr<engine::Texture> _baseTexture;
    std::shared_ptr<engine::Texture> _knobTexture;
    std::shared_ptr<engine::Image> _thumbMarker1;  // the base
    std::shared_ptr<engine::Image> _thumbMarker2;  // the knob
    std::shared_ptr<engine::Quad> _leftHit;
    bool _enabled = true;
    bool _isMouseDown = false;
    int _currentId = 0;
    bool _moveStarted = false;
    engine::Point _mouseDownPt;
    double _maxStretch = 0;
    int _numDevices = 0;
    bool _isBackEventQueued = false;
    engine::Ms _lastBPressedTime{0};
    engine::TimerId _backCheck = 0;
};

}  // namespace game
