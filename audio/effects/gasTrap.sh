# A trap bursts: a puff, a hiss that swells and thins, a gurgle in it.
sound gameFx/GasTrap
wave  0   -2 '0.1 brownnoise'            lowpass 500 fade t 0 0.1 0.09
wave  0    0 '1.2 pinknoise'             highpass 1400 lowpass 6000 fade t 0.08 1.2 0.8
wave  0.1 -7 '0.9 sine 180'              tremolo 9 100 lowpass 600 fade t 0.1 0.9 0.5
finish 1.25 lowpass 6500 reverb 20 50 40
