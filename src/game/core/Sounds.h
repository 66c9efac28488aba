#pragma once
/// Every sound of the game by id, and the one way to play them: effects, musical solos and music each go through
/// a group of their own ("fx", "solos", "music"), so that the settings can mute the music and the effects apart.
/// The music of the time of day cross-fades between tracks and dims under solos and jingles; a power solo lasts
/// as long as the time of day's power-up track, whose end `powerupComplete` reports. Static, for the whole run.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundInstance.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace game {

class ModelSounds;
class SaveData;

class Sounds {
public:
    Sounds() = delete;

    // The preloaded sounds, registered on the master object in this order.
    static inline const std::string STORY_KNOCK_KNOCK = "knockKnock";
    static inline const std::string STORY_RECORD_SCRATCH = "recordScratch";
    static inline const std::string STORY_MORNING = "storyMorning";
    static inline const std::string MUSIC_BOSS = "musicBoss";
    static inline const std::string MUSIC_TITLE = "musicTitle";
    static inline const std::string MUSIC_SHOP = "musicShop";
    static inline const std::string MUSIC_DIED = "playerDied";
    static inline const std::string MUSIC_GAME_OVER = "gameOver";
    static inline const std::string MUSIC_WAVE_COMPLETE = "waveComplete";
    static inline const std::string CLICK = "click";
    static inline const std::string STORE_UPGRADE_SOLO = "storeUpgradeSolo";
    static inline const std::string STORE_UPGRADE_SOLO2 = "storeUpgradeSolo2";
    static inline const std::string STORE_UPGRADE_COINS = "storeUpgradeCoins";
    static inline const std::string STORE_SWISH = "storeSwish";
    static inline const std::string STORE_PANEL_OPEN = "storePanelOpen";
    static inline const std::string STORE_BUTTON_OPEN = "storeButtonOpen";
    static inline const std::string THUNDER1 = "thunder1";
    static inline const std::string THUNDER2 = "thunder2";
    static inline const std::string FX_WAR_HORN = "warHorn";
    static inline const std::string FX_MORTAR_EXPLODE = "mortarExplode";
    static inline const std::string FX_GROUND_SMASH = "groundSmash";
    static inline const std::string FX_BITE = "bite";
    static inline const std::string FX_SHOOT_BOW = "archerShot";
    static inline const std::string FX_HIT_BOW = "archerHit";
    static inline const std::string FX_MAGIC_BUFF = "magicBuff";
    static inline const std::string FX_MAGIC_BLAST = "magicBlast";
    static inline const std::string FX_VARO_CHARGE = "varoCharge";
    static inline const std::string FX_VARO_GROAN = "varoGroan";
    static inline const std::string FX_ELECTRIC_SPARK = "electricSpark";
    static inline const std::string FX_ELECTRIC_SPARK2 = "electricSpark2";
    static inline const std::string FX_GAS_TRAP = "gasTrap";
    static inline const std::string FX_HIT_LAVA = "hitLava";
    static inline const std::string FX_HIT_CLUB = "hitClub";
    static inline const std::string FX_HIT_FIST = "hitFist";
    static inline const std::string FX_HIT_FIST2 = "hitFist2";
    static inline const std::string FX_HIT_SWORD2 = "hitSword2";
    static inline const std::string FX_HIT_SWORD3 = "hitSword3";
    static inline const std::string FX_HIT_SHIELD = "hitShield";
    static inline const std::string FX_ION_GOLD = "ionGold";
    static inline const std::string FX_EXPLODE = "explode";
    static inline const std::string FX_EXPLODE_MAGIC = "explodeMagic";
    static inline const std::string FX_LOCK_UNLOCK = "lockUnlock";
    static inline const std::string FX_GOLEM_ROAR = "golemHit";
    static inline const std::string FX_GOLEM_DEAD = "golemDead";
    static inline const std::string FX_FLOATER_ATTACK = "floaterAttack";
    static inline const std::string FX_FLOATER_ROAR = "floaterRoar";
    static inline const std::string FX_MONSTER_HIT = "monsterHit";
    static inline const std::string FX_MONSTER_HIT2 = "monsterHit2";
    static inline const std::string FX_MONSTER_HIT3 = "monsterHit3";
    static inline const std::string FX_MONSTER_HIT4 = "monsterHit4";
    static inline const std::string FX_MONSTER_HIT5 = "monsterHit5";
    static inline const std::string FX_OGRE_DEATH = "ogreDeath";
    static inline const std::string FX_OGRE_SMASH = "ogreSmash";
    static inline const std::string FX_RATCHET = "ratched";
    static inline const std::string FX_REX_CHOMP = "rexChomp";
    static inline const std::string FX_REX_ROAR = "rexRoar";
    static inline const std::string FX_REX_HURT = "rexHurt";
    static inline const std::string FX_SHOOT_GUN = "shootGun";
    static inline const std::string FX_SHOOT_SHURIKEN = "shootShuriken";
    static inline const std::string FX_HIT_MAGIC = "hitMagic";
    static inline const std::string FX_HIT_MAGIC2 = "hitMagic2";
    static inline const std::string FX_DAVU_HURT = "davuHurt";
    static inline const std::string FX_DAVU_HURT2 = "davuHurt2";
    static inline const std::string FX_DAVU_DEAD = "davuDead";
    static inline const std::string FX_DAVU_DEAD2 = "davuDead2";
    static inline const std::string FX_DAVU_DEAD3 = "davuDead3";
    static inline const std::string FX_SHOOT_FIST = "shootFist";
    static inline const std::string FX_SHOOT_FIST2 = "shootFist2";
    static inline const std::string FX_SHOOT_FIST3 = "shootFist3";
    static inline const std::string FX_SWORD_SWING = "swordSwing";
    static inline const std::string FX_ZOMBIE_GROWL = "zombieGrowl";
    static inline const std::string FX_ZOMBIE_EXPLODE = "zombieExplode";
    static inline const std::string FX_STOMP = "stomp";
    static inline const std::string FX_MONSTER_NOISE = "monsterNoise";
    static inline const std::string FX_MONSTER_NOISE2 = "monsterNoise2";
    static inline const std::string SOLO1 = "solo";
    static inline const std::string SOLO2 = "solo2";
    static inline const std::string SOLO3 = "solo3";
    static inline const std::string SOLO4 = "solo4";
    static inline const std::string SOLO5 = "solo5";
    static inline const std::string SOLO_LONG_1 = "soloLong1";
    static inline const std::string SOLO_LONG_2 = "soloLong2";

    // The two tracks of the current time of day, registered in the music group by `setMusicLevel`.
    static inline const std::string MUSIC_POWERUP = "powerUp";
    static inline const std::string MUSIC_NORMAL = "musicNormal";

    static constexpr int SHORT_SOLOS = 5;
    static constexpr int DEFAULT_FX_COPIES = engine::SoundGroup::DEFAULT_FX_COPIES;
    static constexpr engine::Ms MUSIC_FADE{1000};

    /// The folder of the sound files; "assets/sounds" of the working folder until the start-up sets it.
    static void setFolder(std::filesystem::path folder) { _folder = std::move(folder); }
    static const std::filesystem::path& folder() { return _folder; }

    /// Registers every sound and returns at once, the files decoding behind; sets the master volume for the
    /// device, follows the application's focus except on Windows, and hands the game model its sounds.
    static void preloadAll();
    /// The game model's view of the catalogue; `preloadAll` installs it.
    static std::shared_ptr<ModelSounds> forModel();

    /// 1 morning, 2 noon, 3 evening, 4 night; anything else counts as 1.
    static void setMusicLevel(int level = 1);
    static int musicLevel() { return _musicLevel; }

    /// Plays an effect; with a delay it starts on a wall timer that nothing cancels, and none is returned.
    static std::shared_ptr<engine::SoundInstance> play(const std::string& id, double volume = 1,
                                                       engine::Ms delay = engine::Ms{0},
                                                       int maxInstances = DEFAULT_FX_COPIES);
    static void click();
    /// Cross-fades from the current track to `id`; an empty id only fades the current track out. With a delay
    /// the new track starts on a wall timer and none is returned.
    static std::shared_ptr<engine::SoundInstance> playMusic(const std::string& id, engine::Ms delay = engine::Ms{0},
                                                            double volume = 1, bool loop = true);
    /// Fades the power-up track while one plays, else the current music, without stopping it.
    static void fadeMusic(double endVolume = 0, bool startOver = false, engine::Ms duration = MUSIC_FADE);

    static void playSolo(const std::string& id);
    static void endSolo();
    static bool isSoloPlaying() { return _soloPlaying; }
    /// The short solo of that number, 1 to 5.
    static const std::string& shortSolo(int number);

    static void startPowerup();
    /// Ends the power-up track and the game model's power solo.
    static void endPowerup();

    /// The saved root's mutes, from the game model's root; nothing before the saves are loaded.
    static void updateMutes();
    static void updateMutes(const SaveData& root);
    /// Stops every group and forgets the music, the power-up track and the solo.
    static void stopAll();
    /// Silence for the rest of the run.
    static void shutup();
    /// The application gained or lost the focus (or went to the background).
    static void setActive(bool active);

    /// On the master object first, then in the music, effects and solo groups.
    static std::shared_ptr<engine::SoundInstance> getSound(const std::string& id);
    /// The two upgrade jingles in turn, one a call.
    static void upgradeSolo();

    static engine::SoundGroup& musicGroup();
    static engine::SoundGroup& soloGroup();
    static engine::SoundGroup& fxGroup();

    static inline std::shared_ptr<engine::SoundInstance> currentMusic;
    static inline std::shared_ptr<engine::SoundInstance> currentPowerup;
    /// Dispatched when the power-up track has played through, or at once when it cannot play at all.
    static inline engine::Signal<> powerupComplete;

    /// Forgets the run: groups, tracks, marks and switches. For a new boot in one process.
    static void clear();

private:
    static void startMusic(const std::string& id, double volume, bool loop);

    static inline std::filesystem::path _folder = "assets/sounds";
    static inline bool _shutup = false;
    static inline bool _followsFocus = true;
    static inline std::shared_ptr<engine::SoundGroup> _musicGroup, _soloGroup, _fxGroup;
    static inline std::shared_ptr<engine::SoundInstance> _lastSolo;
    static inline std::string _lastUpgradeSolo;
    static inline bool _soloPlaying = false;
    static inline int _musicLevel = 0;
};

}  // namespace game
