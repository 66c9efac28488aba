# A lock opens: the key's click, the bolt's clack, a small bell.
sound gameFx/lock_unlock1
notes 0    0 115 "b"                     highpass 600 fade t 0 0.05 0.045
clang 0   -8 2300 3500 5300 0.05
notes 0.14 -1 115 "e"                    highpass 300 fade t 0 0.07 0.065
clang 0.14 -6 1700 2700 4100 0.12
notes 0.2 -4 9 "g'4"                     lowpass 6000
finish 0.7 reverb 20 40 30
