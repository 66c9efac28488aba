#!/bin/bash
# bake.sh OUT_DIR [JOBS]
# Makes every sound of the game into OUT_DIR: each score of audio/music/NAME.abc becomes NAME.mp3,
# each effect recipe audio/effects/ID.sh becomes the file its "sound" line names. A file newer than its source and
# its script is kept. Every file made is checked (check.sh); the catalogue audio/SOUNDS.md says which ones loop.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd); music=$here/../../audio/music recipes=$here/../../audio/effects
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
  if stale "$out/$file" "$recipes/$id.sh" "$here/effects.sh"; then ids+=("$id"); fi
done < <("$here/effects.sh" --list)

[ ${#scores[@]} -eq 0 ] || printf '%s\n' "${scores[@]}" |
  xargs -P "$jobs" -I{} sh -c '"$1" "$2" "$3/$(basename "$2" .abc).mp3" > /dev/null' _ "$here/render.sh" {} "$out"
[ ${#ids[@]} -eq 0 ] || printf '%s\n' "${ids[@]}" | xargs -P "$jobs" -n 4 "$here/effects.sh" "$out"
loops=$(awk -F'|' '$5 == "loop" { print $3 }' "$here/../../audio/SOUNDS.md")
checked=0
for abc in "${scores[@]}"; do
  name=$(basename "$abc" .abc).mp3
  grep -qx "$name" <<< "$loops" && loop=--loop || loop=
  "$here/check.sh" --music $loop "$out/$name" || checked=1
done
while read -r id file; do
  case " ${ids[*]} " in *" $id "*) ;; *) continue ;; esac
  grep -qx "$file" <<< "$loops" && loop=--loop || loop=
  "$here/check.sh" --effect $loop "$out/$file" || checked=1
done < <("$here/effects.sh" --list)
echo "sounds: ${#scores[@]} scores and ${#ids[@]} effects made in $out"
exit $checked
