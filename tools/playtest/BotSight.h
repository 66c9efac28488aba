#pragma once
/// What a player sees of a match in one frame: the hero, the enemies, their shots, the pickups and the chests that
/// the camera shows, the enemies and chests that only the mini map shows (placed where its markers stand), and the
/// solo panel's buttons and counts. Places are in world pixels. Nothing else of the match is read, so a bot that
/// decides from it plays as fairly as a person at the screen.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace playtest {

struct BotSight {
    struct Thing {
        /// Which entity it is, to follow it from frame to frame; never dereferenced.
        std::uintptr_t id = 0;
        double x = 0;
        double y = 0;
        /// Seen only on the mini map.
        bool onMap = false;
        /// It bursts when it reaches the town's side (the kamikaze): kept farther off.
        bool bursts = false;
        /// A bomb blinking fast, the last moments before it bursts.
        bool blinksFast = false;
    };
    struct Shot {
        std::uintptr_t id = 0;
        double x = 0;
        double y = 0;
        /// Pixels a game ms, from the two last frames it was seen in; 0 the first time. A charging foe counts as a
        /// shot too.
        double vx = 0;
        double vy = 0;
        /// A shock running along the ground, which bursts wide where it was aimed rather than striking its line.
        bool wide = false;
        /// One of the floater's fan, which it fires level with itself at the hero's height.
        bool fan = false;
    };

    engine::Ms time{0};
    bool inMatch = false;
    /// The hero can be steered: alive, not walking in from his home, the match not paused nor over.
    bool heroReady = false;
    double heroX = 0;
    double heroY = 0;
    double unitSize = 1;
    /// The playfield, in world pixels.
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    /// The middle of the screen's height, in the world: a rolling floater heads for it.
    double screenMidY = 0;
    std::optional<double> fountainX;
    std::optional<double> fountainY;
    /// How cracked the fountain's gem is, 0 (whole) to 3, as the town's health falls.
    int fountainCracks = 0;

    std::vector<Thing> enemies;
    /// The last boss, while it lives and is in sight, and its bombs on the ground, which are among the enemies.
    std::optional<Thing> rex;
    /// Rex is winding up a bomb throw: the bomb is still in the rider's hand.
    bool rexWindsUpBomb = false;
    /// Rex reels from a blast, from the moment it is thrown until the rider has climbed back.
    bool rexReels = false;
    /// Where the rider lies while he has fallen off the beast.
    std::optional<Thing> rider;
    std::vector<Thing> bombs;
    /// Foes winding up a blow that goes wherever its target then stands: the ogre's club, the varo's charge, the
    /// beholder's beam.
    std::vector<Thing> windups;
    std::vector<Shot> shots;
    /// Where the fire golem's falling shells will burst: their shadows on the ground.
    std::vector<Thing> blasts;
    /// Shells whose shadows are still following the hero.
    int shellsAiming = 0;
    /// The evening's floater while it is in sight, and whether it has curled into its spinning orb to roll.
    std::optional<Thing> floater;
    bool floaterRolls = false;
    /// The blocks of the floater's walls of fire, which sweep across the town; each wall leaves a gap.
    std::vector<Thing> fireBlocks;
    std::vector<Thing> pickups;
    std::vector<Thing> chests;
    /// Survival: the followers waiting on the field and the bacon, as the screen and its pointers show them.
    bool survival = false;
    std::vector<Thing> waiting;
    /// The end panel has stood this long, in ms; 0 while it is not up.
    double gameOverShown = 0;

    // The solo panel.
    bool soloing = false;
    /// The hero glows with a power solo's colour: its boost lasts while its tune plays.
    bool powerSoloOn = false;
    double notes = 0;
    int followers = 0;
    /// The party counter reads "n/n" or past it: no more followers may join.
    bool partyFull = false;
    /// The summon cards in the panel's order: whose portrait each shows (none for a card
    /// that is hidden or cannot be raised now), and which are full.
    std::vector<std::string> summonKinds;
    std::vector<bool> summonFull;
    bool attackFull = false;
    bool defenceFull = false;
    bool stunCharged = false;

    /// The sight of the running match now; `previous` gives the shots their speeds.
    static BotSight look(engine::Ms now, const BotSight* previous);
};

}  // namespace playtest
