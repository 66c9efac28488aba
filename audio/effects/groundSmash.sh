# A heavy fall to the ground: a drum, a boom that sinks, stones that settle.
sound gameFx/GroundSmash
notes 0    0 kit 'C,,4'                  speed 0.6 lowpass 2500 fade t 0 0.4 0.38
thump 0   -1 120 35 0.45
notes 0   -3 116 'C,,8'                  speed 0.7 fade t 0 0.7 0.65
wave  0.02 -4 '0.9 brownnoise'           lowpass 400 tremolo 11 60 fade t 0.05 0.9 0.7
notes 0.2 -14 115 'G,C,2A,E,3C2F,3'      lowpass 2000
wave  0   -4 '0.06 whitenoise'           bandpass 900 1q overdrive 12 0 fade t 0 0.06 0.055
finish 1 bass -11 120 equalizer 600 1q 6 gain 4 overdrive 8 0 reverb 30 60 50
