# A punch thrown, 2 of 3: a quick one-two, two short rushes of air with a snap each.
sound gameFx/weapon_Fist02
whoosh 0    -3 500 0.07
whoosh 0.07  0 420 0.08
wave   0    -8 '0.02 whitenoise'          bandpass 2200 1q
wave   0.07 -8 '0.02 whitenoise'          bandpass 1900 1q
finish 0.19 lowpass 5000
