#!/bin/bash
# bake.sh OUT_DIR [JOBS]
# Makes every sound of the game into OUT_DIR: each score of audio/music/NAME.abc becomes NAME.mp3,
# each effect recipe becomes the file its id names. A file newer than its source and its script is kept.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd); music=$here/../../audio/music
out=$1; jobs=${2:-$(nproc)}
mkdir -p "$out"
stale() { [ ! -e "$1" ] || [ "$2" -nt "$1" ] || [ "$3" -nt "$1" ]; }

scores=()
for abc in "$music"/*.abc; do
  mp3=$out/$(basename "$abc" .abc).mp3
  if stale "$mp3" "$abc" "$here/render.sh"; then scores+=("$abc"); fi
done
ids=()
while read -r id file; do
  if stale "$out/$file" "$here/effects.sh" "$here/effects.sh"; then ids+=("$id"); fi
done < <("$here/effects.sh" --list)

[ ${#scores[@]} -eq 0 ] || printf '%s\n' "${scores[@]}" |
  xargs -P "$jobs" -I{} sh -c '"$1" "$2" "$3/$(basename "$2" .abc).mp3" > /dev/null' _ "$here/render.sh" {} "$out"
[ ${#ids[@]} -eq 0 ] || printf '%s\n' "${ids[@]}" | xargs -P "$jobs" -n 4 "$here/effects.sh" "$out"
echo "sounds: ${#scores[@]} scores and ${#ids[@]} effects made in $out"
