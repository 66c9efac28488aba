# A punch thrown, 3 of 3 (the default of new followers): a wide hook, a low rush and the sleeve's flap.
sound gameFx/weapon_Fist03
whoosh 0     0 300 0.16
wave   0    -8 '0.02 whitenoise'          bandpass 1500 1q
wave   0.03 -10 '0.1 pinknoise'           bandpass 900 2q tremolo 45 90 fade t 0.02 0.1 0.06
finish 0.2 lowpass 5000
