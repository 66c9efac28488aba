# A short gun: the shot's bark, a punch of low air, the barrel's little ring.
sound gameFx/RifleSnub
notes 0    0 127 'C,4'                   lowpass 4000 fade t 0 0.25 0.23
wave  0   -2 '0.03 whitenoise'           lowpass 4000 overdrive 14 0 fade t 0 0.03 0.028
wave  0   -3 '0.12 sine 140/45'          overdrive 10 0 fade t 0 0.12 0.11
clang 0.01 -16 2400 3500 5200 0.15
finish 0.3 lowpass 5000 reverb 15 40 20
