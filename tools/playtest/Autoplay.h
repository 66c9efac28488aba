#pragma once
/// The autoplay bot: it stands in for a fair player. Before every frame it looks at the match as a player would
/// (`BotSight`: the screen and the mini map), and decides from what it saw a quarter of a second earlier, as a
/// person reacts. It plays only through the player's keys: the move keys to dodge shots, keep clear of enemies,
/// gather notes and coins and open chests; the summon keys for the kinds of its party; once the party is full, the
/// attack solo on a crowd and the defence solo otherwise; the stun solo when foes crowd the hero. It steps aside
/// from a blow that it sees being wound up (the ogre's club, the varo's charge, the beholder's beam), runs from
/// ground shocks, fights the floater through its walls of fire and fans (`FloaterFight`), and Rex with his own
/// bombs (`RexFight`).

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BotSight.h"
#include "FloaterFight.h"
#include "Input.h"
#include "RexFight.h"

namespace playtest {

class Autoplay {
public:
    explicit Autoplay(Driver& driver);

    /// How it plays beyond its party: a bot that does not dodge walks on through shots, blows being wound up and
    /// the bosses' fire, as a player who only fights; one that summons in turn calls each kind of its party in its
    /// turn, saving for a dear one; one that retries presses Try Again whenever a match's end offers it, in every
    /// mode, after reading the end for a moment.
    struct Style {
        bool dodges = true;
        bool inTurn = false;
        bool retry = false;
    };

    /// Starts playing; the party names the follower kinds it summons (empty: every card).
    void start(std::vector<std::string> party, Style style);
    /// Lets go of every key and stops.
    void stop();
    bool playing() const { return _playing; }

    /// Before each frame: looks, then acts on the sight of a reaction time ago.
    void frame();

    /// The summon, power solo and stun keys it has pressed (a press the match refuses counts too).
    int summons() const { return _summons; }
    int powerSolos() const { return _powerSolos; }
    int stuns() const { return _stuns; }

private:
    struct Push {
        double x = 0;
        double y = 0;
    };

    /// The newest sight at least a reaction time old, or none yet.
    const BotSight* reactTo() const;
    void steer(const BotSight& sight);
    /// The escape run's own steering, in a match of that mode; false in any other.
    bool playEscape(const BotSight& sight);
    /// The movement keys held for a push.
    static std::set<std::string> keysFor(double x, double y);
    Push dodge(const BotSight& sight);
    /// Walks across the line to a foe whose blow lands wherever the hero then stands.
    void swingStep(const BotSight& sight, Push& push);
    Push keepClear(const BotSight& sight) const;
    Push goal(const BotSight& sight);
    void playSolos(const BotSight& sight);
    bool summon(const BotSight& sight);
    /// Presses Try Again once it has had the focus for a while; true while it has it.
    bool tryAgain(engine::Ms now);
    /// Taps a key for one frame, unless it was tapped within the last moments.
    bool tap(const std::string& key);
    void holdMoves(const std::set<std::string>& keys);
    void releaseAll();

    Driver& _driver;
    Input _input;
    bool _playing = false;
    bool _retry = false;
    /// Since when Try Again has had the focus; unset while it has not.
    std::optional<engine::Ms> _tryAgainSince;
    bool _dodges = true;
    bool _inTurn = false;
    std::vector<std::string> _party;
    std::deque<BotSight> _seen;
    std::set<std::string> _held;
    std::vector<std::string> _tapped;
    std::map<std::string, engine::Ms> _lastTap;
    std::map<std::string, int> _summoned;
    engine::Ms _lastSummon{-1000000};
    /// The side each shot being dodged is dodged to: +1 or -1 across its path.
    std::map<std::uintptr_t, double> _dodgeSides;
    /// The pickup or chest being walked to, kept until reached or gone so the bot does not dither.
    std::uintptr_t _target = 0;
    /// The side chosen to step to from a blow being wound up: +1 or -1 across, 0 while none is.
    double _swingSide = 0;
    /// The hero's fastest pace seen, in pixels a ms, and the ways survival's footwork chose, since when.
    double _heroPace = 0;
    std::deque<std::pair<engine::Ms, engine::Point>> _steps;
    RexFight _rex;
    /// The escape run's row being crossed to: the body's top, kept until a clearly better one shows.
    double _escapeRow = -1;
    FloaterFight _floater;
    int _summons = 0;
    int _powerSolos = 0;
    int _stuns = 0;
};

/// The `autoplay on [party=KIND,KIND] [dodge=off] [summon=turns] [retry]` and `autoplay off` commands, and the
/// bot's fields.
void addAutoplayCommands(Driver& driver);

}  // namespace playtest
