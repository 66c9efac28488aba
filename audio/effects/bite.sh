# A bite (fish, the beast swallowing).
sound gameFx/food_eat
wave  0   -1 '0.05 whitenoise'           bandpass 1600 1q overdrive 12 0 fade t 0 0.05 0.045
notes 0   -3 115 'G,'                    lowpass 3000 fade t 0 0.06 0.055
wave  0.06 -3 '0.07 whitenoise'          bandpass 2600 1q overdrive 12 0 fade t 0 0.07 0.065
wave  0   -6 '0.1 sine 170/70'           fade t 0 0.1 0.09
finish 0.2 lowpass 5500
