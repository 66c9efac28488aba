#!/usr/bin/env bash
# The game plays from a read-only application folder, with no sound device and no pad, started from a working
# directory that is neither its own folder nor its home.
#
#   ReadOnlyFolder.sh PLAYTEST APP_FOLDER WORK
set -euo pipefail

playtest=$1 app=$2 work=$(realpath -m "$3")

chmod -R u+w "$work" 2>/dev/null || true
rm -rf "$work" && mkdir -p "$work/bin" "$work/home" "$work/elsewhere"
cp "$playtest" "$work/bin/playtest" && cp -rL "$app" "$work/bin/app"
cp "$(dirname "$0")/boot-and-play.playtest" "$work/bin/"
chmod -R a-w "$work/bin"
chmod a+rwx "$work/home"

# The superuser writes through any mode bits, so the game then runs as nobody.
as_player=()
if ((EUID == 0)); then
    chmod a+rx "$work" "$work/elsewhere"
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
cd "$work/elsewhere"
status=0
env SDL_AUDIODRIVER=absent ALSOFT_DRIVERS=absent "${as_player[@]}" "$work/bin/playtest" --seed 1 --home "$work/home" \
    "$work/bin/boot-and-play.playtest" || status=$?
chmod -R u+w "$work/bin"
if ((status != 0)); then
    echo "the game did not play from a read-only folder (status $status)"
    exit 1
fi
if [[ -n $(find "$work/elsewhere" -mindepth 1) ]]; then
    echo "the game wrote into its working directory:" && find "$work/elsewhere" -mindepth 1
    exit 1
fi
