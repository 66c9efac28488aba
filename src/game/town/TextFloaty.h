#pragma once
/// A word that rises over the match and fades: the notes a solo cost, the gold a coin brought, a fish's notes.
/// It counts its own frames rather than time, so it rises for 30 frames, starts to fade after 50 and is gone
/// after about 60; while the match is paused it stands still.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "game/core/Entity.h"

namespace game {

class TextFloaty final : public Entity {
public:
    static constexpr double BOX_WIDTH = 1.5;   // of the text's box, in unit sizes
    static constexpr int RISE_FRAMES = 30;     // frames it rises for
    static constexpr double RISE_STEP = 0.01;  // of its height, a frame
    static constexpr int FADE_AFTER = 50;      // frames before it fades
    static constexpr double FADE_STEP = 0.1;   // of alpha, a frame

    /// A `fontSize` of -1 is the device's.
    TextFloaty(std::string value, std::uint32_t color, int fontSize = -1);

    void create(ViewClass viewClass = nullptr) override;
    /// One step of rising or fading, whatever the frame's length.
    void update() override;

    const std::string value;
    const std::uint32_t color;
    const double fontSize;
    double age = 0;
    std::shared_ptr<engine::Sprite> text;
};

}  // namespace game
