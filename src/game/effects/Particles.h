#pragma once
/// The game's named particle effects: the blacksmith's fire, the mage's magic trail, bursts of healing and of
/// the stun solo, the fire golem's shots, the music notes around the hero, and the title screen's and the shop's
/// smoke and sparks. Their definitions and textures load once at start-up; views ask for a new system by name,
/// put it on the screen and hand it back when done, and the match advances them all every frame.
///
/// Every load answers: `initComplete` or `initFailed` follows `init` once; a missing or damaged file names itself.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/display/particles/ParticleSystem.h"
#include "engine/io/Loader.h"

namespace game {

class Particles {
public:
    Particles() = delete;

    static constexpr const char* BLACKSMITH_FIRE = "blacksmithFire";
    static constexpr const char* MAGIC_TRAIL = "magicTrail";
    static constexpr const char* STUN_BUTTON_BURST = "stunButtonBurst";
    static constexpr const char* HEALING_BURST = "healingBurst";
    static constexpr const char* IMP_FIREBALL = "impFireball";
    static constexpr const char* MUSIC_NOTES = "musicNotes";
    static constexpr const char* TITLE_BRAWLER = "titleBrawler";
    static constexpr const char* TITLE_MAGE = "titleMage";
    static constexpr const char* TITLE_GOLEM = "titleGolem";
    static constexpr const char* TITLE_GOLEM_BURST = "titleGolemBurst";
    static constexpr const char* TITLE_DAVU = "titleDavu";
    static constexpr const char* TITLE_OLD_MAN_SMOKE = "titleOldManSmoke";
    static constexpr const char* TITLE_OLD_MAN_EXHALE = "titleOldManExhale";

    struct Files {
        const char* name;
        const char* definition;
        const char* texture;
    };
    /// Every system, with its files in the application folder.
    static const std::vector<Files>& files();

    /// Requests every definition and texture at once. `folder` empty takes the application folder.
    static void init(engine::Loader& loader, const std::filesystem::path& folder = {});
    /// Drops every system and definition; the next `init` starts afresh.
    static void destroy();
    static bool ready();

    static engine::Signal<>& initComplete();
    /// Instead of `initComplete`: "[Particles] TexturePackerLoadFailed: " and the file's error.
    static engine::Signal<const std::string&>& initFailed();

    /// A new system of that name, doubled in size for high-definition art, thinned on weak devices. Throws
    /// engine::Error naming the system when there is none of that name or the files have not loaded.
    static std::shared_ptr<engine::ParticleSystem> createSystem(const std::string& type, bool autoStart = true,
                                                                double reduceAmount = 0.4);
    /// `amt` of the particles at 1.5 x `amt` of the speed.
    static void reduce(engine::ParticleSystem& system, double amt = 0.5);
    /// Stops it; unless `immediate`, its live particles finish on screen before `update` removes it.
    static void destroySystem(const std::shared_ptr<engine::ParticleSystem>& system, bool immediate = false);
    /// Advances every system by `delta` seconds and removes the destroyed ones that have emptied.
    static void update(double delta);

    /// In creation order.
    static const std::vector<std::shared_ptr<engine::ParticleSystem>>& systems();
};

}  // namespace game
