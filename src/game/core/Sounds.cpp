/*
 * Loads a fixed table of sound files into the engine's sound master and plays them by id through
 * three groups, each made on first use. The state is static and shared: the current music, the
 * power-up track, the last solo and a few switches, which the methods read to decide which track
 * to fade and how loud a new one starts. The folder must be set before `preloadAll`, which builds
 * the paths, and `setMusicLevel` must have run before `startPowerup` can find its track. While a
 * power-up track is held, fades go to it and new music starts silent; `endPowerup` or `stopAll`
 * gives the music its place back.
 */
#include "game/core/Sounds.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/audio/SoundMaster.h"
#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "game/model/GameModel.h"
#include "game/model/ModelServices.h"
#include "game/model/SaveData.h"
#include "hearth/device/DeviceUtils.h"

namespace game {

namespace {

constexpr double MASTER_VOLUME = 0.25;
constexpr double DESKTOP_MASTER_VOLUME = 0.15;  // desktop speakers are louder than a phone's
// Replaces the volume asked of `playMusic` rather than scaling it: 1 and 0.5 both become 0.2 while
// a solo is marked as playing.
constexpr double MUSIC_UNDER_SOLO = 0.2;
constexpr double CLICK_VOLUME = 0.5;
constexpr engine::Ms MUSIC_START_FADE{50};
constexpr engine::Ms POWERUP_FADE_IN{500};

// Holds the address of the id, not a copy, so the table needs no string to be constructed before
// it; the text is read only when `preloadAll` runs.
struct Row {
    const std::string* id;
    const char* file;
};

// "ogreDeath" is registered twice: the second file replaces the first.
const std::array<Row, 83> CATALOGUE = {{
    {&Sounds::STORY_KNOCK_KNOCK, "KnockKnock.mp3"},
    {&Sounds::STORY_RECORD_SCRATCH, "RecordScratch.mp3"},
    {&Sounds::STORY_MORNING, "Morning.mp3"},
    {&Sounds::MUSIC_BOSS, "BG_Dramatic.mp3"},
    {&Sounds::MUSIC_TITLE, "TitleScreen.mp3"},
    {&Sounds::MUSIC_SHOP, "StoreScreen.mp3"},
    {&Sounds::MUSIC_DIED, "PlayerDead.mp3"},
    {&Sounds::MUSIC_GAME_OVER, "GameOver.mp3"},
    {&Sounds::MUSIC_WAVE_COMPLETE, "WaveCompleteRiff.mp3"},
    {&Sounds::CLICK, "ButtonClick.mp3"},
    {&Sounds::STORE_UPGRADE_SOLO, "StoreUpgradeSolo.mp3"},
    {&Sounds::STORE_UPGRADE_SOLO2, "StoreUpgradeSolo2.mp3"},
    {&Sounds::STORE_UPGRADE_COINS, "StoreUpgradeCoins.mp3"},
    {&Sounds::STORE_SWISH, "StoreSwish.mp3"},
    {&Sounds::STORE_PANEL_OPEN, "StorePanelOpen.mp3"},
    {&Sounds::STORE_BUTTON_OPEN, "StoreButtonOpen.mp3"},
    {&Sounds::THUNDER1, "Thunder1.mp3"},
    {&Sounds::THUNDER2, "Thunder2.mp3"},
    {&Sounds::FX_WAR_HORN, "WarHorn.mp3"},
    {&Sounds::FX_MORTAR_EXPLODE, "gameFx/MortarExplode.mp3"},
    {&Sounds::FX_GROUND_SMASH, "gameFx/GroundSmash.mp3"},
    {&Sounds::FX_BITE, "gameFx/food_eat.mp3"},
    {&Sounds::FX_SHOOT_BOW, "gameFx/weapon_Bow_shot.mp3"},
    {&Sounds::FX_HIT_BOW, "gameFx/impact_Bow.mp3"},
    {&Sounds::FX_MAGIC_BUFF, "gameFx/0012_magic_buff_cure.mp3"},
    {&Sounds::FX_MAGIC_BLAST, "gameFx/0012_magic_combat_shock_blast_a.mp3"},
    {&Sounds::FX_VARO_CHARGE, "gameFx/varo_charge_1.mp3"},
    {&Sounds::FX_VARO_GROAN, "gameFx/monster_death04_01.mp3"},
    {&Sounds::FX_ELECTRIC_SPARK, "gameFx/elec_spark.mp3"},
    {&Sounds::FX_ELECTRIC_SPARK2, "gameFx/elec_spark_1.mp3"},
    {&Sounds::FX_GAS_TRAP, "gameFx/GasTrap.mp3"},
    {&Sounds::FX_HIT_LAVA, "gameFx/HitLava.mp3"},
    {&Sounds::FX_HIT_CLUB, "gameFx/impact_club.mp3"},
    {&Sounds::FX_HIT_FIST, "gameFx/impact_Fist01.mp3"},
    {&Sounds::FX_HIT_FIST2, "gameFx/impact_Fist02.mp3"},
    {&Sounds::FX_HIT_SWORD2, "gameFx/impact_sword02.mp3"},
    {&Sounds::FX_HIT_SWORD3, "gameFx/impact_sword03.mp3"},
    {&Sounds::FX_HIT_SHIELD, "gameFx/impact_shield.mp3"},
    {&Sounds::FX_ION_GOLD, "gameFx/IonGold.mp3"},
    {&Sounds::FX_EXPLODE, "gameFx/kamikaze_explode.mp3"},
    {&Sounds::FX_EXPLODE_MAGIC, "gameFx/spell_earth.mp3"},
    {&Sounds::FX_LOCK_UNLOCK, "gameFx/lock_unlock1.mp3"},
    {&Sounds::FX_GOLEM_ROAR, "gameFx/firegolem_vorl.mp3"},
    {&Sounds::FX_GOLEM_DEAD, "gameFx/firegolem_death_vorl.mp3"},
    {&Sounds::FX_FLOATER_ATTACK, "gameFx/geniepro_attack.mp3"},
    {&Sounds::FX_FLOATER_ROAR, "gameFx/geniepro_vorl.mp3"},
    {&Sounds::FX_MONSTER_HIT, "gameFx/monster_impact01.mp3"},
    {&Sounds::FX_MONSTER_HIT2, "gameFx/monster_impact02.mp3"},
    {&Sounds::FX_MONSTER_HIT3, "gameFx/monster_impact03.mp3"},
    {&Sounds::FX_MONSTER_HIT4, "gameFx/monster_impact04.mp3"},
    {&Sounds::FX_MONSTER_HIT5, "gameFx/monster_impact05.mp3"},
    {&Sounds::FX_OGRE_DEATH, "gameFx/Ogre_Death_Low_D_INTE0510.mp3"},
    {&Sounds::FX_OGRE_DEATH, "gameFx/ogre_dead_vorl.mp3"},
    {&Sounds::FX_OGRE_SMASH, "gameFx/ogre_smash.mp3"},
    {&Sounds::FX_RATCHET, "gameFx/ratchet.mp3"},
    {&Sounds::FX_REX_CHOMP, "gameFx/rex_chomp.mp3"},
    {&Sounds::FX_REX_ROAR, "gameFx/rex_roar.mp3"},
    {&Sounds::FX_REX_HURT, "gameFx/water-giant_hurt_01.mp3"},
    {&Sounds::FX_SHOOT_GUN, "gameFx/RifleSnub.mp3"},
    {&Sounds::FX_SHOOT_SHURIKEN, "gameFx/ShurikenThrow.mp3"},
    {&Sounds::FX_HIT_MAGIC, "gameFx/spell_impact1.mp3"},
    {&Sounds::FX_HIT_MAGIC2, "gameFx/spell_impact2.mp3"},
    {&Sounds::FX_DAVU_HURT, "gameFx/davu_hit_vorl.mp3"},
    {&Sounds::FX_DAVU_HURT2, "gameFx/ogre_hurt_vorl.mp3"},
    {&Sounds::FX_DAVU_DEAD, "gameFx/voice_Death01.mp3"},
    {&Sounds::FX_DAVU_DEAD2, "gameFx/voice_Death02.mp3"},
    {&Sounds::FX_DAVU_DEAD3, "gameFx/voice_Death03.mp3"},
    {&Sounds::FX_SHOOT_FIST, "gameFx/weapon_Fist01.mp3"},
    {&Sounds::FX_SHOOT_FIST2, "gameFx/weapon_Fist02.mp3"},
    {&Sounds::FX_SHOOT_FIST3, "gameFx/weapon_Fist03.mp3"},
    {&Sounds::FX_SWORD_SWING, "gameFx/weapon_Swordswing01.mp3"},
    {&Sounds::FX_ZOMBIE_GROWL, "gameFx/zombiegrowl.mp3"},
    {&Sounds::FX_ZOMBIE_EXPLODE, "gameFx/zombiesplode.mp3"},
    {&Sounds::FX_STOMP, "gameFx/steps_monster02_01.mp3"},
    {&Sounds::FX_MONSTER_NOISE, "gameFx/monster4_noise02_01.mp3"},
    {&Sounds::FX_MONSTER_NOISE2, "gameFx/monster4_noise03_01.mp3"},
    {&Sounds::SOLO1, "Solo1.mp3"},
    {&Sounds::SOLO2, "Solo2.mp3"},
    {&Sounds::SOLO3, "SoloShort1.mp3"},
    {&Sounds::SOLO4, "SoloShort2.mp3"},
    {&Sounds::SOLO5, "SoloShort3.mp3"},
    {&Sounds::SOLO_LONG_1, "Solo3.mp3"},
    {&Sounds::SOLO_LONG_2, "Solo4.mp3"},
}};

// Position is meaning here: solo number n sits at index n - 1, and `shortSolo` relies on that
// order.
const std::array<const std::string*, Sounds::SHORT_SOLOS> SHORT_SOLO_IDS = {
    &Sounds::SOLO1, &Sounds::SOLO2, &Sounds::SOLO3, &Sounds::SOLO4, &Sounds::SOLO5};

// Takes the slot by reference and fills it on first use. After `clear` has emptied the slots, the
// next call asks the master for the group by name again.
std::shared_ptr<engine::SoundGroup>& made(std::shared_ptr<engine::SoundGroup>& group, const char* name) {
    if (!group) {
        group = engine::soundMaster().group(name);
    }
    return group;
}

/// What the game model asks of the catalogue.
class CatalogueForModel final : public ModelSounds {
public:
    void setMusicLevel(int level) override { Sounds::setMusicLevel(level); }
    // The model gives only the end volume; the fade takes the default `MUSIC_FADE` and does not
    // rewind the track.
    void fadeMusic(double endVolume) override { Sounds::fadeMusic(endVolume); }
    void play(const std::string& id) override { Sounds::play(id); }
    void updateMutes(const SaveData& root) override { Sounds::updateMutes(root); }
};

}  // namespace

void Sounds::preloadAll() {
    engine::SoundMaster& master = engine::soundMaster();
    master.setMasterVolume(hearth::DeviceUtils::onDesktop() ? DESKTOP_MASTER_VOLUME : MASTER_VOLUME);
    for (const Row& row : CATALOGUE) {
        // The path is fixed here from the folder of the moment, so a later `setFolder` does not
        // move these sounds; it affects only the tracks that `setMusicLevel` loads afterwards.
        master.loadSound((_folder / row.file).string(), *row.id);
    }
    // Windows players keep listening to the game while they work in another window.
    _followsFocus = !hearth::DeviceUtils::isWindows();
    GameModel::sounds = forModel();
}

std::shared_ptr<ModelSounds> Sounds::forModel() {
    return std::make_shared<CatalogueForModel>();
}

// Swaps the two tracks of the time of day. `_musicLevel` starts at 0, which no valid level equals,
// so the first call loads its tracks even for level 1; a repeated level returns without touching
// them.
void Sounds::setMusicLevel(int level) {
    if (level < 1 || level > 4) {
        level = 1;
    }
    if (level == _musicLevel) {
        return;
    }
    _musicLevel = level;
    engine::SoundGroup& music = musicGroup();
    // Every level uses the same two ids, so the old tracks leave before the new ones are
    // registered. Level 3 puts BG_PowerUp3.mp3 and BG_Normal3.mp3 under them.
    music.removeSound(MUSIC_POWERUP, true);
    music.removeSound(MUSIC_NORMAL, true);
    const std::string number = std::to_string(level);
    music.loadSound((_folder / ("BG_PowerUp" + number + ".mp3")).string(), MUSIC_POWERUP);
    music.loadSound((_folder / ("BG_Normal" + number + ".mp3")).string(), MUSIC_NORMAL);
}

std::shared_ptr<engine::SoundInstance> Sounds::play(const std::string& id, double volume, engine::Ms delay,
                                                    int maxInstances) {
    if (_shutup) {
        // The sound is still started, only at volume 0, so callers get an instance as usual.
        volume = 0;
    }
    auto instance = fxGroup().getSound(id);
    if (!instance) {
        // Only the catalogue's ids are played: a stray one is a fault that the playtests must see.
        engine::soundMaster().unknownSound.dispatch(id);
        return nullptr;
    }
    if (delay <= engine::Ms{0}) {
        return instance->play(volume, engine::Ms{0}, 0, maxInstances);
    }
    // Outlasts any screen and any pause: it holds only the sound.
    engine::after(engine::application(), delay,
                  [instance, volume, maxInstances] { instance->play(volume, engine::Ms{0}, 0, maxInstances); });
    return nullptr;
}

void Sounds::click() {
    fxGroup().playFx(CLICK, CLICK_VOLUME);
}

std::shared_ptr<engine::SoundInstance> Sounds::playMusic(const std::string& id, engine::Ms delay, double volume,
                                                         bool loop) {
    if (_shutup) {
        volume = 0;
    }
    if (currentMusic) {
        // The old track starts fading at once, even when the new one is delayed. With a delay of
        // 500 ms the new track comes in halfway through the 1000 ms fade of the old.
        currentMusic->fadeTo(0, MUSIC_FADE, false);
    }
    if (id.empty()) {
        return nullptr;
    }
    if (_soloPlaying) {
        volume = MUSIC_UNDER_SOLO;
    }
    if (delay > engine::Ms{0}) {
        // The id is captured by value, since the caller's string may be gone when the timer fires.
        // The volume is settled now as well: a solo that begins or ends during the delay does not
        // change it.
        engine::after(engine::application(), delay, [id, volume, loop] { startMusic(id, volume, loop); });
        return nullptr;
    }
    startMusic(id, volume, loop);
    return currentMusic;
}

void Sounds::startMusic(const std::string& id, double volume, bool loop) {
    // Starts at volume 0, so that nothing is heard before the lines below choose between a fade-in
    // and silence.
    currentMusic = musicGroup().play(id, 0, MUSIC_START_FADE, loop ? engine::SoundInstance::ENDLESS : 0, 1, true, true);
    if (!currentMusic) {
        return;
    }
    // Under the power-up track the music waits silent; its callers bring it back when the track ends.
    if (currentPowerup && currentPowerup->isPlaying()) {
        currentMusic->setVolume(0);
    } else {
        currentMusic->fadeFrom(0, volume, engine::SoundInstance::DEFAULT_FADE, false);
    }
}

void Sounds::fadeMusic(double endVolume, bool startOver, engine::Ms duration) {
    if (_shutup) {
        return;
    }
    // The choice goes by whether a power-up track is held, not by whether it still sounds. To
    // bring the music back, call `endPowerup` first and then fade; in the other order the fade
    // goes to the power-up track.
    const auto& target = currentPowerup ? currentPowerup : currentMusic;
    if (!target) {
        return;
    }
    target->fadeTo(endVolume, duration, false);
    if (startOver) {
        target->setPosition(engine::Ms{0});
    }
}

// Only one solo is kept: the one before fades out as the new one starts. Once shut up, it returns
// before setting the mark, so `isSoloPlaying` keeps its value.
void Sounds::playSolo(const std::string& id) {
    if (_shutup) {
        return;
    }
    if (_lastSolo) {
        _lastSolo->fadeTo(0);
    }
    _lastSolo = soloGroup().play(id);
    // The mark is not tied to the track's end; it stands until `endSolo`, `stopAll` or `clear`.
    // Music started meanwhile is held at `MUSIC_UNDER_SOLO`.
    _soloPlaying = true;
}

// May be called with no solo running. It does not raise the music again; that is left to the
// caller.
void Sounds::endSolo() {
    if (_lastSolo) {
        _lastSolo->fadeTo(0);
    }
    _lastSolo = nullptr;
    _soloPlaying = false;
}

// Counts from 1: number 3 reads index 2 and gives `SOLO3`, while 0 and 6 throw. The reference is
// to a static string, so it may be kept.
const std::string& Sounds::shortSolo(int number) {
    if (number < 1 || number > SHORT_SOLOS) {
        throw std::out_of_range("[Sounds] no short solo " + std::to_string(number));
    }
    return *SHORT_SOLO_IDS[static_cast<std::size_t>(number - 1)];
}

void Sounds::startPowerup() {
    if (currentPowerup) {
        return;
    }
    // Must come before `currentPowerup` is set: `fadeMusic` prefers the power-up track, and would
    // then fade that one and leave the music sounding.
    fadeMusic(0);
    currentPowerup = musicGroup().play(MUSIC_POWERUP, 1, POWERUP_FADE_IN, 0, 1, true);
    if (!currentPowerup) {
        // No track of the time of day to time it: the power solo ends on the next turn rather than never.
        engine::after(engine::application(), engine::Ms{0}, [] { powerupComplete.dispatch(); });
        return;
    }
    // Leaves a single listener on the track, so that one end dispatches `powerupComplete` once.
    currentPowerup->soundCompleted.removeAll();
    currentPowerup->soundCompleted.addOnce(engine::application(), [] { powerupComplete.dispatch(); });
    // Silenced, the track still plays by the clock, so that the power solo keeps its length.
    if (_shutup) {
        currentPowerup->setVolume(0);
    } else {
        currentPowerup->fadeFrom(0, 1, POWERUP_FADE_IN);
    }
}

void Sounds::endPowerup() {
    // Done before the check below, so the model's power solo ends even when no track could be
    // played for it.
    GameModel::currentPowerSolo.reset();
    if (!currentPowerup) {
        return;
    }
    currentPowerup->fadeTo(0);
    // A track ended early must not report that it played through.
    currentPowerup->soundCompleted.removeAll();
    currentPowerup = nullptr;
}

void Sounds::updateMutes() {
    if (GameModel::gameSaves) {
        updateMutes(*GameModel::gameSaves);
    }
}

void Sounds::updateMutes(const SaveData& root) {
    musicGroup().setMute(root.muteMusic);
    // Solos count as music: they follow the music's mute, not that of the effects.
    soloGroup().setMute(root.muteMusic);
    fxGroup().setMute(root.muteFx);
}

// Cuts everything off without fades. The level is kept, so `setMusicLevel` with the same level
// loads nothing anew afterwards.
void Sounds::stopAll() {
    musicGroup().stopAll();
    fxGroup().stopAll();
    soloGroup().stopAll();
    // A stopped track never completes: the power solo it timed ends with it.
    if (currentPowerup) {
        currentPowerup->soundCompleted.removeAll();
        GameModel::currentPowerSolo.reset();
    }
    currentPowerup = nullptr;
    currentMusic = nullptr;
    _lastSolo = nullptr;
    _soloPlaying = false;
}

void Sounds::shutup() {
    engine::soundMaster().setMute(true);
    // The flag outlives the master's mute: it keeps `setActive` from lifting that mute when the
    // focus returns.
    _shutup = true;
}

void Sounds::setActive(bool active) {
    if (!_followsFocus) {
        return;
    }
    if (!active) {
        engine::soundMaster().setMute(true);
    } else if (!_shutup) {
        engine::soundMaster().setMute(false);
        // The saved mutes are laid on the groups again, so the return of the focus does not bring
        // back music or effects that the player has muted.
        updateMutes();
    }
}

std::shared_ptr<engine::SoundInstance> Sounds::getSound(const std::string& id) {
    if (auto found = engine::soundMaster().getSound(id)) {
        return found;
    }
    // Reached for the time of day's two tracks, which are loaded into the music group. The first
    // group that knows the id wins.
    for (engine::SoundGroup* group : {&musicGroup(), &fxGroup(), &soloGroup()}) {
        if (auto found = group->getSound(id)) {
            return found;
        }
    }
    return nullptr;
}

void Sounds::upgradeSolo() {
    // With nothing remembered yet the first call plays `STORE_UPGRADE_SOLO`, the second
    // `STORE_UPGRADE_SOLO2`, the third the first again.
    _lastUpgradeSolo = _lastUpgradeSolo == STORE_UPGRADE_SOLO ? STORE_UPGRADE_SOLO2 : STORE_UPGRADE_SOLO;
    play(_lastUpgradeSolo);
}

engine::SoundGroup& Sounds::musicGroup() {
    return *made(_musicGroup, "music");
}

engine::SoundGroup& Sounds::soloGroup() {
    return *made(_soloGroup, "solos");
}

engine::SoundGroup& Sounds::fxGroup() {
    return *made(_fxGroup, "fx");
}

// Only forgets: no sound is stopped or faded here, so call `stopAll` first if they must end. The
// folder stays as it was set.
void Sounds::clear() {
    currentMusic = nullptr;
    currentPowerup = nullptr;
    powerupComplete.removeAll();
    _shutup = false;
    _followsFocus = true;
    _musicGroup = _soloGroup = _fxGroup = nullptr;
    _lastSolo = nullptr;
    _lastUpgradeSolo.clear();
    _soloPlaying = false;
    // Back to 0, so the next `setMusicLevel` loads its tracks whatever level it is given.
    _musicLevel = 0;
}

}  // namespace game
