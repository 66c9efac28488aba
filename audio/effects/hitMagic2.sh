# The other spell: a lower bell, a falling zap, a hum.
sound gameFx/spell_impact2
wave  0   -2 '0.16 sine 900-300'         fade t 0 0.16 0.15
notes 0    0 11 "g/d'2"                  lowpass 5000
wave  0   -8 '0.3 sine 220'              tremolo 12 60 fade t 0 0.3 0.28
thump 0   -6 200 70 0.1
finish 0.38 lowpass 6000 reverb 25 40 40
