#!/bin/bash
# check.sh [--reject] [--music|--effect] [--loop] FILE...
# Fails, naming the file and the reason, on a sound that is silent, clips, starts late, or (with --loop) jumps at its
# seam. FILE is an MP3 (decoded as the game hears it) or a WAV. The bake runs it on every file it makes;
# CHECK_VERBOSE=1 prints what it measured.
#   silent:  the peak under -30 dBFS, or the loudness (RMS) under -45 dBFS
#   clips:   more than 3 samples in a row at full scale
#   late:    the first sample above -40 dBFS after 10 ms (an effect) or 50 ms (music)
#   seam:    the step from the last sample back to the first over 4 times the usual step near the seam
#            (the 99th percentile of the steps in the first and the last second), and over 1% of full scale
# --reject moves a file that fails to FILE.rejected, so that the next build makes it again (and removes an old
# FILE.rejected when the file passes).
set -euo pipefail
export LC_ALL=C SOX_OPTS='-V1'
late_ms=10 loop= reject=
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
failed=0

check() {
  local file=$1 wav=$tmp/heard.wav reasons=() stats peak rms
  case $file in
    *.mp3) lame --quiet --decode "$file" "$wav" || { echo "$file: does not decode" >&2; failed=1; return; } ;;
    *) sox "$file" -b 16 "$wav" ;;
  esac
  stats=$(sox "$wav" -n stats 2>&1)
  peak=$(awk '/^Pk lev dB/ { print $4 }' <<< "$stats")
  rms=$(awk '/^RMS lev dB/ { print $4 }' <<< "$stats")
  if awk -v p="$peak" -v r="$rms" 'BEGIN { exit !(p == "-inf" || p < -30 || r == "-inf" || r < -45) }'; then
    reasons+=("silent: peak $peak dBFS, RMS $rms dBFS")
  fi
  # Only a file that reaches full scale can clip; count the longest run there.
  if awk -v p="$peak" 'BEGIN { exit !(p != "-inf" && p > -0.01) }'; then
    local run
    run=$(sox "$wav" -t dat - | awk '!/^;/ { for (c = 2; c <= NF; c++) { x = $c + 0; if (x < 0) x = -x
        if (x >= 0.9999) { if (++n[c] > top) top = n[c] } else n[c] = 0 } } END { print top + 0 }')
    [ "$run" -le 3 ] || reasons+=("clips: $run samples in a row at full scale")
  fi
  local start
  start=$(sox "$wav" -t dat - trim 0 0.5 | awk '!/^;/ && !found {
      for (c = 2; c <= NF; c++) if ($c + 0 > 0.01 || $c + 0 < -0.01) {
      t = $1 * 1000; found = 1 } } END { if (found) printf "%.1f\n", t; else print "none" }')
  if [ "$start" = none ]; then reasons+=("late: nothing above -40 dBFS in the first 500 ms")
  elif awk -v s="$start" -v l="$late_ms" 'BEGIN { exit !(s > l) }'; then
    reasons+=("late: the first sample above -40 dBFS comes at $start ms (at most $late_ms ms)")
  fi
  if [ "$loop" ]; then
    local seam jump usual
    seam=$( { sox "$wav" -t dat - trim -1; echo '; start'; sox "$wav" -t dat - trim 0 1; } | awk '
      /^; start/ { start = 1; next } /^;/ { next }
      { for (c = 2; c <= NF; c++) {
          if (!start) { if (c in prev) steps[int(abs($c - prev[c]) * 2000)]++; prev[c] = $c; last[c] = $c }
          else if (!(c in first)) { first[c] = $c; prev[c] = $c }
          else { steps[int(abs($c - prev[c]) * 2000)]++; prev[c] = $c; } } n += NF - 1 }
      function abs(x) { return x < 0 ? -x : x }
      END { for (c in first) if (abs(first[c] - last[c]) > jump) jump = abs(first[c] - last[c])
            for (b = 0; seen < 0.99 * n; b++) seen += steps[b]
            printf "%.4f %.4f\n", jump, b / 2000 }')
    read -r jump usual <<< "$seam"
    if awk -v j="$jump" -v u="$usual" 'BEGIN { exit !(j > 4 * u && j > 0.01) }'; then
      reasons+=("seam: the loop jumps by $jump from its end to its start, where steps are usually up to $usual")
    fi
  fi
  [ -z "${CHECK_VERBOSE:-}" ] ||
    echo "$file: peak $peak, RMS $rms, starts at $start ms${loop:+, seam $jump against $usual}"
  if [ ${#reasons[@]} -gt 0 ]; then
    for reason in "${reasons[@]}"; do echo "$file: $reason" >&2; done
    failed=1
    [ -z "$reject" ] || mv "$file" "$file.rejected"
  elif [ "$reject" ]; then
    rm -f "$file.rejected"
  fi
}

for arg; do
  case $arg in
    --music) late_ms=50 ;;
    --effect) late_ms=10 ;;
    --loop) loop=1 ;;
    --reject) reject=1 ;;
    *) check "$arg" ;;
  esac
done
exit $failed
