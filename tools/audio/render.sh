#!/bin/bash
# render.sh SCORE.abc OUT.mp3 [STEM_DIR]
# Plays each voice alone, sets its tone and level by its name, then mixes and masters.
# A score loops unless it has the line "%once". A line "%level VOICE DB" moves that voice's level in this score. It needs one tempo, and each "V:name" on a line of its own.
# The same score and sound font give the same bytes; OUT.mp3 is written only when all went well.
# SOUND_FONT overrides the General MIDI font (by default the FluidR3 font of fluid-soundfont-gm).
set -euo pipefail
export LC_ALL=C SOX_OPTS='-R -V1'
score=$1 out=$2 stems=${3:-}
font=${SOUND_FONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
[ -f "$font" ] || { echo "$0: no sound font at $font (install fluid-soundfont-gm or set SOUND_FONT)" >&2; exit 1; }
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
die() { echo "$score: $*" >&2; exit 1; }

# The band: level while playing (dB), pan (-1 to 1), reverb (dB), tone.
# The guitar and whistle samples speak late; "early" puts them back on the beat.
desk() {
  local early='trim 0.012 fade 0.002'
  local amp='highpass 80 overdrive 14 10 gain -6 equalizer 650 1q -2 equalizer 2500 1q -3 lowpass 5200 lowpass 7000'
  case $1 in
    lute)    echo -22 -0.25 -9 highpass 110 equalizer 2800 1q 3 ;;
    whistle) echo -19  0.15 -6 $early highpass 300 equalizer 3200 1q 3 lowpass 8000 ;;
    lead)    echo -20 -0.1  -7 $early highpass 180 overdrive 8 10 gain -6 lowpass 5000 echo 1 0.7 281 0.2 ;;
    left)    echo -25 -0.9 -20 $early $amp ;;
    right)   echo -25  0.9 -20 $early $amp ;;
    bass)    echo -25  0   -60 highpass 35 overdrive 6 0 gain -3 equalizer 900 1q 4 lowpass 3500 ;;
    pad)     echo -30  0    -4 highpass 220 ;;
    strings) echo -28  0.3  -5 highpass 160 ;;
    choir)   echo -26 -0.2  -4 highpass 200 equalizer 2500 1q 2 ;;
    fiddle)  echo -19  0.2  -7 highpass 250 equalizer 2800 1q 2 lowpass 9000 ;;
    accordion) echo -20 -0.3 -9 highpass 150 equalizer 3000 1q 2 ;;
    upright) echo -24  0  -40 highpass 40 equalizer 700 1q 3 lowpass 3500 ;;
    gtr)     echo -24 -0.6 -12 $early highpass 120 equalizer 3000 1q 2 ;;
    gtr2)    echo -25  0.6 -12 $early highpass 120 equalizer 2500 1q 2 ;;
    lead2)   echo -21  0.35 -7 $early highpass 180 overdrive 8 10 gain -6 lowpass 5000 echo 1 0.7 211 0.2 ;;
    riff)    echo -21  0.2 -20 $early $amp ;;
    brass)   echo -21 -0.2 -10 highpass 120 equalizer 1500 1q 2 ;;
    drums)   echo -23  0   -15 highpass 50 bass -3 100 equalizer 220 1q 3 equalizer 3000 1q 3 ;;
    cymbals) echo -31  0   -15 highpass 400 ;;
    *)       die "no voice called $1 in the band" ;;
  esac
}

# Loudness while playing, close to LUFS: ear-weighted, in 0.4 s blocks, the quiet ones left out.
loudness() {
  sox "$1" -r 6300 -t dat - gain -6 highpass 38 0.5q treble 4 1500 0.707q downsample 7 | awk '
    !/^;/ { e[int($1 / 0.4)] += ($2 * $2 + $3 * $3) / 2520 }
    END { for (i in e) if (e[i] > top) top = e[i]
          for (i in e) if (e[i] > top / 30) { sum += e[i]; n++ }
          printf "%.1f", 10 * log(sum / n) / log(10) + 5.3 }'
}
peak() { sox "$1" -n stats 2>&1 | awk '/^Pk lev/ { print $4 }'; }
calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }
float=(-e float -b 32)

# Each voice is read alone (a score with many chord voices needs more than 16 channels at once).
# A short bar or voices of unequal length are only warnings to abc2midi, so read what it says.

stem() {
  local v=$1 s=$tmp/$1 row level pan wet tone
  row=$(desk "$v"); read -r level pan wet tone <<< "$row"
  level=$(calc "$level + $(awk -v v="$v" '$1 == "%level" && $2 == v { d += $3 } END { print d + 0 }' "$score")")
  awk -F'[: ]+' -v v="$v" '/^V:/ { now = $2 } now == "" || now == v' "$score" > "$s.abc"
  abc2midi "$s.abc" -o "$s.mid" > "$s.log"
  if grep -Ei 'warning|error' "$s.log" >&2; then die "abc2midi complained about voice $v"; fi
  # In samples, to the nearest eighth note: a MIDI track ends a few ticks late.
  mftext "$s.mid" | awk -F'[= ]+' '/^Time=[0-9]+ +Tempo/ { us = $NF } /^Time/ && $2 > t { t = $2 }
    END { printf "%.0f\n", int(t / 240 + 0.5) / 2 * us * 0.0441 }' > "$s.len"
  fluidsynth -niq -R0 -C0 -g 0.5 -r 44100 -O float -F "$s.raw.wav" "$font" "$s.mid"
  case $v in pad|drums|cymbals) ;; *) tone="remix - remix 1 1 $tone" ;; esac
  sox "$s.raw.wav" "${float[@]}" "$s.tone.wav" gain -n -6 pad 0 4 $tone \
    remix 1v"$(calc "sqrt((1 - $pan) / 2)")" 2v"$(calc "sqrt((1 + $pan) / 2)")"
  sox "$s.tone.wav" "$s.dry.wav" gain "$(calc "$level - 6 - $(loudness "$s.tone.wav")")"
  sox "$s.dry.wav" "$s.wet.wav" gain "$wet" highpass 250 reverb -w 55 60 80 100 20
}

voices=$(awk -F'[: ]+' '/^V:/ && !seen[$2]++ { print $2 }' "$score")
[ "$voices" ] || die "no V: line"
jobs=()
for v in $voices; do stem "$v" & jobs+=($!); done
for job in "${jobs[@]}"; do wait "$job" || die "a voice failed"; done
length=$(sort -n "$tmp"/*.len | tail -1)
shortest=$(sort -n "$tmp"/*.len | head -1)
[ $((length - shortest)) -lt 2205 ] || die "voices of unequal length: $shortest and $length samples"
if [ "$stems" ]; then mkdir -p "$stems"; for v in $voices; do cp "$tmp/$v.dry.wav" "$stems/$v.wav"; done; fi

inputs=(); for f in "$tmp"/*.{dry,wet}.wav; do inputs+=(-v 1 "$f"); done
sox -m "${inputs[@]}" "$tmp/mix.wav"
if grep -q '^%once' "$score"; then
  sox "$tmp/mix.wav" "$tmp/cut.wav" fade h 0 "${length}s" 0.15
  before=(pad 0 0.1) after=(trim 0 "${length}s")
else
  # Fold what rings past the last bar into the first. Master the middle of three turns,
  # so that the compressor is in the same state on both sides of the seam.
  sox "$tmp/mix.wav" "$tmp/tail.wav" trim "${length}s"
  sox -m -v 1 "$tmp/mix.wav" -v 1 "$tmp/tail.wav" "$tmp/cut.wav" trim 0 "${length}s"
  before=(repeat 2) after=(trim "${length}s" "${length}s")
fi

# Every score meets the compressor (2:1), then the limiter, at the same loudness.
sox "$tmp/cut.wav" -b 16 "$tmp/master.wav" gain "$(calc "-20 - $(loudness "$tmp/cut.wav")")" "${before[@]}" \
  compand 0.015,0.2 6:-80,-80,-21,-21,0,-10.5 0 -24 \
  compand 0.0001,0.05 -80,-80,-13,-13,0,-12.5 0 -30 0.003 "${after[@]}" gain -n -1

# MP3 moves the peak: encode, measure, correct. LAME's header keeps the loop gapless.
gain=-0.3
for pass in 1 2 3 4 5 6; do
  lame --quiet -b 192 --scale "$(calc "10 ^ ($gain / 20)")" "$tmp/master.wav" "$tmp/out.mp3"
  lame --quiet --decode "$tmp/out.mp3" "$tmp/heard.wav"
  top=$(peak "$tmp/heard.wav")
  case $top in -0.9*|-1.[01]*) break ;; esac
  gain=$(calc "$gain - 1.05 - ($top)")
done
mkdir -p "$(dirname "$out")"; mv "$tmp/out.mp3" "$out"
echo "$out: $(soxi -D "$tmp/heard.wav") s, loudness $(loudness "$tmp/heard.wav"), peak $top dBFS"
