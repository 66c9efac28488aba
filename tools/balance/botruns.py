"""Plays matches under the playtest driver's bot and reads how they ended.

Each run is a short script fed to `playtest -` with its own seed and save folder; at most five run at once, so the
machine stays usable. A run's result is the final `state` line, parsed.
"""

import concurrent.futures
import json
import os
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PLAYTEST = os.path.join(ROOT, "build", "release", "playtest")
MAX_PARALLEL = 5
# Game milliseconds a match may take before the run gives up on it: a whole campaign with time to spare.
MATCH_LIMIT = 5_400_000


def match_script(slot, mode="normal", wave=None, bot="", before=""):
    """A script that writes the slot, starts the match and lets the bot play it to its end."""
    start = f"match {mode}" + ("" if wave is None else f" {wave}")
    return "\n".join(
        [
            f"slot {slot}",
            "until booted == true 10000",
            start,
            "until loading == false 8000",
            before,
            f"autoplay on {bot}".strip(),
            f"until ended == true {MATCH_LIMIT}",
            "state",
            "",
        ]
    )


def run(script, seed, size=None):
    """Runs one script and answers its last state, or None with the failure on stderr."""
    with tempfile.TemporaryDirectory(prefix="balance-") as scratch:
        command = [PLAYTEST, "--seed", str(seed), "--home", scratch]
        if size:
            command += ["--size", size]
        command.append("-")
        done = subprocess.run(command, input=script, capture_output=True, text=True, cwd=scratch)
    states = [line for line in done.stdout.splitlines() if line.startswith("{")]
    if done.returncode != 0 or not states:
        tail = "\n".join((done.stdout + done.stderr).splitlines()[-5:])
        print(f"seed {seed}: the run failed\n{tail}", file=sys.stderr)
        return None
    return json.loads(states[-1])


def run_all(jobs):
    """Runs (key, script, seed) jobs in parallel; answers {key: [state, ...]} in the jobs' order."""
    results = {}
    with concurrent.futures.ThreadPoolExecutor(MAX_PARALLEL) as pool:
        futures = [(key, pool.submit(run, script, seed)) for key, script, seed in jobs]
        for key, future in futures:
            state = future.result()
            results.setdefault(key, [])
            if state is not None:
                results[key].append(state)
    return results


def mean(values):
    return statistics.fmean(values) if values else float("nan")


def spread(values):
    return statistics.pstdev(values) if len(values) > 1 else 0.0
