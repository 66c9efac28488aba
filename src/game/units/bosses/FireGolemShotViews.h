#pragma once
/// The fire golem's two shots as they show: the plasma bolt of its fan, turned along its flight, and the burning
/// ball of a mortar shell with a trail of sparks that follows it and goes where the shell goes.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class FireGolemBulletView : public View {
public:
    using View::View;
    void init() override;
    int width() const override;
    int height() const override;

private:
    std::shared_ptr<engine::Image> _image;
};

class FireMortarBulletView : public View {
public:
    using View::View;
    void init() override;
    void render() override;
    void setVisible(bool value) override;
    int width() const override;
    int height() const override;
    /// The trail ends with the shell.
    void destroy() override;
    void releaseEmitter() override;

private:
    std::shared_ptr<engine::Image> _image;
    std::shared_ptr<engine::ParticleSystem> _trail;
};

}  // namespace game
