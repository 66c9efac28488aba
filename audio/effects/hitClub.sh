# A club on a body: wood and a deep drum.
sound gameFx/impact_club
notes 0    0 115 'C,,'                   speed 0.8 lowpass 2500 fade t 0 0.12 0.11
thump 0 -1 150 45 0.22
notes 0   -4 116 'C,2'                   lowpass 2000 fade t 0 0.25 0.24
finish 0.28 bass -8 120 equalizer 600 1q 4 gain 3 overdrive 8 0 lowpass 5000
