#pragma once
/// The floater's shots as they show: the glowing ball of its fan, which swells and turns slowly and fizzles once
/// the floater is dead, and the flame of a fire-wall block, which flickers and stands on its feet.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class FloaterBossBulletView : public View {
public:
    using View::View;
    void init() override;
    void render() override;
    int width() const override;
    int height() const override;

private:
    std::shared_ptr<engine::Image> _image;
    double _age = 0;  // game ms
};

class FloaterBossFirewallBulletView : public View {
public:
    using View::View;
    void init() override;
    void render() override;
    /// Half the flame's: a block's body is small beside its picture.
    int width() const override;
    int height() const override;

private:
    std::shared_ptr<engine::Image> _image;
    double _age = 0;  // game ms
};

}  // namespace game
