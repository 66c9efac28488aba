#pragma once
/// The stun solo's button in the solo panel: a note square whose bar fills from the bottom as the kill combo
/// grows, with a burst of sparks riding the top of the rising charge. At a full combo it turns charged and a press
/// stuns the foes around the hero. While the match forbids the stun (the hero is soloing, spawning or dead) a dark
/// veil lies over it and it does not count as charged, so a refused press keeps the charge.

#include <memory>

#include "engine/core/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "hearth/ui/GpuButton.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class StunSoloButton : public engine::Sprite {
public:
    /// Kills in a row that charge the stun.
    static constexpr double FULL_COMBO = 5;

    /// `size` is the button's height in pixels.
    explicit StunSoloButton(int size);
    void init() override;
    void destroy() override;

    /// Fires the stun and clears the charge, when charged and allowed; the bar stays full until the combo changes.
    void activateSolo();

    /// Charged and allowed: what a press needs.
    bool isCharged() const { return _isCharged && _enabled; }
    /// The bar alone is full (whatever the match allows).
    bool isFull() const { return _isCharged; }
    void setCharged(bool value);

    bool enabled() const { return _enabled; }
    void setEnabled(bool value);

    /// The charge shown, 0 to 1; the bar tweens to it.
    double currentFill() const { return _currentFill; }
    /// The empty part of the bar as it is now, in pixels; `maxBgHeight` when the bar is empty.
    double emptyHeight() const;
    int maxBgHeight() const { return _maxBgHeight; }

    /// The note square's size times the button's scale.
    double buttonWidth() const;
    double buttonHeight() const;

    const hearth::GpuButton& chargedButton() const { return *_button; }
    const engine::Image& overlay() const { return *_overlay; }
    /// How many bursts of sparks the rising charge has started.
    int burstCount() const { return _burstCount; }

private:
    void setFill(double value);
    void onComboChanged();
    void onFillStep();
    void onFillComplete();

    int _size;
    std::shared_ptr<engine::Image> _topImage;
    std::shared_ptr<hearth::GpuButton> _button;
    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Image> _fill;
    std::shared_ptr<engine::ParticleSystem> _emitter;  // none until the particle files have loaded
    std::shared_ptr<engine::Image> _overlay;
    int _maxBgHeight = 0;
    bool _isCharged = false;
    double _currentFill = 0;
    bool _enabled = false;
    engine::TweenId _fillTween = 0;
    int _burstCount = 0;
};

}  // namespace game
