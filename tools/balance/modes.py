#!/usr/bin/env python3
"""How the bot fares in the other modes: how long survival lasts it, whether an insane save with everything bought
wins the campaign, and what the second day's score comes to. Also the bot with and without dodging.

    python3 tools/balance/modes.py [--seeds 5] [--only survival,insane,day2,dodge]

Build `playtest` first (cmake --build --preset release --target playtest).
"""

import argparse

import botruns

PARTY = "archer,brawler,wizard"
# A new player's slot after a few games: a little of the hero and the first followers bought.
FEW_GAMES = (
    "tutorial=done waves=5 party=archer,brawler,blackMage "
    "upgrades=healthy:1,archer:2,brawler:2,blackMage:1,townHealth:1,partyOn:1"
)
INSANE = f"tutorial=done upgrades=max insane=yes waves=20 party={PARTY}"
DAY2 = f"tutorial=done upgrades=max waves=20 party={PARTY}"


def minutes(ms):
    return f"{ms / 60000:.1f}"


def table(title, header, rows):
    print(f"\n{title}\n")
    print("| " + " | ".join(header) + " |")
    print("|---" * len(header) + "|")
    for row in rows:
        print("| " + " | ".join(str(cell) for cell in row) + " |")


def dodge(seeds):
    jobs = []
    for bot in ("party=archer,brawler,blackMage", "party=archer,brawler,blackMage dodge=off"):
        script = botruns.match_script(FEW_GAMES, wave=0, bot=bot)
        jobs += [(bot, script, seed) for seed in seeds]
    results = botruns.run_all(jobs)
    rows = []
    for bot, states in results.items():
        waves = [state["wave"] for state in states]
        rows.append([f"`autoplay on {bot}`", " ".join(str(w) for w in waves), f"{botruns.mean(waves):.1f}",
                     minutes(botruns.mean([state["time"] for state in states]))])
    table(f"From wave 0, slot `{FEW_GAMES}`", ["bot", "wave reached, by seed", "mean", "minutes, mean"], rows)


def survival(seeds):
    slots = {"a new player": "tutorial=done gold=500", "everything bought": "tutorial=done upgrades=max"}
    jobs = []
    for name, slot in slots.items():
        jobs += [(name, botruns.match_script(slot, mode="survival"), seed) for seed in seeds]
    results = botruns.run_all(jobs)
    rows = []
    for name, states in results.items():
        times = [state["survivalTime"] / 60 for state in states]
        rows.append([f"{name}: `{slots[name]}`", " ".join(f"{t:.1f}" for t in times), f"{botruns.mean(times):.1f}",
                     " ".join(str(state["survivalBosses"]) for state in states)])
    table("Survival", ["slot", "minutes, by seed", "mean", "bosses met, by seed"], rows)


def insane(seeds):
    jobs = []
    for start in (0, 10, 15):
        script = botruns.match_script(INSANE, wave=start, bot=f"party={PARTY}")
        jobs += [(start, script, seed) for seed in seeds]
    results = botruns.run_all(jobs)
    rows = []
    for start, states in results.items():
        won = sum(1 for state in states if state["won"])
        reached = " ".join("won" if state["won"] else str(state["wave"]) for state in states)
        rows.append([start, reached, f"{won}/{len(states)}"])
    table(f"Insane, slot `{INSANE}`", ["from wave", "wave reached, by seed", "won"], rows)


def day2(seeds):
    script = botruns.match_script(DAY2, wave=20, bot=f"party={PARTY}")
    states = botruns.run_all([("day2", script, seed) for seed in seeds])["day2"]
    # The board's score is the number of the wave the day ended in; its waves are numbered on from the first day's.
    rows = [[seed, state["wave"] + 1, minutes(state["time"]), "yes" if state["won"] else "no"]
            for seed, state in zip(seeds, states)]
    scores = [state["wave"] + 1 for state in states]
    rows.append(["mean", f"{botruns.mean(scores):.1f}", "", ""])
    table(f"The second day, slot `{DAY2}`", ["seed", "score (wave number)", "minutes", "won"], rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--only", default="dodge,survival,insane,day2")
    args = parser.parse_args()
    seeds = list(range(1, args.seeds + 1))
    for part in args.only.split(","):
        {"dodge": dodge, "survival": survival, "insane": insane, "day2": day2}[part](seeds)


if __name__ == "__main__":
    main()
