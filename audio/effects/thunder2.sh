# Far off: a soft split, then two rolls of rumble.
sound Thunder2
wave  0   -3 '0.12 whitenoise'           highpass 500 lowpass 4000 fade t 0 0.12 0.11
wave  0   -1 '3 brownnoise'              lowpass 300 tremolo 3 80 fade t 0.05 3 2.2
notes 0.4 -2 47 'B,,,8'                  speed 0.7 fade t 0 1.6 1.5
wave  0.9 -2 '1.8 brownnoise'            lowpass 180 tremolo 2.5 90 fade t 0.3 1.8 1.2
wave  0.05 -6 '1.2 pinknoise'           bandpass 500 1q tremolo 5 80 fade t 0.1 1.2 0.9
finish 3.2 bass -10 100 equalizer 800 1q 3 gain 3 overdrive 6 0 reverb 60 70 100
