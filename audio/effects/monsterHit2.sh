# Blow on a monster, 2 of 5: a crunch. A bright slap, a bone's crack on it, a short yelp.
sound gameFx/monster_impact02
wave  0     -1 '0.04 whitenoise'         bandpass 2200 1q overdrive 14 0 fade t 0 0.04 0.035
wave  0.012 -4 '0.03 whitenoise'         highpass 2500 overdrive 18 0 tremolo 150 100 fade t 0 0.03 0.025
thump 0     -3 220 60 0.1
notes 0.01  -6 53 "$(bend 0 1200 -1200 -3000)B,2" speed 0.7 overdrive 12 $vowel_ah fade t 0 0.15 0.08
finish 0.2 bass -6 120 equalizer 1800 1q 4 gain 3 overdrive 8 0 lowpass 6000
