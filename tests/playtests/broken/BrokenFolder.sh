#!/usr/bin/env bash
# With any one file of the application folder missing or cut to half its length, the game either plays on or
# stops with a message that names the file; it never crashes, hangs or stops without saying why.
#
#   BrokenFolder.sh PLAYTEST APP_FOLDER WORK [all]     (or BROKEN_FOLDER_FILES=all in the environment)
#
# By default one file of each kind is broken (a kind: the folder and the extension, all particle effects and all
# languages counting as one folder); with "all", every file. Three copies of the folder play side by side.
set -uo pipefail

playtest=$1 app=$2 work=$3 which=${4:-${BROKEN_FOLDER_FILES:-sample}}
script=$(cd "$(dirname "$0")" && pwd)/boot-and-play.playtest
workers=3
run_limit=120  # seconds a run may take before it counts as a hang

rm -rf "$work" && mkdir -p "$work/base" || exit 1
# The driver plays the application folder beside itself; content shared through links is copied, never touched.
cp "$playtest" "$work/base/playtest" && cp -rL "$app" "$work/base/app" || exit 1

mapfile -t files < <(cd "$work/base/app" && find . -type f ! -name riffwarden -printf '%P\n' | sort)
if [[ $which != all ]]; then
    mapfile -t files < <(printf '%s\n' "${files[@]}" |
        awk '{ kind = $0; sub(/\/[^\/]*$/, "", kind); sub(/^assets\/particles\/.*/, "assets/particles", kind);
               sub(/^locale\/.*/, "locale", kind); ext = $0; sub(/^.*\//, "", ext); sub(/^[^.]*/, "", ext);
               if (!seen[kind " " ext]++) print }')
fi

run() {  # run DAMAGE FILE, in the worker's folder
    local damage=$1 file=$2 status output
    rm -rf home && mkdir home
    output=$(cd home && timeout "$run_limit" ../playtest --seed 1 --home . "$script" 2>&1)
    status=$?
    if ((status == 0)); then
        echo "plays on: $file $damage"
    elif ((status == 124)); then
        echo "FAILED (hangs): $file $damage"
    elif ((status > 128)); then
        echo "FAILED (signal $((status - 128))): $file $damage"
        tail -n 20 <<<"$output"
    elif grep -qF -- "$file" <<<"$output"; then
        echo "stops naming it: $file $damage"
    else
        echo "FAILED (exit $status without naming the file): $file $damage"
        tail -n 20 <<<"$output"
    fi
}

worker() {  # worker INDEX: every workers-th file from INDEX on, in a folder of its own
    local folder="$work/worker$1" i file
    # Linked copies: a file is only ever renamed or written anew, never changed in place.
    cp -al "$work/base" "$folder" && cd "$folder" || return 1
    for ((i = $1; i < ${#files[@]}; i += workers)); do
        file=${files[i]}
        mv "app/$file" "app/$file.whole"
        run missing "$file"
        head -c $(($(stat -c %s "app/$file.whole") / 2)) "app/$file.whole" >"app/$file"
        run "cut to half" "$file"
        mv -f "app/$file.whole" "app/$file"
    done
}

for ((w = 0; w < workers; ++w)); do
    worker $w >"$work/worker$w.log" 2>&1 &
done
wait
cat "$work"/worker*.log
failures=$(cat "$work"/worker*.log | grep -c '^FAILED')
echo "${#files[@]} files broken two ways, $failures failures"
((failures == 0))
