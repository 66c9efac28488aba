#!/usr/bin/env python3
"""Where the peak comes from: runs the playtest driver (or any command) and samples its resident memory every
20 ms, then prints each moment it climbed to a new high by more than STEP MB, with the last line the process had
logged by then, and the kernel's own high-water mark, which also counts the climbs too short to be sampled.

    bench/peak-trace.py build/release/playtest --seed 4 --home DIR tests/playtests/autoplay-campaign.playtest
"""
import subprocess
import sys
import threading
import time

STEP = 5         # MB
INTERVAL = 0.02  # seconds
SHOWN = 12       # the last climbs printed


def memory(pid):
    """Resident and high-water mark, in MB."""
    fields = {}
    with open(f'/proc/{pid}/status') as status:
        for line in status:
            key, _, value = line.partition(':')
            fields[key] = value.split()
    return int(fields['VmRSS'][0]) // 1024, int(fields['VmHWM'][0]) // 1024


def main():
    process = subprocess.Popen(sys.argv[1:], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    lines = []
    reader = threading.Thread(target=lambda: lines.extend(line.rstrip() for line in process.stdout), daemon=True)
    reader.start()
    start, high, mark, climbs = time.time(), 0, 0, []
    while process.poll() is None:
        try:
            now, mark = memory(process.pid)
        except (OSError, KeyError):
            break
        if now > high + STEP:
            high = now
            climbs.append((time.time() - start, now, lines[-1] if lines else ''))
        time.sleep(INTERVAL)
    process.wait()
    reader.join(1)
    for seconds, megabytes, line in climbs[-SHOWN:]:
        print(f'{seconds:7.2f} s {megabytes:5} MB  after: {line[:100]}')
    print(f'exit {process.returncode}, highest sample {high} MB, high-water mark {mark} MB')
    sys.exit(process.returncode)


if __name__ == '__main__':
    main()
