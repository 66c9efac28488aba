#!/usr/bin/env bash
# Runs one reader's fuzz target for a while, its corpus seeded with the real files of the application folder.
#
#   tools/fuzz/run.sh READER [SECONDS]     READER: save clipcache animation atlas particle strings controllers data
#
# Needs the presets "fuzz" (the targets) and "release" (the application folder, and the driver that writes a
# save). The corpus grows in build/fuzz/corpus/READER; what fails lands in build/fuzz/found/READER.
set -euo pipefail
cd "$(dirname "$0")/../.."
reader=$1 seconds=${2:-600}
app=build/release/app
corpus=build/fuzz/corpus/$reader found=build/fuzz/found/$reader
mkdir -p "$corpus" "$found"

# A zlib stream's content, read through gzip: the same deflate data behind another header.
inflate() { (printf '\x1f\x8b\x08\x00\x00\x00\x00\x00' && tail -c +3 "$1") | gzip -dc 2>/dev/null || true; }

seed() { cp "$@" "$corpus/"; }
case $reader in
save)
    target=SaveReader
    home=$(mktemp -d)
    printf 'slot gold=5000 waves=10 tutorial=done party=archer,healer upgrades=max\nuntil screen == title 20000\n' |
        build/release/playtest --home "$home" - >/dev/null
    find "$home" -name '*.dat' -exec cp {} "$corpus/" \;
    rm -rf "$home"
    ;;
clipcache)
    target=ClipCacheReader
    seed $app/assets/spriter/scmlCache.bin
    inflate $app/assets/spriter/scmlCache.bin >"$corpus/inflated.bin"
    ;;
animation) target=AnimationReader && seed tools/fuzz/seeds/*.scml ;;
atlas)
    target=AtlasReader
    find $app/assets -name '*.xml' -exec cp {} "$corpus/" \;
    # Small pictures of each kind: large ones slow every run down.
    find $app/assets -size -64k \( -name '*.png' -o -name '*.jxr' -o -name '*.ktx' \) -exec cp --backup=numbered {} "$corpus/" \;
    ;;
particle) target=ParticleReader && find $app/assets/particles -name '*.pex' -exec cp --backup=numbered {} "$corpus/" \; ;;
strings) target=StringsReader && for f in $app/locale/*/strings.txt; do cp "$f" "$corpus/$(basename "$(dirname "$f")").txt"; done ;;
controllers) target=ControllerTableReader && seed src/hearth/input/controllers.json ;;
data)
    target=DataCacheReader
    seed $app/data/campaign.dat
    inflate $app/data/campaign.dat >"$corpus/inflated.amf"
    ;;
*) echo "no reader is called $reader" >&2 && exit 2 ;;
esac

# A reader that asks for more than 1 GB for any input counts as faulty.
exec build/fuzz/fuzz_$target "$corpus" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -timeout=10 -max_len=1048576 -artifact_prefix="$found/" -print_final_stats=1 -close_fd_mask=3
