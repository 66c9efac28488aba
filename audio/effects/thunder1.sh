# Lightning near by: a crack that tears, a timpani, a long rumble that rolls.
sound Thunder1
wave  0    0 '0.25 whitenoise'           highpass 900 overdrive 12 0 fade t 0 0.25 0.24
notes 0   -2 127 'C,,16'                 speed 0.5 lowpass 2000 fade t 0 1.5 1.4
notes 0.02 -3 47 'E,,8'                  speed 0.8 fade t 0 1.2 1.1
wave  0.05 0 '2.6 brownnoise'            lowpass 250 tremolo 4 70 fade t 0.2 2.6 2
finish 2.8 gain 3 overdrive 5 0 reverb 50 70 100
