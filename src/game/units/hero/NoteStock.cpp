/*
 * Stateless arithmetic: the caller passes the multiplier from bonus into recharge and stores the
 * result.
 */
#include "game/units/hero/NoteStock.h"

namespace game {

double NoteStock::bonus(double count, bool jamming, bool partyEmpty) {
    double value = jamming ? JAM_BONUS : 1;
    // Strictly below: jamming alone with 19 notes gives 4, with exactly 20 it gives 2.
    if (count < LOW_STOCK && partyEmpty) {
        value *= LONELY_BONUS;
    }
    return value;
}

double NoteStock::recharge(double count, double rate, double bonus, double frameFactor, double max) {
    const double next = count + rate * bonus * frameFactor;
    return next > max ? max : next;
}

}  // namespace game
