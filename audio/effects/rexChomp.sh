# The beast's chomp.
sound gameFx/rex_chomp
notes 0    0 115 'C,,'                   speed 0.6 lowpass 2500
thump 0   -2 130 40 0.3
wave  0.03 -2 '0.12 whitenoise'          bandpass 1100 1q overdrive 14 0 fade t 0 0.12 0.1
wave  0.12 -5 '0.1 whitenoise'           bandpass 1800 1q overdrive 14 0 fade t 0 0.1 0.09
finish 0.42 bass -6 120 equalizer 800 1q 4 gain 3 overdrive 6 0 reverb 20 50 30
