#pragma once
/// A gold coin: small, bright and shining now and then. One nobody picks up blinks and vanishes five seconds after
/// it fell; one drawn to the hero, carried by his pet or laid on the escape run's road never does. Its look follows
/// its value: copper-bright for 1, silver-rimmed for 5, full gold from 25, and half as large again above 100.

#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "game/town/Powerup.h"

namespace game {

class CoinPowerup final : public Powerup {
public:
    /// Game ms between two shines, and per frame of a shine.
    static constexpr double SHINE_DELAY = 1000;
    static constexpr double FRAME_DELAY = 100;
    /// Game ms from its fall (or the end of its chest's burst) until it starts to blink.
    static constexpr double BLINK_START = 5000;
    static constexpr double BLINK_DELAY = 200;
    static constexpr int MAX_BLINKS = 12;

    explicit CoinPowerup(int value = 1) : value(value) {}
    void create(ViewClass viewClass = nullptr) override;
    void update() override;
    /// Credits its gold to the hero.
    void apply() override;
    /// The blinking starts 5000 ms from now.
    void resetBlinkTime();

    /// Fetches the three frame sequences of the coins from the game atlas; each match does it at its start.
    static void cacheCoins();
    /// The view scale of a coin of that value, before the world scale.
    static double scaleFor(int value);

    int value;
    bool isPersistant = false;
    bool isCollected = false;
    std::vector<std::shared_ptr<engine::Texture>> textures;
    int currentTexture = 0;
    std::shared_ptr<engine::Image> coinImage;
    bool isShining = false;
    double startShineTime = 0;
    double swapTextureTime = 0;
    double startBlinkTime = 0;
    double lastBlinkTime = 0;
    double blinkDelay = BLINK_DELAY;
    int numBlinks = 0;
    int maxBlinks = MAX_BLINKS;

private:
    void blink();
    void shine();
    void showFrame(int index);
    static inline std::vector<std::shared_ptr<engine::Texture>> _frames[3];
};

}  // namespace game
