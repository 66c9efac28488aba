# Zombie bursting: boom and splat.
sound gameFx/zombiesplode
boom 0.9 0
wave  0   -2 '0.4 brownnoise'            bandpass 500 1q overdrive 10 0 tremolo 17 100 fade t 0 0.4 0.35
notes 0.15 -10 kit 'B,,/ G,,/ E,,/ z A,,/ F,,/' speed 1.8 lowpass 2000
finish 1 gain 3 overdrive 6 0 reverb 25 50 40 lowpass 5500
