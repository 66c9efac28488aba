# A shock bolt leaves: a zap that falls, a crackle, a small boom.
sound gameFx/0012_magic_combat_shock_blast_a
wave  0    0 '0.22 sawtooth 1400-180'    overdrive 8 0 lowpass 4500 fade t 0 0.22 0.2
wave  0   -5 '0.3 whitenoise'            bandpass 2500 1q tremolo 70 100 fade t 0 0.3 0.25
wave  0   -4 '0.2 sine 130/45'           fade t 0 0.2 0.19
finish 0.36 lowpass 5500 reverb 20 40 30
