# The bard's cry, 3 of 3: a high yelp, then an "uh" a sixth below that drops away.
sound gameFx/voice_Death03
yelp=$(bend -6000 3000 3000)
notes 0    0 53 "${yelp}b3 ${sag}d11"    speed 0.9 overdrive 10 tremolo 6 40 $vowel_uh fade t 0 1.0 0.4
notes 0   -3 57 "${yelp}b3 ${sag}d11"    speed 0.9 overdrive 8 $vowel_ah fade t 0 1.0 0.4
wave  0   -9 '0.06 pinknoise'            bandpass 1400 2q
finish 1.1 gain 3 overdrive 6 0 lowpass 4800 reverb 25 50 40
