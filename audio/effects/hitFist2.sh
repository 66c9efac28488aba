# A lighter blow: the slap higher, the thump shorter.
sound gameFx/impact_Fist02
wave  0  0 '0.03 whitenoise'             bandpass 1800 1q overdrive 8 0 lowpass 4000 fade t 0 0.03 0.029
wave  0 -5 '0.1 sine 260/80'             overdrive 10 0 fade t 0 0.1 0.095
notes 0 -2 kit 'E,,2'                    speed 0.8 highpass 250 lowpass 3500 fade t 0 0.12 0.11
finish 0.18 gain 3 overdrive 6 0 lowpass 5500
