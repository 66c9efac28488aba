#pragma once
// How the bot plays survival: it fetches the followers waiting on the field and the bacon, both of which the
// pointers at the screen's edge show, keeps away from the foes while its party fights them, and spends its notes
// on the defence solo whenever a foe is in sight. Its footwork weighs each way it could step by the shots, shell
// bursts, blows and foes it would meet over the next second, as a player reads the field ahead of him.

#include <optional>

#include "BotSight.h"
#include "engine/render/Geometry.h"

namespace playtest {

/// Survival's part of a sight: the followers waiting to join and the bacon, where the screen or a pointer shows
/// them, and how long the end panel has stood (`previous`: the sight before). Nothing outside survival.
void lookAtSurvival(BotSight& sight, const BotSight* previous);

struct SurvivalGoal {
    engine::Point point;
    /// The pull toward it, against a goal's ordinary pull of 1.
    double weight = 1;
};

/// Where the hero heads in survival when no pickup calls: the nearest follower or bacon in sight, else away from
/// the foes near him, which his party fights. None outside survival.
std::optional<SurvivalGoal> survivalGoal(const BotSight& sight);

/// What the bot knows of its own feet when it judges a sight: where its steps since then have taken the hero,
/// the way (of length 1, or none) it holds now, the hero's pace in pixels a ms, and how many ms old the sight is.
struct Footwork {
    engine::Point since;
    engine::Point held;
    double pace = 0;
    double late = 0;
};

/// The way the hero steps in survival, of length 1 (or none, to stand): of the eight ways and standing still, the
/// one whose next moments stay clear of the shots in flight, the shells' bursts and the foes' reach, leaning
/// toward `want` and keeping to the way held.
engine::Point survivalStep(const BotSight& sight, engine::Point want, const Footwork& feet);

/// A survival run has ended and its panel has stood long enough to read: the bot tries again, with the focus
/// on Try Again.
bool survivalTriesAgain(const BotSight& sight);

/// The power solo's key worth pressing now in survival, which has no summons: the defence while foes close in,
/// the attack while a party fights. None outside survival.
const char* survivalSolo(const BotSight& sight);

}  // namespace playtest
