# Soft and short: a little block, a tick on top.
sound ButtonClick
notes 0    0 115 "e'"                    highpass 500 fade t 0 0.06 0.05
wave  0  -10 '0.01 whitenoise'           bandpass 3000 1q
finish 0.08 lowpass 7000
