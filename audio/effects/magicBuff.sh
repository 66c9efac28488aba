# Healing: a harp rising in the pentatonic scale, bells landing on top, a choir and a glitter behind.
sound gameFx/0012_magic_buff_cure
notes 0     -2 46 'G/B/d/e/g/a/b8'
notes 0.15   0 8  "d'e'g'[b'd''g'']12"
notes 0.1  -11 52 '[GBd]10'              highpass 300 fade t 0.15 1 0.6
wave  0.1  -24 '1.1 whitenoise'          bandpass 7000 3q tremolo 17 90 fade t 0.2 1.1 0.85
finish 1.5 echo 1 0.7 130 0.3 reverb 70 30 90
