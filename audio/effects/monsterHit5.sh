# Blow on a monster, 5 of 5: a hollow knock on a hard head, and a yelp that goes up.
sound gameFx/monster_impact05
notes 0      0 115 'D,'                  speed 0.8 lowpass 3000 fade t 0 0.08 0.075
thump 0     -3 130 45 0.14
notes 0.02  -4 53 "$(bend -3000 1500 1500 0 -1000 -2000)D2" speed 0.7 overdrive 10 $vowel_ah fade t 0 0.18 0.1
finish 0.22 bass -6 120 equalizer 1100 1q 4 gain 3 overdrive 8 0 lowpass 5000
