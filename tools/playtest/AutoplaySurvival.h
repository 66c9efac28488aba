#pragma once
// How the bot plays survival: it fetches the followers waiting on the field and the bacon, both of which the
// pointers at the screen's edge show, keeps away from the foes while its party fights them, and spends its notes
// on the defence solo whenever a foe is in sight.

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

/// A survival run has ended and its panel has stood long enough to read: the bot tries again, with the focus
/// on Try Again.
bool survivalTriesAgain(const BotSight& sight);

/// The power solo's key worth pressing now in survival, which has no summons: the defence while foes close in,
/// the attack while a party fights. None outside survival.
const char* survivalSolo(const BotSight& sight);

}  // namespace playtest
