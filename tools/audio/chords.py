#!/usr/bin/env python3
"""chords.py SCORE.abc...: the notes of each melody voice that start on a strong beat (beats one and three of 4/4,
each dotted beat of 6/8) and are not in the chord the chord voices play there. A reading aid, not a rule: a 6th or a
7th may be meant, a grace note counts as its beat, a half step against the chord rarely is. Prints
"BAR:NOTE/CHORD NOTES" for each. Chord voices are those whose chord symbols play (no gchordoff, or gchordon, or
a pad, strings, choir, left, right, gtr or gtr2 voice with chord symbols); every other voice but the drums is read as
a melody. A score whose chord symbols do not play is read against them.
Needs abcmidi (abc2midi, mftext)."""
import bisect, collections, os, re, subprocess, sys, tempfile

NAMES = 'C C# D D# E F F# G G# A A# B'.split()
CHORDAL = ('pad', 'strings', 'choir', 'left', 'right', 'gtr', 'gtr2')


def voices(text):
    return list(dict.fromkeys(re.findall(r'^V:\s*(\S+)', text, re.M)))


def note_ons(path, voice, tmp, symbols=False):
    """The (tick, pitch) of every note of one voice, as render.sh reads it alone. With symbols, only the chords
    that its chord symbols name, each struck once where it is written."""
    abc = subprocess.run(['awk', '-F[: ]+', '-v', 'v=' + voice, '/^V:/ { now = $2 } now == "" || now == v', path],
                         capture_output=True, text=True, check=True).stdout
    if symbols:
        abc = re.sub(r'\[I:MIDI=gchord[^]]*\]', '', abc)
        abc = re.sub(r'^%%MIDI gchord.*$', '%', abc, flags=re.M)  # a blank line would end the tune
        abc = re.sub(r'^(V:.*)$', r'\1\n%%MIDI gchord c\n%%MIDI gchordon', abc, flags=re.M)
    with open(os.path.join(tmp, 'v.abc'), 'w') as f:
        f.write(abc)
    subprocess.run(['abc2midi', 'v.abc', '-o', 'v.mid'], cwd=tmp, capture_output=True)
    out = subprocess.run(['mftext', os.path.join(tmp, 'v.mid')], capture_output=True, text=True).stdout
    ons = [(int(t), int(c), int(p)) for t, c, p, vol in
           re.findall(r'Time=(\d+)\s+Note on, chan=(\d+) pitch=(\d+) vol=(\d+)', out) if int(vol) > 0]
    if symbols and len({c for _, c, _ in ons}) > 1:  # the chords sound on a channel of their own, after the voice's
        own = min(c for _, c, _ in ons)
        return [(t, p) for t, c, p in ons if c != own]
    return [(t, p) for t, _, p in ons]


def read(path, tmp):
    text = open(path).read()
    num, den = map(int, re.search(r'^M:\s*(\d+)/(\d+)', text, re.M).groups())
    strong = (960 if num % 2 == 0 else 480 * num) if den == 4 else 720
    bar = 480 * 4 * num // den
    chord, melodies = [], {}
    for v in voices(text):
        if v in ('drums', 'cymbals'):
            continue
        body = '\n'.join(re.findall(r'^V:' + re.escape(v) + r'\b.*?(?=^V:|\Z)', text, re.M | re.S))
        has_chords = re.search(r'"[A-G]', body)
        if has_chords and ('gchordon' in body or 'gchordoff' not in body or v in CHORDAL):
            chord += note_ons(path, v, tmp)
        else:
            melodies[v] = note_ons(path, v, tmp)
    name = os.path.basename(path)
    if not chord:  # the chord symbols of a voice that does not play them, such as a lute that picks its own
        for v in voices(text):
            body = '\n'.join(re.findall(r'^V:' + re.escape(v) + r'\b.*?(?=^V:|\Z)', text, re.M | re.S))
            if re.search(r'"[A-G]', body):
                chord += note_ons(path, v, tmp, symbols=True)
    if not chord:
        print(f'{name}: no chords')
        return
    for v, ons in melodies.items():
        off, count = [], 0
        for t, p in ons:
            t -= t % 10 == 1  # abc2midi starts a voice one tick late
            if t % strong:
                continue
            count += 1
            heard = {q % 12 for u, q in chord if t - 10 <= u < t + strong - 10}
            if heard and p % 12 not in heard:
                off.append(f'{t // bar + 1}:{NAMES[p % 12]}/{"".join(sorted(NAMES[q] for q in heard))}')
        print(f'{name} {v}: {len(off)} of {count} strong notes off the chord' + (': ' + ' '.join(off) if off else ''))


with tempfile.TemporaryDirectory() as tmp:
    for path in sys.argv[1:]:
        read(path, tmp)
