# Gold that sings as it flies: a rising zap with bells on it.
sound gameFx/IonGold
wave  0   -2 '0.14 sine 600-1800'        fade t 0 0.14 0.12
notes 0    0 9 "b/e'2"                   lowpass 6000
wave  0  -12 '0.25 whitenoise'           bandpass 5000 3q tremolo 30 90 fade t 0 0.25 0.2
finish 0.3 lowpass 6500 reverb 20 40 30
