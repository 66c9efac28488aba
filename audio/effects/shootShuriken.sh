# A throwing star: a flick, a whistle that spins, a glint.
sound gameFx/ShurikenThrow
wave  0  -4 '0.02 whitenoise'            bandpass 3000 1q
wave  0  -2 '0.18 sine 1800-2600'        tremolo 40 80 fade t 0 0.18 0.15
whoosh 0 -4 1200 0.16
finish 0.22 lowpass 6000
