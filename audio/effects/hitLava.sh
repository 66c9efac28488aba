# Into the lava: a wet blop, a sizzle, bubbles.
sound gameFx/HitLava
wave  0   -1 '0.12 sine 240/70'          overdrive 6 0 fade t 0 0.12 0.11
wave  0.01 -3 '0.6 whitenoise'           highpass 2800 lowpass 7000 tremolo 37 70 fade t 0 0.6 0.5
notes 0.05 -9 kit 'B,,/A,,/G,,/'         speed 1.6 lowpass 2000
finish 0.65 bass -6 120 lowpass 6500
