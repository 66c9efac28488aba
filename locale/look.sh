#!/usr/bin/env bash
# Takes the pictures of every screen in one language on one device, to look at them for texts that are cut,
# overlap or lack a glyph:
#     locale/look.sh de_DE desktop OUT_DIR      (or fr_FR, iphone, ...)
# Runs the screen tours beside this file and the tutorial's own playtests, each in a folder of its own under
# OUT_DIR; a tour that stops early says so and the others go on. Other devices than the desktop skip its own
# settings view and the tour that walks the shop by the keys.
set -uo pipefail
lang=${1:?language, such as de_DE}
device=${2:?device, such as desktop or iphone}
out=$(realpath -m "${3:?output folder}")
here=$(cd "$(dirname "$0")" && pwd)
playtest=${PLAYTEST:-$here/../build/release/playtest}
tours=("$here"/screens/*.playtest)
if [ "$device" = desktop ]; then
    tours+=("$here/../tests/playtests/story-tutorial-mouse.playtest")
else
    tours=("${tours[@]/*settings.playtest/}")
    tours=("${tours[@]/*golden-axe.playtest/}")
    tours+=("$here/../tests/playtests/story-tutorial-phone.playtest"
        "$here/../tests/playtests/services-review-iphone.playtest"
        "$here/../tests/playtests/services-ogre-iphone.playtest")
fi
status=0
for tour in "${tours[@]}"; do
    [ -n "$tour" ] || continue
    name=$(basename "$tour" .playtest)
    mkdir -p "$out/$name"
    # A script's own options, but for its device and language.
    options=()
    first=$(head -n 1 "$tour")
    if [[ $first == "# options: "* ]]; then
        read -ra given <<<"${first#\# options: }"
        for ((i = 0; i < ${#given[@]}; i++)); do
            case ${given[i]} in
                --device | --lang) ((i++)) ;;
                *) options+=("${given[i]}") ;;
            esac
        done
    fi
    if ! (cd "$out/$name" && "$playtest" --seed 1 "${options[@]}" --device "$device" --lang "$lang" "$tour" >log.txt 2>&1); then
        echo "$name: stopped early, see $out/$name/log.txt"
        status=1
    fi
done
exit $status
