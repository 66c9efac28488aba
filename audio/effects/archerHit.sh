# The arrow bites wood: a knock, a dull thud, the shaft quivering.
sound gameFx/impact_Bow
notes 0    -1 115 'E,'                   lowpass 3000 fade t 0 0.08 0.075
thump 0 -3 190 70 0.12
wave  0.02 -9 '0.18 sine 160'            tremolo 28 90 fade t 0 0.18 0.16
finish 0.22 bass -5 120 equalizer 900 1q 4 lowpass 5000
