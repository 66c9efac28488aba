#pragma once
/// The horde that hunts the hero in the escape run: a dark strip down the left edge of the screen, and a
/// seething mass of faces and smoke that pop up, shake and sink again, the faces always near the hero's height.
/// Catching the hero is the run director's business; the horde only shows where death waits.

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "game/core/Entity.h"

namespace game {

class RiffwardenGame;

/// One face or puff of the horde: it grows in, shakes and turns for a while, shrinks and tells `completed`.
class ShakyImage final : public engine::Sprite {
public:
    static constexpr double LIFE_TIME = 750;  // ms at full size
    static constexpr double GROW_TIME = 250;  // ms in and out

    ShakyImage(std::shared_ptr<engine::Texture> texture, bool isShadow)
        : isShadow(isShadow), _texture(std::move(texture)) {}
    void init() override;
    /// A new cycle: a random turn, a spin either way, the grow, the hold and the shrink.
    void start(const engine::Object* owner);
    /// One frame's shake, once started.
    void shake();

    bool isShadow;
    bool started = false;
    double shakeAmt = 0;
    double rotateAmt = 0;
    std::shared_ptr<engine::Image> image;
    engine::Signal<ShakyImage&> completed;

private:
    std::shared_ptr<engine::Texture> _texture;
};

class EndlessHorde final : public Entity {
public:
    static constexpr int HEADS = 15;
    static constexpr int CLOUDS = 40;

    explicit EndlessHorde(RiffwardenGame* game) : _game(game) {}
    void create(ViewClass viewClass = nullptr) override;
    /// Slides in from the left, two seconds after the start.
    void transitionIn();
    /// The strips' flutter and the faces' shake.
    void update() override;
    void destroy() override;
    void releaseReferences() override;

    double bgWidth = 0;
    double bgShakeAmt = 0;
    std::shared_ptr<engine::Image> bg1;
    std::shared_ptr<engine::Image> bg2;
    std::vector<std::shared_ptr<ShakyImage>> imageList;

private:
    void initFace(ShakyImage& face);
    void onFaceCompleted(ShakyImage& face);

    RiffwardenGame* _game;
};

}  // namespace game
