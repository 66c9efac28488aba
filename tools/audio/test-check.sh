#!/bin/bash
# test-check.sh: makes sounds with one fault each and expects check.sh to refuse each one for that fault, and to
# pass the same sounds made well. Needs sox and lame.
set -uo pipefail
export LC_ALL=C SOX_OPTS='-V1'
check=$(cd "$(dirname "$0")" && pwd)/check.sh
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
failures=0

# make NAME SOX_ARGUMENTS...: a 16-bit stereo WAV from SoX's oscillators.
make() { local name=$1; shift; sox -r 44100 -c 2 -n -b 16 "$tmp/$name.wav" "$@"; }
mp3() { lame --quiet -b 128 "$tmp/$1.wav" "$tmp/$1.mp3"; }

# expect pass|REASON OPTIONS... FILE: check.sh must pass the file, or refuse it naming the reason.
expect() {
  local want=$1; shift
  local file=${*: -1} said status
  said=$("$check" "$@" 2>&1); status=$?
  if [ "$want" = pass ]; then
    [ $status -eq 0 ] || { echo "FAIL: $(basename "$file") should pass: $said"; failures=$((failures + 1)); return; }
  else
    [ $status -ne 0 ] && grep -q ": $want:" <<< "$said" ||
      { echo "FAIL: $(basename "$file") should fail as $want (status $status): $said"; failures=$((failures + 1)); return; }
  fi
  echo "ok: $(basename "$file") ${said:-passes}"
}

# A struck tone: loud at once, dying away, peaking at -1 dBFS.
make good synth 0.4 pluck 330 fade t 0 0.4 0.35 gain -n -1
expect pass --effect "$tmp/good.wav"
mp3 good; expect pass --effect "$tmp/good.mp3"

make quiet synth 0.4 pluck 330 fade t 0 0.4 0.35 gain -n -36
expect silent --effect "$tmp/quiet.wav"
make nothing trim 0 0.4
expect silent --effect "$tmp/nothing.wav"

make clipped synth 0.4 sine 220 fade t 0 0.4 0.35 gain -n 0 gain 6
expect clips --effect "$tmp/clipped.wav"
# An MP3 clips when its decoded wave overshoots full scale: a square wave at 0 dBFS rings over it.
make square synth 0.4 square 220 gain -n 0
mp3 square; expect clips --effect "$tmp/square.mp3"

make late synth 0.4 pluck 330 fade t 0 0.4 0.35 gain -n -1 pad 0.03
expect late --effect "$tmp/late.wav"
expect pass --music "$tmp/late.wav"
make later synth 0.4 pluck 330 fade t 0 0.4 0.35 gain -n -1 pad 0.08
expect late --music "$tmp/later.wav"
mp3 later; expect late --music "$tmp/later.mp3"

# A loop of whole cycles joins smoothly; a quarter cycle more leaves a jump from the top of the wave to zero.
make whole synth 1 sine 441 gain -n -1
expect pass --music --loop "$tmp/whole.wav"
make jump synth 1 sine 441.25 gain -n -1
expect seam --music --loop "$tmp/jump.wav"
expect pass --music "$tmp/jump.wav"
# A loop that ends at the top of the wave and starts after a little silence.
make cut synth 1 sine 441 0 25 gain -n -1 pad 0.005
expect seam --music --loop "$tmp/cut.wav"

[ $failures -eq 0 ] && echo "check.sh: every fault found" || { echo "check.sh: $failures cases wrong"; exit 1; }
