#pragma once
/// The small bar that floats over a unit or the fountain: a fill for the health left inside a frame, the chrome,
/// that tells the side and the level. Friends' frames go by a follower's experience or the town's health upgrade;
/// foes' frames and fills go by the enemy's level and grow with it, the last one being the boss's. A hit or a heal
/// makes the bar jump to a quarter larger and shrink back a little every frame.
///
/// Its owner adds it to its own sprite, so the bar moves and scales with the unit; the bar's origin is its middle.

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game {

class HealthBar : public engine::Sprite {
public:
    /// A jump grows the bar to this much of its level's scale.
    static constexpr double PULSE_SCALE = 1.25;
    /// What the bar shrinks back by each frame, in scale.
    static constexpr double PULSE_STEP = 0.005;
    static constexpr int MAX_ENEMY_LEVEL = 4;
    static constexpr int MAX_FRIEND_LEVEL = 5;

    explicit HealthBar(bool isEnemy = false);
    void init() override;

    /// A foe's level, 0 to 4 (4 the boss's frame); a value out of range shows the nearest level.
    void setEnemyLevel(int level);
    /// A friend's level, 0 to 5.
    void setLevel(int level);
    /// The level shown: -1 for a foe's bar before its first level.
    int level() const { return _level; }

    /// The share of health left, kept within 0 to 1; the fill is cut from the right.
    void updateHits(double value);
    double value() const { return _value; }

    void pulse();
    /// One frame of the shrink after a pulse; the owner calls it every frame.
    void update();

    bool showChrome() const;
    void setShowChrome(bool value);

    /// The frame's width and half its height, times the bar's own scale: the level and the pulse leave them alone,
    /// so a view places its bar the same way at every level.
    double barWidth() const { return _width * scaleX(); }
    double barHeight() const { return _height * scaleY(); }

    /// The scale of the current level; the pulse grows the bar from it.
    double layerScale() const { return _layerScale; }
    /// The scale that the pulse has reached now.
    double currentScale() const;

    const engine::Image& fill() const { return *_fill; }
    const engine::Image& background() const { return *_bg; }
    const engine::Image& chrome() const { return *_top; }

private:
    void setPictures(const char* chrome, const char* fill);

    bool _isEnemy;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Image> _fill;
    std::shared_ptr<engine::Image> _top;
    double _value = 1;
    int _width = 0;
    int _height = 0;
    int _level = 0;
    double _layerScale = 1;
    double _fillWidth = 0;
};

}  // namespace game
