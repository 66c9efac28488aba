/*
 * Loads a config and a texture for each row of a fixed table, then builds particle systems from
 * them, advances them and removes them. One State holds a load's results, its loaders and the live
 * systems; `destroy` swaps in an empty one, and `init` starts with that. Results arrive in no set
 * order, are stored by name and counted, and a single answer goes out once both counts reach the
 * table's size or at the first failure. A system made by `createSystem` stays in State's list,
 * where `update` finds it, until it is destroyed at once or has emptied.
 */
#include "game/effects/Particles.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/io/Files.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/PerformanceProfile.h"
#include "hearth/textures/Textures.h"
#include "hearth/textures/URLImageLoader.h"

namespace game {

namespace {
constexpr double HI_RES_SIZE = 2;      // high-definition particles are drawn twice as large
constexpr double REDUCED_SPEED = 1.5;  // a thinned system's speed, per share of its particles

// The two halves load separately, so either pointer can be null while the other is set;
// `createSystem` checks both.
struct Definition {
    std::shared_ptr<const engine::ParticleConfig> config;
    std::shared_ptr<engine::Texture> texture;
};

struct State {
    std::shared_ptr<engine::Object> owner = engine::make<engine::Object>();
    std::map<std::string, Definition> definitions;
    std::vector<std::shared_ptr<hearth::URLImageLoader>> imageLoaders;
    std::vector<std::shared_ptr<engine::ParticleSystem>> systems;
    // Raw pointers serve as marks here: the shared pointers in `systems` keep the marked systems
    // alive. A mark has to go together with its system, or a later system at the same address
    // would inherit it.
    std::set<const engine::ParticleSystem*> destroyed;
    int definitionsLoaded = 0;
    int texturesLoaded = 0;
    // Set by the first failure or by full completion, whichever comes first; from then on neither
    // signal is sent again for this State.
    bool answered = false;
};

// Hands out the pointer itself so that `destroy` can replace the State. A `State&` taken before
// that call dangles after it.
std::unique_ptr<State>& current() {
    static std::unique_ptr<State> instance = std::make_unique<State>();
    return instance;
}

State& state() {
    return *current();
}

// Kept outside State so that listeners added before `init` survive the reset it begins with.
struct Lasting {
    engine::Signal<> initComplete;
    engine::Signal<const std::string&> initFailed;
};

Lasting& lasting() {
    static Lasting instance;
    return instance;
}

bool onLowProfile() {
    return hearth::DeviceUtils::performanceProfile() == hearth::PerformanceProfile::LOW;
}

// Reports the first failure alone; with 13 missing textures, one message is logged and dispatched
// and the other 12 calls return early.
void fail(const std::string& error) {
    State& s = state();
    if (s.answered) {
        return;
    }
    s.answered = true;
    const std::string message = "[Particles] TexturePackerLoadFailed: " + error;
    engine::log(message);
    lasting().initFailed.dispatch(message);
}

// Called after each counted arrival. With the 13 rows of the table it takes 13 definitions and 13
// textures, so the 26th arrival sends the signal, provided nothing failed before.
void arrived() {
    State& s = state();
    const int all = static_cast<int>(Particles::files().size());
    if (!s.answered && s.definitionsLoaded == all && s.texturesLoaded == all) {
        // Set before the dispatch, so `ready` is already true for a listener that asks. The
        // dispatch comes last because a listener may call `init` or `destroy`, which would leave
        // `s` dangling.
        s.answered = true;
        s.imageLoaders.clear();
        lasting().initComplete.dispatch();
    }
}
}  // namespace

// The row order matters: `init` requests the definitions in this order and maps a result's index
// back to a name through it. The row count is also the number of arrivals of each kind that
// `arrived` and `ready` wait for.
const std::vector<Particles::Files>& Particles::files() {
    static const std::vector<Files> table = {
        {BLACKSMITH_FIRE, "/assets/particles/BlacksmithFire/particle.pex",
         "/assets/particles/BlacksmithFire/texture.png"},
        {MAGIC_TRAIL, "/assets/particles/MagicTrail/particle.pex", "/assets/particles/MagicTrail/texture.png"},
        {STUN_BUTTON_BURST, "/assets/particles/StunButtonBurst/StunButtonBurst.pex",
         "/assets/particles/StunButtonBurst/StunButtonBurst.png"},
        {HEALING_BURST, "/assets/particles/HealingBurst/HealingBurst.pex",
         "/assets/particles/HealingBurst/HealingBurst.png"},
        {IMP_FIREBALL, "/assets/particles/ImpFireball/ImpFireball.pex",
         "/assets/particles/ImpFireball/ImpFireball.png"},
        {MUSIC_NOTES, "/assets/particles/MusicNotes/MusicNotes.pex", "/assets/particles/MusicNotes/MusicNotes.png"},
        {TITLE_BRAWLER, "/assets/particles/BrawlerTitleScreen/BrawlerTitleScreen.pex",
         "/assets/particles/BrawlerTitleScreen/BrawlerTitleScreen.png"},
        {TITLE_MAGE, "/assets/particles/MageTitleScreen/MageTitleScreen.pex",
         "/assets/particles/MageTitleScreen/MageTitleScreen.png"},
        {TITLE_GOLEM, "/assets/particles/GolemTitleScreen/GolemTitleScreen.pex",
         "/assets/particles/GolemTitleScreen/GolemTitleScreen.png"},
        {TITLE_GOLEM_BURST, "/assets/particles/GolemTitleScreenBurst/GolemTitleScreenBurst.pex",
         "/assets/particles/GolemTitleScreenBurst/GolemTitleScreenBurst.png"},
        {TITLE_DAVU, "/assets/particles/DavuTitleScreen/DavuTitleScreen.pex",
         "/assets/particles/DavuTitleScreen/DavuTitleScreen.png"},
        {TITLE_OLD_MAN_SMOKE, "/assets/particles/SmokeOldManPipe/SmokeOldManPipe.pex",
         "/assets/particles/SmokeOldManPipe/SmokeOldManPipe.png"},
        {TITLE_OLD_MAN_EXHALE, "/assets/particles/SmokeOldManPipe-Exhale/SmokeOldManPipe-Exhale.pex",
         "/assets/particles/SmokeOldManPipe-Exhale/SmokeOldManPipe-Exhale.png"},
    };
    return table;
}

void Particles::init(engine::Loader& loader, const std::filesystem::path& folder) {
    // Has to come before `state()` is read, since it replaces the State that the reference would
    // point to.
    destroy();
    State& s = state();
    std::vector<std::string> definitions;
    for (const Files& file : files()) {
        definitions.push_back(hearth::URLImageLoader::resolve(file.definition, folder).string());
    }
    auto group = loader.load(definitions, [](const std::string& path) -> std::any {
        // The result is stored as a shared pointer to a const config, the very type the `loaded`
        // handler asks for with `result.as`; change both together.
        return std::make_shared<const engine::ParticleConfig>(
            engine::ParticleConfig::parse(engine::readText(path), path));
    });
    group->loaded.add(s.owner.get(), [](const engine::LoadResult& result) {
        if (!result.ok()) {
            fail(result.message());
            return;
        }
        State& s = state();
        // The map's `[]` creates the entry if the texture has not done so already, and fills in
        // just the config.
        s.definitions[files()[result.index].name].config = result.as<std::shared_ptr<const engine::ParticleConfig>>();
        ++s.definitionsLoaded;
        arrived();
    });
    for (const Files& file : files()) {
        auto image = engine::make<hearth::URLImageLoader>(loader);
        image->folder = folder;
        // Carries the system's name through the load, so the shared handler knows which definition
        // the texture belongs to.
        image->data = file.name;
        image->complete.add(s.owner.get(), [](hearth::URLImageLoader& loaded) {
            State& s = state();
            s.definitions[loaded.data].texture = engine::Texture::fromBitmap(*loaded.bmpImage);
            ++s.texturesLoaded;
            arrived();
        });
        image->ioError.add(s.owner.get(), [](hearth::URLImageLoader& failed) { fail(failed.error); });
        // Starts after both handlers are attached, so an answer given during the call itself is
        // not missed.
        image->loadImage(file.texture);
        s.imageLoaders.push_back(image);
    }
}

void Particles::destroy() {
    State& s = state();
    for (auto& image : s.imageLoaders) {
        image->destroy();
    }
    // Views may still hold these systems; taking them off their parents clears the screen, and
    // once the State is gone `update` no longer advances them.
    for (auto& system : s.systems) {
        system->removeFromParent();
    }
    current() = std::make_unique<State>();
}

// The `answered` flag alone would not do, as a failure sets it too; the counts tell the two
// outcomes apart.
bool Particles::ready() {
    State& s = state();
    return s.answered && s.definitionsLoaded == static_cast<int>(files().size()) &&
           s.texturesLoaded == static_cast<int>(files().size());
}

engine::Signal<>& Particles::initComplete() {
    return lasting().initComplete;
}

engine::Signal<const std::string&>& Particles::initFailed() {
    return lasting().initFailed;
}

std::shared_ptr<engine::ParticleSystem> Particles::createSystem(const std::string& type, bool autoStart,
                                                                double reduceAmount) {
    State& s = state();
    auto found = s.definitions.find(type);
    if (found == s.definitions.end() || !found->second.config || !found->second.texture) {
        throw engine::Error("[Particles] Unable to find particle system: " + type);
    }
    auto system = engine::make<engine::ParticleSystem>(*found->second.config, found->second.texture);
    s.systems.push_back(system);
    // The enlargement goes to the new system's config; the loaded definition is held const and
    // serves the next system of that name.
    if (hearth::Textures::hiRes()) {
        system->config().startSize *= HI_RES_SIZE;
        system->config().finishSize *= HI_RES_SIZE;
    }
    if (autoStart) {
        system->start();
    }
    if (onLowProfile()) {
        reduce(*system, reduceAmount);
    }
    return system;
}

void Particles::reduce(engine::ParticleSystem& system, double amt) {
    system.setCapacity(static_cast<int>(engine::toInt(system.capacity() * amt)));
    system.config().speed *= amt * REDUCED_SPEED;
    system.config().speedVariance *= amt * REDUCED_SPEED;
}

// Null is ignored. A lingering system can be passed again with `immediate` to cut it short, which
// also clears its mark.
void Particles::destroySystem(const std::shared_ptr<engine::ParticleSystem>& system, bool immediate) {
    if (!system) {
        return;
    }
    State& s = state();
    system->stop();
    if (!immediate) {
        s.destroyed.insert(system.get());
        return;
    }
    system->removeFromParent();
    s.destroyed.erase(system.get());
    std::erase(s.systems, system);
}

void Particles::update(double delta) {
    State& s = state();
    const bool low = onLowProfile();
    // Walked from the newest: removing one leaves the rest of the walk in place.
    for (std::size_t i = s.systems.size(); i-- > 0;) {
        // A copy rather than a reference, because the erase below shifts or ends the vector's
        // element while the system is still in use.
        std::shared_ptr<engine::ParticleSystem> system = s.systems[i];
        if (low) {
            system->setVisible(false);
        } else {
            system->advanceTime(delta);
        }
        // Both conditions are needed: a system that is merely empty may not have emitted yet or
        // may be started again by its owner.
        if (s.destroyed.contains(system.get()) && system->numParticles() == 0) {
            system->removeFromParent();
            s.destroyed.erase(system.get());
            s.systems.erase(s.systems.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// The reference points into the current State, so it must not be kept across `init` or `destroy`.
const std::vector<std::shared_ptr<engine::ParticleSystem>>& Particles::systems() {
    return state().systems;
}

}  // namespace game
