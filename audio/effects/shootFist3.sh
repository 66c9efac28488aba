# A punch thrown, 3 of 3 (the default of new followers): a wide hook, a low rush that swells along the arc, the
# sleeve's flap, and its snap at the end of the swing rather than at the start.
sound gameFx/weapon_Fist03
whoosh 0     0 220 0.18
wave   0   -14 '0.015 whitenoise'         bandpass 1500 1q
wave   0.02 -6 '0.12 pinknoise'           bandpass 800 2q tremolo 30 90 fade q 0.06 0.12 0.05
wave   0.11 -5 '0.02 whitenoise'          bandpass 2600 1q
finish 0.2 lowpass 5000
