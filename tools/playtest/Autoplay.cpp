#include "Autoplay.h"

#include "AutoplaySurvival.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "hearth/focus/FocusManager.h"

namespace playtest {

namespace {
using namespace std::chrono_literals;

constexpr engine::Ms REACTION = 250ms;   // a person's time from seeing to pressing
constexpr engine::Ms TAP_AGAIN = 600ms;  // a solo key is not tapped again sooner: its button takes time to empty
constexpr double SHOT_CLEARANCE = 1.4;   // in unit sizes: a shot passing nearer is dodged
constexpr double SHOT_HORIZON = 1500;    // ms: shots arriving later are left for later
constexpr double HOVER = 0.3;            // px a game ms: a shot slower than this hangs in the air
constexpr double QUAKE_CLEARANCE = 3.2;  // in unit sizes: a ground shock passing nearer is run from, as it bursts wide
constexpr double SWING_WEIGHT = 2.5;     // the sidestep from a club coming down wherever the hero stands
constexpr double SWING_CLEARANCE = 4;    // in unit sizes: nearer a swinging club the hero also backs off
constexpr double WINDUP_RANGE = 12;      // in unit sizes: blows wound up farther off are left to the party
constexpr double FLOATER_REACH = 3;      // in unit sizes: the floater's orb and body, which the hero walks into
constexpr double ROLL_CLEARANCE = 3.5;   // in unit sizes above or below a rolling floater's row
constexpr double BURST_CLEARANCE = 4;    // in unit sizes: the hero keeps this far from a foe that bursts
constexpr double DODGE_LEAN = 0.15;      // in unit sizes: a shot passing nearer comes head on
constexpr double DODGE_WEIGHT = 3;       // a dodge's push at its strongest, against a goal's pull of 1
constexpr double ENEMY_CLEARANCE = 2.5;  // in unit sizes: the hero keeps this far from enemies
constexpr double ENEMY_WEIGHT = 2;       // the push away from a foe at its strongest

constexpr double PICKUP_REACH = 9;    // in unit sizes: pickups further off are not fetched
constexpr double PICKUP_SAFETY = 2;   // in unit sizes: a pickup this near an enemy waits
constexpr double ARRIVED = 0.6;       // in unit sizes: near enough to a goal to stand
constexpr double ENGAGE = 3.5;        // in unit sizes: how far short of a foe the hero leads the party
constexpr double HOME_AHEAD = 4;      // in unit sizes right of the fountain: where the hero stands guard
constexpr double WALL_MARGIN = 0.8;   // in unit sizes: no pushing into the playfield's edges
constexpr double KEY_SHARE = 0.38;    // a push's share along an axis that holds that axis' key
constexpr double STAND = 0.3;         // a push weaker than this leaves the hero standing
constexpr int CROWD = 2;              // enemies near the hero that are worth a stun
constexpr double CROWD_RANGE = 3;     // in unit sizes
constexpr int POWER_FOES = 3;         // enemies on screen worth an attack solo
constexpr double FLOATER_NOTES = 40;  // notes kept for attack solos while the floater rolls

const char* const SUMMON_KEYS[] = {"J", "K", "L", ";"};
constexpr const char* ATTACK_KEY = "U";
constexpr const char* DEFENCE_KEY = "O";
constexpr const char* STUN_KEY = "Space";
constexpr const char* TRY_AGAIN_KEY = "Return";  // presses the focused button
constexpr engine::Ms READ_END = 2500ms;          // an end panel is read this long before Try Again

double length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

int near(const BotSight& sight, double range) {
    const double reach = range * sight.unitSize;
    return static_cast<int>(
        std::count_if(sight.enemies.begin(), sight.enemies.end(), [&](const BotSight::Thing& enemy) {
            return !enemy.onMap && length(enemy.x - sight.heroX, enemy.y - sight.heroY) < reach;
        }));
}

}  // namespace

Autoplay::Autoplay(Driver& driver) : _driver(driver), _input(driver) {}

void Autoplay::start(std::vector<std::string> party, Style style) {
    _party = std::move(party);
    _dodges = style.dodges;
    _inTurn = style.inTurn;
    _playing = true;
    _retry = style.retry;
    _tryAgainSince.reset();
    _seen.clear();
    _summoned.clear();
    _target = 0;
    _heroPace = 0;
    _steps.clear();
    _rex.reset();
    _floater.reset();
}

void Autoplay::stop() {
    releaseAll();
    _playing = false;
    _seen.clear();
}

void Autoplay::frame() {
    if (!_playing) {
        return;
    }
    // A tap lasts one frame.
    for (const std::string& key : _tapped) {
        _input.key(SDL_KEYUP, key);
    }
    _tapped.clear();
    const engine::Ms now = _driver.host().time().now();
    if (_retry && tryAgain(now)) {
        return;
    }
    _seen.push_back(BotSight::look(now, _seen.empty() ? nullptr : &_seen.back()));
    while (_seen.size() > 1 && _seen[1].time <= now - REACTION) {
        _seen.pop_front();
    }
    const BotSight* sight = reactTo();
    if (sight == nullptr) {
        return;
    }
    if (playEscape(_seen.back())) {
        return;
    }
    // Once the match has gone, or while the hero cannot move, the hands rest.
    if (!_seen.back().inMatch || !sight->inMatch || !sight->heroReady) {
        holdMoves({});
        _target = 0;
        if (survivalTriesAgain(*sight)) {
            tap(TRY_AGAIN_KEY);
        }
        return;
    }
    steer(*sight);
    playSolos(*sight);
}

bool Autoplay::tryAgain(engine::Ms now) {
    // The survival and escape panels and the campaign's defeat map each focus their own Try Again.
    const auto focus = hearth::FocusManager::currentFocus();
    const bool offered = focus != nullptr && (focus->name() == "gameOverTryAgain" || focus->name() == "tryAgain");
    if (!offered) {
        _tryAgainSince.reset();
        return false;
    }
    holdMoves({});
    if (!_tryAgainSince) {
        _tryAgainSince = now;
    } else if (now - *_tryAgainSince >= READ_END && tap(TRY_AGAIN_KEY)) {
        _tryAgainSince.reset();
    }
    return true;
}

const BotSight* Autoplay::reactTo() const {
    const engine::Ms now = _driver.host().time().now();
    if (_seen.empty() || _seen.front().time > now - REACTION) {
        return nullptr;
    }
    return &_seen.front();
}

void Autoplay::steer(const BotSight& sight) {
    // The hero's pace, as the bot has seen him go.
    const BotSight& now = _seen.back();
    if (_seen.size() > 1) {
        const BotSight& before = _seen[_seen.size() - 2];
        const double elapsed = static_cast<double>((now.time - before.time).count());
        if (elapsed > 0 && now.inMatch && before.inMatch) {
            _heroPace = std::max(_heroPace, length(now.heroX - before.heroX, now.heroY - before.heroY) / elapsed);
        }
    }
    if (sight.survival && _dodges && _heroPace > 0) {
        // Where the steps taken since the sight have led.
        Footwork feet{{0, 0},
                      _steps.empty() ? engine::Point{} : _steps.back().second,
                      _heroPace,
                      static_cast<double>((now.time - sight.time).count())};
        for (std::size_t i = 0; i < _steps.size(); ++i) {
            const engine::Ms from = std::max(_steps[i].first, sight.time);
            const engine::Ms to = i + 1 < _steps.size() ? _steps[i + 1].first : now.time;
            if (to > from) {
                const double ms = static_cast<double>((to - from).count());
                feet.since.x += _steps[i].second.x * _heroPace * ms;
                feet.since.y += _steps[i].second.y * _heroPace * ms;
            }
        }
        const Push want = goal(sight);
        const engine::Point step = survivalStep(sight, {want.x, want.y}, feet);
        _steps.emplace_back(now.time, step);
        while (_steps.size() > 1 && _steps[1].first <= sight.time) {
            _steps.pop_front();
        }
        holdMoves(keysFor(step.x, step.y));
        return;
    }
    const Push away = _dodges ? dodge(sight) : Push{};
    const Push clear = keepClear(sight);
    // Out of the floater's fire and fan first; the goal waits meanwhile.
    Push toward;
    const auto out = _dodges ? _floater.avoid(sight) : std::nullopt;
    if (out) {
        toward = {out->x, out->y};
    } else {
        toward = goal(sight);
    }
    const RexFight::Step bombs = _dodges ? _rex.clearBombs(sight) : RexFight::Step{};
    double x = away.x + clear.x + toward.x + bombs.x;
    double y = away.y + clear.y + toward.y + bombs.y;
    // Pushing into an edge only grinds the hero against it.
    const double margin = WALL_MARGIN * sight.unitSize;
    if ((x < 0 && sight.heroX < sight.left + margin) || (x > 0 && sight.heroX > sight.right - margin)) {
        x = 0;
    }
    if ((y < 0 && sight.heroY < sight.top + margin) || (y > 0 && sight.heroY > sight.bottom - margin)) {
        y = 0;
    }
    holdMoves(keysFor(x, y));
}

std::set<std::string> Autoplay::keysFor(double x, double y) {
    const double strength = length(x, y);
    std::set<std::string> keys;
    if (strength >= STAND) {
        if (x > KEY_SHARE * strength) {
            keys.insert("D");
        } else if (x < -KEY_SHARE * strength) {
            keys.insert("A");
        }
        if (y > KEY_SHARE * strength) {
            keys.insert("S");
        } else if (y < -KEY_SHARE * strength) {
            keys.insert("W");
        }
    }
    return keys;
}

Autoplay::Push Autoplay::dodge(const BotSight& sight) {
    Push push;
    const double late = static_cast<double>(REACTION.count());
    std::map<std::uintptr_t, double> sides;
    swingStep(sight, push);
    for (const BotSight::Shot& shot : sight.shots) {
        // The floater's fan is stepped out of as a whole.
        if (shot.fan) {
            continue;
        }
        const double clearance = (shot.wide ? QUAKE_CLEARANCE : SHOT_CLEARANCE) * sight.unitSize;
        const double speed2 = shot.vx * shot.vx + shot.vy * shot.vy;
        if (speed2 < HOVER * HOVER) {
            // A boomerang that hangs in the air before it turns back is stepped away from.
            const double dx = sight.heroX - shot.x;
            const double dy = sight.heroY - shot.y;
            const double distance = length(dx, dy);
            if (distance < clearance && distance >= 1) {
                push.x += dx / distance * DODGE_WEIGHT * (1 - distance / clearance);
                push.y += dy / distance * DODGE_WEIGHT * (1 - distance / clearance);
            }
            continue;
        }
        // The shot has flown on while the bot was seeing it.
        const double px = sight.heroX - (shot.x + shot.vx * late);
        const double py = sight.heroY - (shot.y + shot.vy * late);
        const double when = (px * shot.vx + py * shot.vy) / speed2;
        if (when < -late || when > SHOT_HORIZON) {
            continue;
        }
        const double missX = px - shot.vx * when;
        const double missY = py - shot.vy * when;
        const double miss = length(missX, missY);
        if (miss >= clearance) {
            continue;
        }
        // Step aside, across the shot's path; the side is chosen once a shot, as a person commits to a dodge.
        const double speed = std::sqrt(speed2);
        const double acrossX = -shot.vy / speed;
        const double acrossY = shot.vx / speed;
        double side = 0;
        if (const auto kept = _dodgeSides.find(shot.id); kept != _dodgeSides.end()) {
            side = kept->second;
        } else {
            const double lean = missX * acrossX + missY * acrossY;
            // Head on: toward the middle of the field, where there is room.
            const double room = ((sight.left + sight.right) / 2 - sight.heroX) * acrossX +
                                ((sight.top + sight.bottom) / 2 - sight.heroY) * acrossY;
            side = std::abs(lean) > DODGE_LEAN * sight.unitSize ? (lean > 0 ? 1 : -1) : (room >= 0 ? 1 : -1);
            // No side toward an edge that is near.
            const double margin = 2 * WALL_MARGIN * sight.unitSize;
            const double toX = sight.heroX + side * acrossX * margin;
            const double toY = sight.heroY + side * acrossY * margin;
            if (toX < sight.left || toX > sight.right || toY < sight.top || toY > sight.bottom) {
                side = -side;
            }
        }
        sides[shot.id] = side;
        const double urgency = DODGE_WEIGHT * (1.2 - miss / clearance);
        push.x += acrossX * side * urgency;
        push.y += acrossY * side * urgency;
    }
    _dodgeSides = std::move(sides);
    return push;
}

void Autoplay::swingStep(const BotSight& sight, Push& push) {
    // The nearest blow being wound up counts.
    const BotSight::Thing* swinger = nullptr;
    double nearest = WINDUP_RANGE * sight.unitSize;
    for (const BotSight::Thing& windup : sight.windups) {
        if (sight.floater && windup.id == sight.floater->id) {
            continue;
        }
        const double distance = length(windup.x - sight.heroX, windup.y - sight.heroY);
        if (distance < nearest) {
            swinger = &windup;
            nearest = distance;
        }
    }
    if (swinger == nullptr) {
        _swingSide = 0;
        return;
    }
    // The blow goes where the hero stands when it falls: he keeps walking across the line to the swinger, on the
    // side with more room, and backs off when close.
    const double dx = sight.heroX - swinger->x;
    const double dy = sight.heroY - swinger->y;
    const double distance = std::max(1.0, length(dx, dy));
    const double acrossX = -dy / distance;
    const double acrossY = dx / distance;
    if (_swingSide == 0) {
        const double room = ((sight.left + sight.right) / 2 - sight.heroX) * acrossX +
                            ((sight.top + sight.bottom) / 2 - sight.heroY) * acrossY;
        _swingSide = room >= 0 ? 1 : -1;
    }
    push.x += acrossX * _swingSide * SWING_WEIGHT;
    push.y += acrossY * _swingSide * SWING_WEIGHT;
    if (distance < SWING_CLEARANCE * sight.unitSize) {
        push.x += dx / distance * SWING_WEIGHT;
        push.y += dy / distance * SWING_WEIGHT;
    }
}

Autoplay::Push Autoplay::keepClear(const BotSight& sight) const {
    Push push;
    const double clearance = ENEMY_CLEARANCE * sight.unitSize;
    for (const BotSight::Thing& enemy : sight.enemies) {
        // The floater is not to be feared while the hero goes to touch it.
        if (sight.floater && !sight.floaterRolls &&
            length(enemy.x - sight.floater->x, enemy.y - sight.floater->y) < FLOATER_REACH * sight.unitSize) {
            continue;
        }
        const double dx = sight.heroX - enemy.x;
        const double dy = sight.heroY - enemy.y;
        const double distance = length(dx, dy);
        const double keep = enemy.bursts ? BURST_CLEARANCE * sight.unitSize : clearance;
        if (distance >= keep || distance < 1) {
            continue;
        }
        const double urgency = ENEMY_WEIGHT * (1 - distance / keep);
        push.x += dx / distance * urgency;
        push.y += dy / distance * urgency;
    }
    return push;
}

Autoplay::Push Autoplay::goal(const BotSight& sight) {
    const double u = sight.unitSize;
    auto safe = [&](const BotSight::Thing& thing) {
        return std::none_of(sight.enemies.begin(), sight.enemies.end(), [&](const BotSight::Thing& enemy) {
            return length(enemy.x - thing.x, enemy.y - thing.y) < PICKUP_SAFETY * u;
        });
    };
    const BotSight::Thing* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    auto consider = [&](const BotSight::Thing& thing, double reach) {
        const double distance = length(thing.x - sight.heroX, thing.y - sight.heroY);
        // The thing already chosen is kept while it lasts.
        const double ranked = thing.id == _target ? distance * 0.5 : distance;
        if (distance < reach && ranked < bestDistance && safe(thing)) {
            best = &thing;
            bestDistance = ranked;
        }
    };
    for (const BotSight::Thing& chest : sight.chests) {
        consider(chest, std::numeric_limits<double>::infinity());
    }
    // The floater keeps its distance from the hero, who wins ground on it only by walking at it: pickups wait.
    if (best == nullptr && !sight.floater) {
        for (const BotSight::Thing& pickup : sight.pickups) {
            consider(pickup, PICKUP_REACH * u);
        }
    }
    double goalX = 0;
    double goalY = 0;
    double pull = 1;
    if (best != nullptr) {
        _target = best->id;
        goalX = best->x;
        goalY = best->y;
    } else if (const auto survival = survivalGoal(sight)) {
        _target = 0;
        goalX = survival->point.x;
        goalY = survival->point.y;
        pull = survival->weight;
    } else {
        _target = 0;
        const double homeX = sight.fountainX ? *sight.fountainX + HOME_AHEAD * u : (sight.left + sight.right) / 2;
        goalX = homeX;
        goalY = (sight.top + sight.bottom) / 2;
        // The party fights only what comes within its reach: lead it at the foe nearest the fountain, and stop
        // short of it on the town's side, so the party stands in between.
        const BotSight::Thing* foe = nullptr;
        for (const BotSight::Thing& enemy : sight.enemies) {
            const bool isBomb = std::any_of(sight.bombs.begin(), sight.bombs.end(),
                                            [&](const BotSight::Thing& bomb) { return bomb.id == enemy.id; });
            // The floater's orb goes with it.
            const bool withFloater =
                sight.floater && length(enemy.x - sight.floater->x, enemy.y - sight.floater->y) < FLOATER_REACH * u;
            if (isBomb || withFloater || (sight.rex && enemy.id == sight.rex->id)) {
                continue;
            }
            if (foe == nullptr || enemy.x < foe->x) {
                foe = &enemy;
            }
        }
        if (sight.floater && foe != nullptr && !sight.floaterRolls) {
            // The foes that come with the floater would wreck the fountain while the party is away: they are met
            // first, and the floater, which keeps its distance, comes along.
            goalX = std::max(homeX - HOME_AHEAD * u, foe->x - ENGAGE * u);
            goalY = foe->y;
        } else if (sight.floater) {
            // The floater takes full blows only while it rolls, and it curls up to roll when the hero touches it;
            // once it rolls, the hero keeps out of its row.
            goalX = sight.floater->x;
            goalY = sight.floater->y;
            if (sight.floaterRolls) {
                // It rolls from its row to the middle of the screen's height: the hero stands above or below both.
                goalX = sight.heroX;
                const double up = std::min(sight.floater->y, sight.screenMidY) - ROLL_CLEARANCE * u;
                const double down = std::max(sight.floater->y, sight.screenMidY) + ROLL_CLEARANCE * u;
                const bool upFits = up > sight.top + WALL_MARGIN * u;
                const bool downFits = down < sight.bottom - WALL_MARGIN * u;
                goalY = upFits && (!downFits || std::abs(sight.heroY - up) < std::abs(sight.heroY - down)) ? up : down;
            }
        } else if (const auto rexGoal = _rex.goal(sight, foe)) {
            goalX = rexGoal->x;
            goalY = rexGoal->y;
        } else if (foe != nullptr) {
            // Foes that have got past the beast go for the fountain: the party deals with them first.
            goalX = std::max(homeX - HOME_AHEAD * u, foe->x - ENGAGE * u);
            goalY = foe->y;
        }
    }
    const double dx = goalX - sight.heroX;
    const double dy = goalY - sight.heroY;
    const double distance = length(dx, dy);
    if (distance < ARRIVED * u) {
        return {};
    }
    return {pull * dx / distance, pull * dy / distance};
}

void Autoplay::playSolos(const BotSight& sight) {
    if (sight.soloing) {
        return;
    }
    if (sight.stunCharged && near(sight, CROWD_RANGE) >= CROWD && tap(STUN_KEY)) {
        ++_stuns;
        return;
    }
    if (summon(sight)) {
        return;
    }
    if (const char* key = survivalSolo(sight)) {
        _powerSolos += tap(key) ? 1 : 0;
        return;
    }
    // Against the floater, notes wait for its roll, when the attack solo's blows land in full.
    if (sight.floater) {
        if (FloaterFight::strikeNow(sight) && sight.attackFull && tap(ATTACK_KEY)) {
            ++_powerSolos;
            return;
        }
        if (sight.notes < FLOATER_NOTES) {
            return;
        }
    }
    // Notes that can no longer buy followers go to the power solos, while there are foes to fight.
    const auto onScreen = std::count_if(sight.enemies.begin(), sight.enemies.end(),
                                        [](const BotSight::Thing& enemy) { return !enemy.onMap; });
    if (!sight.partyFull || onScreen == 0 || sight.powerSoloOn) {
        return;
    }
    // A crowd is cut down fastest under the attack solo; otherwise the defence solo takes most of every blow off
    // the hero and the party.
    const bool crowd = onScreen >= POWER_FOES;
    if ((crowd && sight.attackFull && tap(ATTACK_KEY)) || (!crowd && sight.defenceFull && tap(DEFENCE_KEY))) {
        ++_powerSolos;
    }
}

bool Autoplay::summon(const BotSight& sight) {
    // The full card of the party's kind summoned least so far; or, summoning each kind in turn, that kind's card
    // once it is full: the bot then saves its notes for a dear card rather than fill the party with cheap ones.
    int choice = -1;
    if (sight.partyFull) {
        return false;
    }
    for (std::size_t index = 0; index < sight.summonKinds.size() && index < std::size(SUMMON_KEYS); ++index) {
        const std::string& kind = sight.summonKinds[index];
        const bool wanted = _party.empty() || std::find(_party.begin(), _party.end(), kind) != _party.end();
        if (kind.empty() || !wanted || (!_inTurn && !sight.summonFull[index])) {
            continue;
        }
        if (choice < 0 || _summoned[kind] < _summoned[sight.summonKinds[static_cast<std::size_t>(choice)]]) {
            choice = static_cast<int>(index);
        }
    }
    // A summon's tune starts a reaction time before the bot sees it: taking turns, a press of the next kind so
    // soon would be refused and still pass its turn.
    const engine::Ms now = _driver.host().time().now();
    const bool tooSoon = _inTurn && now - _lastSummon < TAP_AGAIN;
    if (choice < 0 || !sight.summonFull[static_cast<std::size_t>(choice)] || tooSoon || !tap(SUMMON_KEYS[choice])) {
        return false;
    }
    _lastSummon = now;
    ++_summoned[sight.summonKinds[static_cast<std::size_t>(choice)]];
    ++_summons;
    return true;
}

bool Autoplay::tap(const std::string& key) {
    const engine::Ms now = _driver.host().time().now();
    const auto last = _lastTap.find(key);
    if (last != _lastTap.end() && now - last->second < TAP_AGAIN) {
        return false;
    }
    _lastTap[key] = now;
    _input.key(SDL_KEYDOWN, key);
    _tapped.push_back(key);
    return true;
}

void Autoplay::holdMoves(const std::set<std::string>& keys) {
    for (auto it = _held.begin(); it != _held.end();) {
        if (!keys.contains(*it)) {
            _input.key(SDL_KEYUP, *it);
            it = _held.erase(it);
        } else {
            ++it;
        }
    }
    for (const std::string& key : keys) {
        if (_held.insert(key).second) {
            _input.key(SDL_KEYDOWN, key);
        }
    }
}

void Autoplay::releaseAll() {
    holdMoves({});
    for (const std::string& key : _tapped) {
        _input.key(SDL_KEYUP, key);
    }
    _tapped.clear();
}

}  // namespace playtest
