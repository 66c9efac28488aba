# Blow on a monster, 3 of 5: a heavy, dull thud into a belly, and a low "oof".
sound gameFx/monster_impact03
thump 0      0 140 38 0.22
notes 0     -2 kit 'C,,2'                speed 0.6 lowpass 1800 fade t 0 0.22 0.2
wave  0     -5 '0.06 brownnoise'         lowpass 900 overdrive 10 0 fade t 0 0.06 0.055
notes 0.03  -5 53 "$(bend 0 -1500 -3000 -4000)C,3" speed 0.5 overdrive 14 $vowel_oh fade t 0 0.24 0.12
finish 0.28 bass -4 100 equalizer 500 1q 5 gain 3 overdrive 8 0 lowpass 3500
