#pragma once
/// The animated picture of the title: the bard in front with two of his party, a mage and a brawler, an imp and an
/// ogre behind, the logo, drifting smoke and dust, and a golem beside the logo. The pieces enter in a timed intro
/// and then shift in depth against the pointer; the bard's eyes follow it and his mouth changes with its height.
/// Glows hang on the figures. Holding the golem down long enough lights it for good: a hidden achievement.
///
/// The scene also carries the title's buttons.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/particles/ParticleSystem.h"
#include "engine/render/Geometry.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/title/TitleButtons.h"

namespace engine {
class TouchEvent;
}

namespace screens {

class TitleScreenView final : public hearth::SizableGpuView {
public:
    /// Depth of each moving piece: how far it shifts when the pointer is at an edge, in screen-scaled pixels.
    struct Parallax {
        double x;
        double y;
    };

    static constexpr engine::Ms PARALLAX_START{2000};
    static constexpr engine::Ms BUTTONS_START{1000};

    void init() override;
    void destroy() override;
    void updateLayout() override;
    /// The intro; it runs once.
    void transitionIn() override;
    /// The title screen calls this every frame.
    void update();

    /// Registers the buttons as the focus order again and focuses Play.
    void restoreFocus(bool selectDefault = true) override;
    void refreshText() { _buttons.refreshText(); }

    TitleButtons& buttons() { return _buttons; }
    const std::shared_ptr<hearth::StrokedButton>& playButton() const { return _buttons.playButton; }

    bool golemParticlesEnabled() const { return _golemParticlesEnabled; }
    engine::Signal<> golemClicked;

    engine::Sprite& heroLayer() const { return *_heroLayer; }
    engine::Image& frontDust() const { return *_frontDust; }
    engine::Image& eyeLeft() const { return *_eyeLeft; }
    engine::Image& eyeRight() const { return *_eyeRight; }
    engine::Image& mouthMad() const { return *_mouthMad; }
    engine::Image& mouthScared() const { return *_mouthScared; }
    engine::Image& litGolem() const { return *_golemOn; }
    /// Where a piece rests when the pointer is at the centre.
    engine::Point restingPosition(const engine::DisplayObject& piece) const;
    bool parallaxEnabled() const { return _parallaxEnabled; }

private:
    std::shared_ptr<engine::Image> image(const char* texture, const char* name, bool touchable = true);
    std::shared_ptr<engine::ParticleSystem> glow(const char* type, bool autoStart = true, double reduce = 0.4);
    void createChildren();
    void layOutArt();
    void savePositions();
    void parallax();
    void easeParallax(engine::DisplayObject& piece, Parallax amounts, double offsetX, double offsetY);
    void updateEyes();
    void placeGlows();
    void onTouch(engine::TouchEvent& event);
    void onGolemTouched(engine::TouchEvent& event);
    void aimGolem(double alpha, engine::Ms duration);
    void enableGolemParticles();
    engine::Point pointer() const;

    TitleButtons _buttons;

    std::shared_ptr<engine::Image> _town;
    std::shared_ptr<engine::Image> _golemOff;
    std::shared_ptr<engine::ParticleSystem> _golemGlow;
    std::shared_ptr<engine::Image> _golemOn;
    std::shared_ptr<engine::ParticleSystem> _golemBurst;
    std::shared_ptr<engine::Image> _farSmoke;
    std::shared_ptr<engine::Image> _imp;
    std::shared_ptr<engine::Image> _ogre;
    std::shared_ptr<engine::Image> _nearSmoke;
    std::shared_ptr<engine::Image> _logo;
    std::shared_ptr<engine::Image> _brawler;
    std::shared_ptr<engine::Image> _mage;
    std::shared_ptr<engine::ParticleSystem> _heroGlowBack;
    std::shared_ptr<engine::Sprite> _heroLayer;
    std::shared_ptr<engine::Image> _hero;
    std::shared_ptr<engine::Image> _eyeLeft;
    std::shared_ptr<engine::Image> _eyeRight;
    std::shared_ptr<engine::Image> _mouthMad;
    std::shared_ptr<engine::Image> _mouthScared;
    std::shared_ptr<engine::ParticleSystem> _heroGlowFront;
    std::shared_ptr<engine::Image> _frontDust;
    std::shared_ptr<engine::ParticleSystem> _mageGlow;
    std::shared_ptr<engine::ParticleSystem> _brawlerGlow;
    std::shared_ptr<engine::Sprite> _buttonLayer;
    std::vector<std::shared_ptr<engine::ParticleSystem>> _particleSystems;

    std::map<const engine::DisplayObject*, engine::Point> _restingPositions;
    bool _parallaxEnabled = false;
    double _stageMouseX = 0;
    double _stageMouseY = 0;
    /// Where the pointer last was on the stage; the eyes follow it live.
    double _pointerX = 0;
    double _pointerY = 0;
    bool _stageTouched = false;
    engine::Point _eyeLeftPt;
    engine::Point _eyeRightPt;
    bool _golemParticlesEnabled = false;
    engine::TweenId _golemTween = 0;
    engine::TweenId _cloudTween = 0;
    engine::TweenId _cloudTween2 = 0;
    double _lastTick = -1;
    bool _transitionInComplete = false;
};

}  // namespace screens
