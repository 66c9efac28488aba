# The string's snap, its sagging twang, and air that darkens as the arrow leaves.
sound gameFx/weapon_Bow_shot
notes 0     -3 115 'c'                   highpass 600 fade t 0 0.03 0.028
notes 0     -1 45 "$(bend 8000 -4000 -3000 -3000 -2000 -2000)B,2" overdrive 8 0 fade t 0 0.15 0.145
wave  0     -5 '0.12 pluck 247'          lowpass 2500 fade t 0 0.12 0.115
wave  0.01  -5 '0.12 pinknoise'          bandpass 2800 2q fade t 0.03 0.12 0.09
wave  0.05  -7 '0.2 pinknoise'           bandpass 1400 2q fade t 0.05 0.2 0.15
finish 0.26 lowpass 6000
