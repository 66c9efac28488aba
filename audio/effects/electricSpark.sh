# A spark: crackles and a buzz.
sound gameFx/elec_spark
wave  0    0 '0.3 whitenoise'            highpass 1500 lowpass 6000 tremolo 53 100 fade t 0 0.3 0.28
wave  0   -4 '0.25 square 118'           overdrive 10 0 lowpass 2500 tremolo 9 70 fade t 0 0.25 0.23
wave  0   -8 '0.02 whitenoise'
finish 0.32 lowpass 6000
