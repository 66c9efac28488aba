#!/usr/bin/env python3
"""Memory over scene changes: drives the playtest driver on standard input through CHANGES round trips from a
match to the shop, and prints the process's resident and peak memory after each, read while the driver waits for
its next line.

    bench/scene-memory.py build/release/playtest 50 [driver options...]
"""
import json
import subprocess
import sys
import time

SETTLE = 0.3  # seconds for the driver to reach its next read


def main():
    playtest, changes, options = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    driver = subprocess.Popen([playtest, '--seed', '1', *options, '-'], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def memory():
        fields = {}
        with open(f'/proc/{driver.pid}/status') as status:
            for line in status:
                key, _, value = line.partition(':')
                fields[key] = value.split()[0] if value.split() else ''
        return int(fields['VmRSS']) // 1024, int(fields['VmHWM']) // 1024

    def run(*lines):
        for line in (*lines, 'state'):
            driver.stdin.write(line + '\n')
        driver.stdin.flush()
        state = json.loads(driver.stdout.readline())
        time.sleep(SETTLE)
        return state, memory()

    state, (resident, peak) = run('slot tutorial=done waves=10', 'until booted == true 10000')
    print(f'{"title":>10} resident {resident} MB, peak {peak} MB', flush=True)
    for change in range(1, changes + 1):
        for command, pause in (('match normal', 3000), ('shop', 1000)):
            state, (resident, peak) = run(command, f'wait {pause}')
            print(f'{change:>4} {state["screen"]:>5} resident {resident} MB, peak {peak} MB', flush=True)
    driver.stdin.write('quit\n')
    driver.stdin.close()
    sys.exit(driver.wait())


if __name__ == '__main__':
    main()
