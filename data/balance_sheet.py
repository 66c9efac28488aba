#!/usr/bin/env python3
"""Checks Riffwarden's data files and prints the balance sheet's tables as Markdown.

Run from anywhere:  python3 data/balance_sheet.py > /tmp/tables.md
It exits non-zero, naming the problem, when a file breaks a rule the game relies on
(an unknown id, a missing attribute, a list of the wrong length, a misplaced boss, a
speed at which the escape run leaves the bard behind).
"""

import math
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

HERE = Path(__file__).resolve().parent

FOLLOWERS = ["archer", "brawler", "blackMage", "healer", "ninja", "wizard", "tank",
             "necromancer", "voodoo", "engineer", "dwarf", "stormKnight",
             "vuzeDariv", "dreadBack", "squidsworth"]
GUESTS = {"vuzeDariv", "dreadBack", "squidsworth"}
ENEMY_IDS = ["ogre", "goblin0", "goblin", "goblin2", "imp", "imp2", "varo", "skeleton",
             "skeleton2", "beholder", "beholder2", "kamikaze", "fireGolem", "floaterBoss", "rex"]
# id -> (record, level): the rocket imp reads the imp record's second entry.
ENEMY_RECORD = {i: (i, 1) for i in ENEMY_IDS}
ENEMY_RECORD.update({"goblin0": ("goblin0", 0), "goblin2": ("goblin2", 2), "imp2": ("imp", 2),
                     "skeleton2": ("skeleton2", 2), "beholder2": ("beholder2", 2)})
BOSSES = {"ogre", "fireGolem", "floaterBoss", "rex"}
CAMPAIGN_BOSSES = {4: "ogre", 9: "fireGolem", 14: "floaterBoss", 19: "rex"}
MAGICAL = {"goblin0", "imp"}          # 10 % of these drop 5 notes instead of gold
HERO = ["healthy", "speed", "bodyspray", "noteworthy", "startnotes", "partyOn",
        "attackBuff", "speedBuff", "defenceBuff"]
TOWN = ["townHealth", "townBarracks", "townCollege", "townFriends", "townPet", "townDrunk"]
UNIT_ATTRS = ["type", "damage", "health", "cost", "range", "attackRange", "attackCooldown",
              "walkSpeed", "runSpeed", "reward", "bulletSpeed"]
GAME_ATTRS = ["speed", "desktopSpeed", "desktopBulletBoost", "desktopCooldownBoost", "unitSize",
              "enemyDamageScale", "enemyHealthScale", "enemyRewardScale",
              "enemyBulletSpeedScale", "startLevel", "startWave", "buffCost", "hideHud"]
# Shots per attack, and what a follower's damage number means, for the DPS column.
SHOTS = {"brawler": 3, "ninja": 3, "dreadBack": 3}
DPS_NOTE = {
    "brawler": "3 fists; they fade to 1/4 over distance",
    "ninja": "3 stars, spread over up to 3 enemies",
    "blackMage": "per enemy in the crater",
    "healer": "heal per second, to every hurt member",
    "tank": "reflects shots x (1 + level); no attack",
    "necromancer": "curse: about 2 stacks on one enemy (3050 ms / cooldown)",
    "wizard": "per enemy on its line, pierces",
    "engineer": "wrench can hit out and back; turrets extra",
    "dwarf": "hammer; smash 5x on charge; stuns",
    "stormKnight": "every 3rd bolt charges a bouncing sword",
    "vuzeDariv": "+1 when hurt; faster when hurt",
    "dreadBack": "3-shot burst, idle only",
    "squidsworth": "per enemy in reach; costs 35 % health",
    "voodoo": "30 % crits plant a weakening totem",
}

errors = []


def fail(msg):
    errors.append(msg)


def num_list(text):
    return [float(x.strip()) if x.strip() else 0.0 for x in text.split(",")]


def store_list(text):
    text = text.replace(" ", "", 1)
    return [float(x.strip()) for x in text.split(",")]


def first_by_type(elements):
    out = {}
    for e in elements:
        out.setdefault(e.get("type"), e)
    return out


def load(name):
    path = HERE / f"{name}.xml"
    try:
        return ET.parse(path).getroot()
    except ET.ParseError as err:
        sys.exit(f"{path.name}: {err}")


game = load("game")
for a in GAME_ATTRS:
    if game.get(a) in (None, ""):
        fail(f"game.xml: attribute {a} missing")
if not 0 < float(game.get("buffCost")) <= 10:
    fail("game.xml: buffCost must be 1 to 10 (the tutorial's attack solo gets 10 notes)")
# The escape run: the bard's speed (cut to whole pixels) must beat the scroll at every level.
ESCAPE_SCROLL = {False: [0.03, 0.035, 0.037, 0.039, 0.042], True: [0.04, 0.045, 0.047, 0.049, 0.052]}
ESCAPE_WALK = [0.85, 1, 1.15, 1.25, 1.2]
for label, speed, big in (("tablet", float(game.get("speed")), False),
                          ("phone", float(game.get("speed")) * 0.95, False),
                          ("desktop", float(game.get("desktopSpeed")) * 0.95, True)):
    for level, (f, sc) in enumerate(zip(ESCAPE_WALK, ESCAPE_SCROLL[big])):
        if math.trunc(speed * f + 20 / speed) < sc * 330:
            fail(f"game.xml: on a {label} the escape run outruns the bard at level {level}")
dmg_scale = float(game.get("enemyDamageScale"))
hp_scale = float(game.get("enemyHealthScale"))
rew_scale = float(game.get("enemyRewardScale"))


def read_units(root, tag, fname):
    els = list(root.iter(tag))
    for e in els:
        for a in UNIT_ATTRS:
            if e.get(a) in (None, ""):
                fail(f"{fname}: {tag} {e.get('type')} lacks {a}")
        if e.get("range") not in ("short", "medium", "long"):
            fail(f"{fname}: {e.get('type')} range '{e.get('range')}' is not short/medium/long")
    return {t: {"damage": num_list(e.get("damage")), "health": num_list(e.get("health")),
                "cost": float(e.get("cost")), "range": e.get("range"),
                "attackRange": float(e.get("attackRange")),
                "cooldown": float(e.get("attackCooldown")),
                "walk": float(e.get("walkSpeed")), "run": float(e.get("runSpeed")),
                "bullet": float(e.get("bulletSpeed")), "reward": int(float(e.get("reward")))}
            for t, e in first_by_type(els).items()}


followers = read_units(load("followers"), "follower", "followers.xml")
enemies = read_units(load("enemies"), "enemy", "enemies.xml")
for t in FOLLOWERS:
    if t not in followers:
        fail(f"followers.xml: no follower {t}")
if "archer" in followers and followers["archer"]["cost"] > 10:
    fail("followers.xml: the archer must cost 10 notes or less (the tutorial's summon)")
for t in followers:
    if t not in FOLLOWERS:
        fail(f"followers.xml: unknown follower id {t}")
for i in ENEMY_IDS:
    rec = ENEMY_RECORD[i][0]
    if rec not in enemies:
        fail(f"enemies.xml: no record {rec} (needed by {i})")
for t in enemies:
    if t not in ENEMY_IDS:
        fail(f"enemies.xml: unknown enemy id {t}")


def at_level(lst, level):
    return lst[level - 1] if 1 <= level <= len(lst) else lst[0]


store_root = load("store")
store = {}
for t, e in first_by_type(store_root.iter("upgrade")).items():
    item = {"cost": store_list(e.get("cost", "0")),
            "value": store_list(e.get("value")) if e.get("value") else None,
            "text": e.get("upgradeText").split(",") if e.get("upgradeText") else None,
            "lock": e.get("lockLastLevel") == "true"}
    store[t] = item
for t in FOLLOWERS + HERO + TOWN:
    if t not in store:
        fail(f"store.xml: no upgrade {t}")
for t, item in store.items():
    n = len(item["cost"])
    if t in FOLLOWERS:
        f = followers.get(t)
        if f and (len(f["damage"]) != n or len(f["health"]) != n):
            fail(f"{t}: {n} shop levels but {len(f['damage'])} damage / {len(f['health'])} health entries")
        if (item["cost"][0] == -1) != (t in GUESTS):
            fail(f"store.xml: {t}: only the guests start caged (-1)")
    elif t in HERO or t in TOWN:
        if item["value"] is None or len(item["value"]) != n + 1:
            fail(f"store.xml: {t} needs {n + 1} values (level 0 to {n})")
        if item["text"] is not None and len(item["text"]) != n:
            fail(f"store.xml: {t} needs {n} upgradeText entries")
        if item["text"] and any(s != s.strip() for s in item["text"]):
            fail(f"store.xml: {t} upgradeText entries must have no blanks")
    else:
        fail(f"store.xml: unknown upgrade id {t}")
    if any(c <= 0 for c in item["cost"] if c != -1):
        fail(f"store.xml: {t} has a price of 0 or below")
for t in ("attackBuff", "speedBuff"):
    for v in store[t]["value"]:
        if math.trunc((v - 1) * 100) != round((v - 1) * 100):
            fail(f"store.xml: {t} value {v} shows as {math.trunc((v - 1) * 100)} %")
for v in store["defenceBuff"]["value"]:
    if math.trunc(v * 100) != round(v * 100):
        fail(f"store.xml: defenceBuff value {v} shows as {math.trunc(v * 100)} %")


def read_waves(name):
    waves = []
    for w in load(name).iter("wave"):
        groups = []
        for u in w.findall("unit"):
            types = [x.strip() for x in u.get("type", "").split(",")]
            for x in types:
                if x not in ENEMY_IDS:
                    fail(f"{name}.xml: unknown enemy id '{x}'")
            groups.append({"types": types, "count": int(u.get("count", "0")),
                           "time": u.get("time")})
        waves.append({"boss": w.get("bossWave") == "true", "groups": groups,
                      "maxUnits": int(w.get("maxUnits", "1")), "delay": w.get("spawnDelay", "0")})
    return waves


day1 = read_waves("waves")
day2 = read_waves("waves_day2")
if len(day1) != 20:
    fail(f"waves.xml: {len(day1)} waves, not 20")
for i, w in enumerate(day1):
    want = CAMPAIGN_BOSSES.get(i)
    if w["boss"] != (want is not None):
        fail(f"waves.xml: wave {i} bossWave is {w['boss']}")
    if want:
        g = w["groups"][0]
        if g["types"] != [want] or g["time"] != "0":
            fail(f"waves.xml: wave {i} must open with {want} at time 0")
        if w["maxUnits"] < 2:
            fail(f"waves.xml: wave {i}: maxUnits below 2 holds back every escort")
# The second day's rounds are played on one life: a short day keeps its eleven rounds within reach.
if not 2 <= len(day2) <= 3:
    fail(f"waves_day2.xml: {len(day2)} waves, not 2 or 3")
for i, w in enumerate(day2):
    for g in w["groups"]:
        if set(g["types"]) & {"floaterBoss", "rex"}:
            fail(f"waves_day2.xml: wave {i}: the floater and the rider come once only")
    if w["boss"]:
        g = w["groups"][0]
        if not (set(g["types"]) <= BOSSES and g["time"] == "0"):
            fail(f"waves_day2.xml: boss wave {i} must open with its boss at time 0")

if errors:
    print("\n".join(errors), file=sys.stderr)
    sys.exit(1)


def step_of(index):
    return max(1, min(5, 1 + index // 5))


def enemy_numbers(eid, index, day2_mode):
    """Health, damage and gold of one enemy of this id in the wave at this index (normal save)."""
    rec, level = ENEMY_RECORD[eid]
    r = enemies[rec]
    hp, dmg, reward = at_level(r["health"], level), at_level(r["damage"], level), r["reward"]
    if eid in BOSSES:
        m = {"ogre": 5, "fireGolem": 2}.get(eid, 1) if day2_mode else 1
    else:
        m = step_of(index)
    d, h = (0.65, 1.25) if m == 5 else (dmg_scale, hp_scale)
    reward = int(reward * (1 + (m - 1) * rew_scale))
    if eid != "kamikaze":
        dmg *= 1 + (m - 1) * d
    hp *= 1 + (m - 1) * h
    if eid == "ogre":
        dmg *= 0.5
    if eid in MAGICAL:
        reward *= 0.9
    return hp, dmg, reward


def wave_rows(waves, first_index, day2_mode):
    rows = []
    for p, w in enumerate(waves):
        index = first_index + p
        count = hp = gold = 0.0
        kinds = []
        for g in w["groups"]:
            n = g["count"]
            count += n
            for t in g["types"]:
                eh, _, eg = enemy_numbers(t, index, day2_mode)
                if t != "rex":  # only the rider's own bombs hurt him
                    hp += eh * n / len(g["types"])
                gold += eg * n / len(g["types"])
            kinds.append(f"{n} {'/'.join(g['types'])}" + (f" @{int(g['time']) // 1000}s" if g["time"] and g["time"] != "0" else ""))
        rows.append((index, w, int(count), hp, gold, kinds))
    return rows


out = []
p = out.append
TIMES = ["Morning", "Noon", "Evening", "Night"]
p("### Waves of the campaign (normal save)\n")
p("Health and gold are expected values (a group with several ids averages them), after the "
  "time-of-day scaling; gold counts a boss's treasure chest and leaves out the 10 % of "
  "goblin0s and imps that drop notes instead. The rider's health is left out: three hits by his "
  "own bombs bring him down. Multiply the gold by 2 on an insane save and by "
  "2 again with the golden axe.\n")
p("| wave | time of day | boss | max alive | enemies | total health | gold | groups |")
p("|---:|---|---|---:|---:|---:|---:|---|")
totals = [0.0] * 4
for index, w, count, hp, gold, kinds in wave_rows(day1, 0, False):
    totals[index // 5] += gold
    boss = w["groups"][0]["types"][0] if w["boss"] else ""
    p(f"| {index} | {TIMES[index // 5]} | {boss} | {w['maxUnits']} | {count} | {hp:.0f} | {gold:.0f} | {'; '.join(kinds)} |")
p("")
p("| time of day | gold if all five waves are won | running total from wave 0 |")
p("|---|---:|---:|")
run = 0
for t, g in zip(TIMES, totals):
    run += g
    p(f"| {t} | {g:.0f} | {run:.0f} |")
p("")
p(f"### The second day's {len(day2)} waves, first round\n")
p("Later rounds multiply the counts (boss groups x(k+1), others grow by up to 100 %).\n")
p("| wave | boss | enemies | total health | gold |")
p("|---:|---|---:|---:|---:|")
for index, w, count, hp, gold, kinds in wave_rows(day2, 20, True):
    boss = "+".join(g["types"][0] for g in w["groups"] if g["time"] == "0") if w["boss"] else ""
    p(f"| {index} | {boss} | {count} | {hp:.0f} | {gold:.0f} |")
p("")

p("### Enemies at each time of day\n")
p("Health / damage per hit, and gold, as the waves field them (damage of the ogre is its smash).\n")
p("| enemy | morning | noon | evening | night | day 2 | gold morning→night | reach | cooldown ms | walk |")
p("|---|---|---|---|---|---|---|---:|---:|---:|")
for eid in ENEMY_IDS:
    cells = []
    for i, d2 in ((0, False), (5, False), (10, False), (15, False), (20, True)):
        h, d, _ = enemy_numbers(eid, i, d2)
        cells.append(f"{h:.0f} / {d:.1f}")
    g0 = enemy_numbers(eid, 0, False)[2]
    g3 = enemy_numbers(eid, 15, False)[2]
    r = enemies[ENEMY_RECORD[eid][0]]
    p(f"| {eid} | {' | '.join(cells)} | {g0:.0f} → {g3:.0f} | {r['attackRange']:g} | {r['cooldown']:g} | {r['walk']:g} |")
p("")

p("### Followers\n")
p("DPS = damage x shots per attack / cooldown, against one enemy, without crits. "
  "'max' is shop level 6; 'max+xp' adds experience level 4 (x1.25 damage, x1.35 rate).\n")
p("| follower | notes | range | reach | cooldown ms | shot speed | health L1 → L6 | damage L1 → L6 | DPS L1 | DPS max | DPS max+xp | note |")
p("|---|---:|---|---:|---:|---:|---|---|---:|---:|---:|---|")
for t in FOLLOWERS:
    f = followers[t]
    shots = SHOTS.get(t, 1)
    rate = 1000.0 / f["cooldown"]
    if t == "necromancer":
        rate = 3050.0 / f["cooldown"]
    if t == "healer":
        rate, shots = 1.0, 1
    if t == "tank":
        dps1 = dpsm = dpsx = "—"
    else:
        d1, dm = f["damage"][0] * shots * rate, f["damage"][-1] * shots * rate
        dps1, dpsm, dpsx = f"{d1:.1f}", f"{dm:.1f}", f"{dm * 1.25 * (1 if t == 'healer' else 1.35):.1f}"
    p(f"| {t} | {f['cost']:g} | {f['range']} | {f['attackRange']:g} | {f['cooldown']:g} | {f['bullet']:g} | "
      f"{f['health'][0]:g} → {f['health'][-1]:g} | {f['damage'][0]:g} → {f['damage'][-1]:g} | {dps1} | {dpsm} | {dpsx} | {DPS_NOTE.get(t, '')} |")
p("")

p("### Shop prices\n")
p("Entry n buys level n+1 (followers: entry 0 hires, shown here as L1). '-1' cannot be bought "
  "(a caged guest). A starred price is the bonus level that opens after the campaign.\n")
p("| upgrade | levels | prices | values from level 0 | to buy it all |")
p("|---|---:|---|---|---:|")
for t in FOLLOWERS + HERO + TOWN:
    item = store[t]
    cost = item["cost"]
    cells = []
    for i, c in enumerate(cost):
        s = f"L{i + 1} {c:g}"
        if item["lock"] and i == len(cost) - 1:
            s += "*"
        cells.append(s)
    if t in FOLLOWERS:
        paid = sum(c for c in cost[1:] if c > 0)
    else:
        paid = sum(c for c in cost if c > 0)
    vals = ", ".join(f"{v:g}" for v in item["value"]) if item["value"] else "follower level"
    p(f"| {t} | {len(cost)} | {', '.join(cells)} | {vals} | {paid:g} |")
everything = sum(sum(c for c in (store[t]["cost"][1:] if t in FOLLOWERS else store[t]["cost"]) if c > 0)
                 for t in FOLLOWERS + HERO + TOWN)
p(f"\nEverything in the shop (hire prices of kinds that start hired left out): {everything:g} gold.")
p("")
print("\n".join(out))
