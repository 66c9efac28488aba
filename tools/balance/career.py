#!/usr/bin/env python3
"""Plays the career on several seeds at once and writes what it measured into docs/balance.md and an SVG plot of
the wave reached by run, one line a seed.

    python3 tools/balance/career.py [--seeds 1,2,3,4,5] [--runs 60] [--hours 12] [--jobs 5] [--build build/release]
                                    [--again]

Each seed is a new player from a new slot: the playtest driver's `career` command plays until the campaign is won
or a limit is reached. The generated part of docs/balance.md lies between two marker comments; the rest of the
file is left as it stands.
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import statistics
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parents[2]
BEGIN = "<!-- career table: made by tools/balance/career.py, do not edit by hand -->"
END = "<!-- end of career table -->"
BOSS_WAVES = {4, 9, 14, 19}
WAVES = 20
PLOT = "balance-career.svg"


def play(playtest, seed, runs, hours):
    """Runs one career; returns its runs as dictionaries."""
    script = f"until booted == true 10000\ncareer runs={runs} hours={hours}\n"
    with tempfile.TemporaryDirectory(prefix="career-") as scratch:
        done = subprocess.run([str(playtest), "--seed", str(seed), "--home", os.path.join(scratch, "home"), "-"],
                              input=script, capture_output=True, text=True, cwd=scratch, check=False)
    lines = [line[len("career-run "):] for line in done.stdout.splitlines() if line.startswith("career-run ")]
    if done.returncode != 0 or not lines:
        raise RuntimeError(f"seed {seed}: the career failed ({done.returncode})\n{done.stderr[-2000:]}")
    return [json.loads(line) for line in lines]


def everything_costs(bonus=True):
    """Gold for every level the shop sells (the guests' cage levels left out), with or without the bonus levels
    that open once the campaign is won."""
    total = 0
    for upgrade in ElementTree.parse(ROOT / "data" / "store.xml").getroot().iter("upgrade"):
        prices = [float(price) for price in upgrade.get("cost").split(",")]
        if upgrade.get("lockLastLevel") == "true" and not bonus:
            prices = prices[:-1]
        # A follower's first entry is its hire price, paid only by kinds that start unhired: none do.
        if upgrade.get("value") is None:
            prices = prices[1:]
        total += sum(price for price in prices if price > 0)
    return total


def longest_wall(runs):
    """The most runs in a row that ended on one wave before the campaign was won, and that wave."""
    best, wave, streak, last = 0, None, 0, None
    for run in runs:
        if run["ended"] == "won":
            break
        streak = streak + 1 if run["reached"] == last else 1
        last = run["reached"]
        if streak > best:
            best, wave = streak, last
    return best, wave


def hours(seconds):
    return f"{seconds / 3600:.1f}"


def summary(careers):
    rows = ["| seed | runs | won | play time (h) | first run reached | bought after it | later runs that buy | "
            "longest wall | gold earned |",
            "|---|---|---|---|---|---|---|---|---|"]
    for seed, runs in careers.items():
        won = runs[-1]["ended"] == "won"
        later = runs[2:] if len(runs) > 2 else []
        buying = sum(1 for run in later if run["bought"])
        wall, wave = longest_wall(runs)
        second = runs[1]["bought"] if len(runs) > 1 else []
        rows.append(f"| {seed} | {len(runs)} | {'yes' if won else 'no'} | {hours(runs[-1]['played'])} | "
                    f"{runs[0]['reached']} | {len(second)} | {buying}/{len(later)} | {wall} at wave {wave} | "
                    f"{sum(run['gold'] for run in runs)} |")
    return rows


def wave_times(careers):
    times = {wave: [] for wave in range(WAVES)}
    for runs in careers.values():
        for run in runs:
            for wave, seconds in run["waves"].items():
                times[int(wave)].append(seconds)
    rows = ["| wave | kind | plays | min s | median s | max s | aim s |", "|---|---|---|---|---|---|---|"]
    for wave, seconds in times.items():
        boss = wave in BOSS_WAVES
        aim = "60-150" if boss else "30-90"
        if seconds:
            rows.append(f"| {wave} | {'boss' if boss else 'wave'} | {len(seconds)} | {min(seconds):.0f} | "
                        f"{statistics.median(seconds):.0f} | {max(seconds):.0f} | {aim} |")
        else:
            rows.append(f"| {wave} | {'boss' if boss else 'wave'} | 0 | - | - | - | {aim} |")
    return rows


def run_tables(careers):
    rows = []
    for seed, runs in careers.items():
        rows += [f"Seed {seed}:", "",
                 "| run | start | reached | ended | time | played | gold | party | bought |",
                 "|---|---|---|---|---|---|---|---|---|"]
        for run in runs:
            rows.append(f"| {run['run']} | {run['start']} | {run['reached']} | {run['ended']} | "
                        f"{run['seconds'] / 60:.1f} min | {hours(run['played'])} h | {run['gold']} | "
                        f"{', '.join(run['party'])} | {' '.join(run['bought']) or '-'} |")
        rows.append("")
    return rows


def plot(careers):
    """Wave reached by run, one line a seed."""
    width, height, left, bottom, top, right = 640, 360, 50, 40, 20, 110
    most = max(len(runs) for runs in careers.values())
    def x(run):
        return left + (run - 1) * (width - left - right) / max(1, most - 1)
    def y(wave):
        return height - bottom - wave * (height - bottom - top) / (WAVES - 1)
    colours = ["#1b9e77", "#d95f02", "#7570b3", "#e7298a", "#66a61e", "#e6ab02", "#a6761d", "#666666"]
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'font-family="sans-serif" font-size="11">',
             f'<rect width="{width}" height="{height}" fill="white"/>']
    for wave in range(0, WAVES, 5):
        parts.append(f'<line x1="{left}" y1="{y(wave):.1f}" x2="{width - right}" y2="{y(wave):.1f}" stroke="#ddd"/>')
        parts.append(f'<text x="{left - 6}" y="{y(wave) + 4:.1f}" text-anchor="end">{wave}</text>')
    for wave in sorted(BOSS_WAVES):
        parts.append(f'<line x1="{left}" y1="{y(wave):.1f}" x2="{width - right}" y2="{y(wave):.1f}" '
                     f'stroke="#f4c2c2" stroke-dasharray="4 3"/>')
    for run in range(1, most + 1):
        if most <= 20 or run % 5 == 0 or run == 1:
            parts.append(f'<text x="{x(run):.1f}" y="{height - bottom + 16}" text-anchor="middle">{run}</text>')
    parts.append(f'<line x1="{left}" y1="{height - bottom}" x2="{width - right}" y2="{height - bottom}" stroke="#333"/>')
    parts.append(f'<line x1="{left}" y1="{top}" x2="{left}" y2="{height - bottom}" stroke="#333"/>')
    parts.append(f'<text x="{(left + width - right) / 2}" y="{height - 6}" text-anchor="middle">run</text>')
    parts.append(f'<text x="14" y="{(top + height - bottom) / 2}" text-anchor="middle" '
                 f'transform="rotate(-90 14 {(top + height - bottom) / 2})">wave reached (dashed: bosses)</text>')
    for index, (seed, runs) in enumerate(careers.items()):
        colour = colours[index % len(colours)]
        points = " ".join(f"{x(run['run']):.1f},{y(run['reached']):.1f}" for run in runs)
        parts.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2"/>')
        for run in runs:
            shape = "rect" if run["ended"] == "won" else "circle"
            if shape == "rect":
                parts.append(f'<rect x="{x(run["run"]) - 4:.1f}" y="{y(run["reached"]) - 4:.1f}" width="8" '
                             f'height="8" fill="{colour}"/>')
            else:
                parts.append(f'<circle cx="{x(run["run"]):.1f}" cy="{y(run["reached"]):.1f}" r="2.5" '
                             f'fill="{colour}"/>')
        legend_y = top + 16 * index
        parts.append(f'<line x1="{width - right + 12}" y1="{legend_y}" x2="{width - right + 32}" y2="{legend_y}" '
                     f'stroke="{colour}" stroke-width="2"/>')
        parts.append(f'<text x="{width - right + 38}" y="{legend_y + 4}">seed {seed}</text>')
    parts.append(f'<text x="{width - right + 12}" y="{top + 16 * len(careers) + 8}">square: won</text>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def kinds_in_waves():
    """Every enemy kind the campaign's waves send, against every kind the enemy file knows."""
    sent = set()
    for unit in ElementTree.parse(ROOT / "data" / "waves.xml").getroot().iter("unit"):
        sent.update(kind.strip() for kind in unit.get("type").split(","))
    known = {enemy.get("type") for enemy in ElementTree.parse(ROOT / "data" / "enemies.xml").getroot().iter("enemy")}
    known.add("imp2")
    return known - sent


def aims(careers, gold_rate):
    """Each aim with what was measured and whether it holds on every seed."""
    results = []
    def aim(text, measured, held):
        results.append(f"| {text} | {measured} | {'met' if held else '**missed**'} |")
    firsts = [runs[0]["reached"] for runs in careers.values()]
    aim("the first run ends between waves 4 and 8", ", ".join(map(str, firsts)), all(4 <= w <= 8 for w in firsts))
    second = [len(runs[1]["bought"]) if len(runs) > 1 else 0 for runs in careers.values()]
    aim("its gold buys at least two upgrades", ", ".join(map(str, second)), all(n >= 2 for n in second))
    later = [run for runs in careers.values() for run in runs[2:]]
    share = sum(1 for run in later if run["bought"]) / max(1, len(later))
    aim("nearly every later run buys one (90 %)", f"{share:.0%}", share >= 0.9)
    won = [runs for runs in careers.values() if runs[-1]["ended"] == "won"]
    counts = [len(runs) if runs[-1]["ended"] == "won" else None for runs in careers.values()]
    aim("the campaign is won after 8 to 20 runs", ", ".join("-" if n is None else str(n) for n in counts),
        len(won) == len(careers) and all(8 <= n <= 20 for n in counts))
    times = [runs[-1]["played"] / 3600 for runs in won]
    aim("and 2 to 5 hours of play", ", ".join(f"{t:.1f} h" for t in times) or "never won",
        len(won) == len(careers) and all(2 <= t <= 5 for t in times))
    walls = [longest_wall(runs) for runs in careers.values()]
    aim("no wall where five runs in a row end on one wave", ", ".join(f"{n} at {w}" for n, w in walls),
        all(n < 5 for n, _ in walls))
    if times:
        everything = everything_costs() / max(gold_rate, 1e-9) / 3600
        ratio = everything / statistics.mean(times)
        without = everything_costs(False) / max(gold_rate, 1e-9) / 3600 / statistics.mean(times)
        aim("buying everything takes about twice the win",
            f"{everything:.1f} h, {ratio:.1f} times ({without:.1f} without the bonus levels)", 1.5 <= ratio <= 2.5)
    else:
        aim("buying everything takes about twice the win", "no win to compare", False)
    plays = {wave: [] for wave in range(WAVES)}
    for runs in careers.values():
        for run in runs:
            for wave, seconds in run["waves"].items():
                plays[int(wave)].append(seconds)
    outside = [str(wave) for wave, seconds in plays.items() if not seconds or not (
        (60 <= statistics.median(seconds) <= 150) if wave in BOSS_WAVES else (30 <= statistics.median(seconds) <= 90))]
    aim("every wave lasts 30 to 90 s and a boss fight 60 to 150 s (median)",
        "outside or never finished: " + (", ".join(outside) or "none"), not outside)
    missing = kinds_in_waves()
    aim("every enemy kind appears", "missing: " + (", ".join(sorted(missing)) or "none"), not missing)
    return ["| aim | measured (a seed each) | |", "|---|---|---|", *results]


def won_line(careers):
    won = [len(runs) for runs in careers.values() if runs[-1]["ended"] == "won"]
    if not won:
        return "No seed won the campaign within its limit."
    return f"{len(won)} of {len(careers)} seeds won the campaign, after {min(won)} to {max(won)} runs."


def generated(careers, command):
    runs = [len(runs) for runs in careers.values()]
    gold_rate = sum(run["gold"] for runs in careers.values() for run in runs) / max(
        1, sum(runs[-1]["played"] for runs in careers.values()))
    lines = [BEGIN, "", "## The career, measured", "",
             f"Made by `{command}` (each seed a new player from a new slot, at most five at once).", "",
             f"![Wave reached by run]({PLOT})", "", *summary(careers), "",
             f"{won_line(careers)} Buying every level the shop sells costs {everything_costs():.0f} gold "
             f"({everything_costs(False):.0f} without the followers' bonus levels, which open once the campaign is "
             f"won); at the careers' rate of {gold_rate * 3600:.0f} gold an hour of play that takes about "
             f"{everything_costs() / max(gold_rate, 1e-9) / 3600:.1f} hours "
             f"({everything_costs(False) / max(gold_rate, 1e-9) / 3600:.1f}).", "",
             "Each wave's time, from its first enemy to its last kill, over every run that finished it:", "",
             *wave_times(careers), "", "### The aims", "", *aims(careers, gold_rate), "",
             "### Every run", "", *run_tables(careers), END]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", default="1,2,3,4,5")
    parser.add_argument("--runs", type=int, default=60)
    parser.add_argument("--hours", type=float, default=12)
    parser.add_argument("--jobs", type=int, default=5)
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--docs", default="docs")
    parser.add_argument("--again", action="store_true", help="rewrite the page from the last careers' runs")
    options = parser.parse_args()
    seeds = [int(seed) for seed in options.seeds.split(",")]
    kept = ROOT / options.build / "career-runs.json"
    if options.again:
        careers = {int(seed): runs for seed, runs in json.loads(kept.read_text()).items()}
    else:
        playtest = (ROOT / options.build / "playtest").resolve()
        with concurrent.futures.ThreadPoolExecutor(max_workers=min(5, options.jobs)) as pool:
            results = list(pool.map(lambda seed: play(playtest, seed, options.runs, options.hours), seeds))
        careers = dict(zip(seeds, results))
        kept.write_text(json.dumps(careers))
    command = "python3 tools/balance/career.py" + ("" if options.seeds == "1,2,3,4,5" else f" --seeds {options.seeds}")
    if options.runs != 60 or options.hours != 12:
        command += f" --runs {options.runs} --hours {options.hours:g}"
    docs = ROOT / options.docs
    docs.mkdir(exist_ok=True)
    (docs / PLOT).write_text(plot(careers))
    page = docs / "balance.md"
    old = page.read_text() if page.exists() else "# Balance\n\n"
    new = generated(careers, command)
    if BEGIN in old and END in old:
        old = old[:old.index(BEGIN)] + new + old[old.index(END) + len(END) + 1:]
    else:
        old = old.rstrip("\n") + "\n\n" + new
    page.write_text(old)
    print("\n".join(summary(careers)))
    print("\n".join(wave_times(careers)))


if __name__ == "__main__":
    main()
