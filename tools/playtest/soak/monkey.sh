#!/usr/bin/env bash
# The long run of the monkey: many seeds, devices and save slots, side by side, each for MINUTES of game time.
# Build the asan preset's playtest first; any escaped error, sanitizer report, leak or stuck screen fails its run.
#
#   tools/playtest/soak/monkey.sh PLAYTEST MINUTES RUNS [JOBS]
#
# Prints one line a run (seed, device, slot, result, wall seconds) and exits non-zero if any run failed; the logs
# of failed runs stay in the folder it names.
set -uo pipefail
playtest=$(realpath "$1") minutes=$2 runs=$3 jobs=${4:-4}
work=$(mktemp -d)
devices=(desktop steam iphone ipad android amazon-tv)
slots=(
    ""
    "slot tutorial=done gold=3000 waves=6 party=archer,brawler"
    "slot tutorial=done gold=50000 waves=20 upgrades=max party=archer,brawler,wizard,healer"
    "slot tutorial=done gold=2000 waves=12 insane=yes"
)

# One run: launches again on the same saves whenever the monkey quits the game, until MINUTES are played.
one() {
    local run=$1 seed=$((1000 + $1)) device=${devices[$(($1 % ${#devices[@]}))]} slot=${slots[$(($1 % ${#slots[@]}))]}
    local script="$work/run$run.playtest" log="$work/run$run.log" start=$SECONDS played=0 launches=0 status=0
    while ((played < minutes * 60 && status == 0)); do
        { ((launches == 0)) && [[ -n $slot ]] && echo "$slot"
          echo "until booted == true 20000"
          echo "monkey $(((minutes * 60 - played + 59) / 60))"; } > "$script"
        (cd "$work" && "$playtest" --seed $((seed + launches * 7919)) --device "$device" --home "$work/home$run" \
            "$script") >> "$log" 2>&1 || status=1
        local last
        last=$(grep -o 'monkey: [0-9]* s played' "$log" | tail -1 | grep -o '[0-9]*' | head -1)
        played=$((played + ${last:-0}))
        ((launches += 1))
        [[ -n $last ]] || status=1
    done
    if ((status == 0)); then
        printf 'run %3d seed %5d %-10s slot %d  passed  %5d s played in %2d launches  %4d s\n' \
            "$run" "$seed" "$device" $(($1 % ${#slots[@]})) "$played" "$launches" $((SECONDS - start))
        rm -rf "$log" "$work/home$run"
    else
        printf 'run %3d seed %5d %-10s slot %d  FAILED  after %5d s played  (%s)\n' \
            "$run" "$seed" "$device" $(($1 % ${#slots[@]})) "$played" "$log"
    fi
}

failed=0
for ((run = 0; run < runs; run++)); do
    one "$run" &
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n; done
done
wait
compgen -G "$work/run*.log" >/dev/null && failed=1
echo "logs: $work"
exit $failed
