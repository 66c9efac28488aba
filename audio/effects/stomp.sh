# A monster walks: a foot's drum, the ground's boom, grit.
sound gameFx/steps_monster02_01
notes 0    0 kit 'C,,2'                  speed 0.55 lowpass 2000 fade t 0 0.3 0.28
thump 0   -2 90 30 0.32
wave  0.02 -10 '0.3 brownnoise'          lowpass 700 fade t 0 0.3 0.25
wave  0   -6 '0.05 whitenoise'           bandpass 700 1q overdrive 10 0 fade t 0 0.05 0.045
finish 0.4 bass -10 120 equalizer 500 1q 6 gain 3 overdrive 9 0 reverb 20 50 30
