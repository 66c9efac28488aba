# Blow on a monster, 4 of 5: a double slap, one-two, with a wet squelch and a grunt after the second.
sound gameFx/monster_impact04
wave  0     -3 '0.03 whitenoise'         bandpass 1500 1q overdrive 8 0 fade t 0 0.03 0.028
wave  0.05   0 '0.04 whitenoise'         bandpass 1000 1q overdrive 8 0 fade t 0 0.04 0.035
thump 0.05  -2 220 45 0.12
wave  0.06  -8 '0.12 brownnoise'         bandpass 600 2q tremolo 31 100 fade t 0 0.12 0.1
notes 0.06  -6 53 "$(bend 0 -1000 -2000 -3000)A,2" speed 0.6 overdrive 12 $vowel_uh fade t 0 0.16 0.1
finish 0.24 bass -8 120 equalizer 700 1q 5 gain 3 overdrive 8 0 lowpass 5000
