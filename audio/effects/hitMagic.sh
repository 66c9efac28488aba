# A spell lands: a thump, a sparkle of bells, a bright shimmer.
sound gameFx/spell_impact1
thump 0   -2 240 80 0.12
notes 0   -1 9  "e'/b'2"                 lowpass 6000
wave  0  -10 '0.35 whitenoise'           bandpass 6000 3q tremolo 21 90 fade t 0 0.35 0.3
finish 0.4 lowpass 6500 reverb 30 40 50
