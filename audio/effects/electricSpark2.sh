# The quick spark a hit gives.
sound gameFx/elec_spark_1
wave  0    0 '0.16 whitenoise'           highpass 1800 lowpass 5500 tremolo 61 100 fade t 0 0.16 0.15
wave  0   -5 '0.14 square 142'           overdrive 8 0 lowpass 2500 fade t 0 0.14 0.13
finish 0.18 lowpass 5500
