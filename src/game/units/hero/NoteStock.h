#pragma once
/// The hero's notes, which pay for solos: they trickle in every frame, twice as fast while the hero jams, twice
/// again while the party is empty and the stock is low, and never rest above the cap. Pickups may push the stock
/// past the cap for a frame; the next recharge brings it back.

namespace game {

struct NoteStock {
    /// Below this many notes an empty party recharges twice as fast.
    static constexpr double LOW_STOCK = 20;
    static constexpr double JAM_BONUS = 2;
    static constexpr double LONELY_BONUS = 2;

    /// The recharge multiplier of this frame.
    static double bonus(double count, bool jamming, bool partyEmpty);
    /// The stock after one frame: `rate` notes a 17 ms frame, times the bonus and the frame factor, capped.
    static double recharge(double count, double rate, double bonus, double frameFactor, double max);
};

}  // namespace game
