#!/usr/bin/env python3
"""Is every follower worth its notes? Plays a party of four from two mid-campaign slots, each kind in turn in the
fourth place beside three fixed companions, and prints the mean number of waves the bot won before its match ended.
The hero cannot be hurt, so that the party alone keeps the fountain: how long the bot itself lives says little about
its followers.

    python3 tools/balance/party.py [--seeds 6] [--kinds archer,wizard]

A kind's share is its mean against the mean of all kinds measured from that slot: a share between 0.75 and 1.25
keeps it within a quarter. Build `playtest` first (cmake --build --preset release --target playtest).
"""

import argparse

import botruns

KINDS = [
    "archer", "brawler", "blackMage", "healer", "wizard", "ninja", "necromancer", "tank", "voodoo", "engineer",
    "dwarf", "stormKnight", "vuzeDariv", "dreadBack", "squidsworth",
]
GUESTS = {"vuzeDariv", "dreadBack", "squidsworth"}
QUARTER = 0.25

# Two slots a little way into the campaign: where a player stands after some games, with what they would have bought.
SLOTS = [
    {
        "name": "morning",
        "waves": 10,
        "start": 0,
        "companions": ["archer", "brawler", "blackMage"],
        "level": 2,
        "upgrades": "partyOn:1,healthy:2,townHealth:1",
    },
    {
        "name": "noon",
        "waves": 10,
        "start": 5,
        "companions": ["healer", "wizard", "ninja"],
        "level": 3,
        "upgrades": "partyOn:1,healthy:3,townHealth:1,startnotes:2,noteworthy:2",
    },
]


def party_script(slot, kind):
    party = slot["companions"] + [kind]
    levels = ",".join(f"{member}:{slot['level']}" for member in party)
    freed = [member for member in party if member in GUESTS]
    fields = [
        "tutorial=done",
        f"waves={slot['waves']}",
        f"party={','.join(party)}",
    ]
    if freed:
        fields.append(f"freed={','.join(freed)}")
    fields.append(f"upgrades={slot['upgrades']},{levels}")
    return botruns.match_script(" ".join(fields), wave=slot["start"], bot=f"party={','.join(party)} summon=turns",
                                before="hero invincible on")


def waves_won(state, start):
    return (20 if state.get("won") else state["wave"]) - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", type=int, default=6)
    parser.add_argument("--kinds", default=",".join(KINDS))
    args = parser.parse_args()
    kinds = args.kinds.split(",")
    jobs = []
    for slot in SLOTS:
        for kind in kinds:
            if kind in slot["companions"]:
                continue
            for seed in range(1, args.seeds + 1):
                jobs.append(((slot["name"], kind), party_script(slot, kind), seed))
    results = botruns.run_all(jobs)

    means = {}
    for (slot_name, kind), states in results.items():
        start = next(slot["start"] for slot in SLOTS if slot["name"] == slot_name)
        means[(slot_name, kind)] = [waves_won(state, start) for state in states]

    print(f"Waves won before the match ended, over {args.seeds} seeds (mean, spread; share of the slot's mean):\n")
    header = "| kind | " + " | ".join(
        f"{slot['name']}: from wave {slot['start']}, beside {'+'.join(slot['companions'])}" for slot in SLOTS) + " |"
    print(header)
    print("|---" * (len(SLOTS) + 1) + "|")
    slot_mean = {}
    for slot in SLOTS:
        measured = [botruns.mean(v) for (name, _), v in means.items() if name == slot["name"] and v]
        slot_mean[slot["name"]] = botruns.mean(measured)
    for kind in kinds:
        cells = []
        for slot in SLOTS:
            waves = means.get((slot["name"], kind))
            if waves is None:
                cells.append("companion")
                continue
            share = botruns.mean(waves) / slot_mean[slot["name"]]
            mark = "" if abs(share - 1) <= QUARTER else " **off**"
            cells.append(f"{botruns.mean(waves):.2f} ±{botruns.spread(waves):.2f} ({share:.2f}){mark}")
        print(f"| {kind} | " + " | ".join(cells) + " |")
    print("| all kinds | " + " | ".join(f"{slot_mean[slot['name']]:.2f}" for slot in SLOTS) + " |")
    best = {}
    for slot in SLOTS:
        ranked = sorted((botruns.mean(v), kind) for (name, kind), v in means.items() if name == slot["name"] and v)
        best[slot["name"]] = ranked[-1][1] if ranked else None
    print("\nBest: " + ", ".join(f"{name}: {kind}" for name, kind in best.items()))


if __name__ == "__main__":
    main()
