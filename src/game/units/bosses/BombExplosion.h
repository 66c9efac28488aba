#pragma once
/// One blast of Rex's bomb: a short burst of flame that, from its fourth frame on, strikes whatever it touches
/// each time it moves on a frame. The hero's side loses a point a strike; every enemy, Rex included, takes ten,
/// and another bomb it touches goes off. Then it fades.

#include <memory>

#include "game/core/Entity.h"

namespace game {

class ImageClip;

class BombExplosion : public Entity {
public:
    static constexpr const char* FRAMES = "inGame/bombExplosion";
    static constexpr double FPS = 15;
    static constexpr double SCALE = 2;  // of the world scale
    static constexpr double DAMAGE = 1;
    static constexpr int ENEMY_DAMAGE = 10;
    /// No strike until the frame after this one.
    static constexpr int FIRST_HIT_AFTER = 2;

    void create(ViewClass viewClass = nullptr) override;
    void update() override;
    /// One strike at everything it touches.
    void hitTargets();
    void destroy() override;

    std::shared_ptr<ImageClip> explosion;
    bool completed = false;
    double damage = DAMAGE;
    int enemyDamage = ENEMY_DAMAGE;
    int lastHitFrame = FIRST_HIT_AFTER;

private:
    void onCompleted();
};

}  // namespace game
