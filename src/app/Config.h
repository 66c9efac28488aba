#pragma once
/// The game's fixed settings: the stage's colour, the frame rate while the game has the focus, and the keys of the
/// analytics services, which each build supplies (empty by default).

#include <cstdint>
#include <string>

namespace app {

class Config {
public:
    Config() = delete;

    static constexpr std::uint32_t BG_COLOR = 0x5BD4E4;
    /// Frames a second while focused; the boot lowers it on an NVIDIA Shield.
    static inline int FPS = 60;
    static constexpr int SHIELD_FPS = 30;

    static inline std::string FLOX_ID = RIFFWARDEN_FLOX_ID;
    static inline std::string FLOX_KEY = RIFFWARDEN_FLOX_KEY;
    static inline std::string FLURRY_KEY = RIFFWARDEN_FLURRY_KEY;
    static inline std::string FLURRY_KEY_MARLOWEN = RIFFWARDEN_FLURRY_KEY_IOS;
};

}  // namespace app
