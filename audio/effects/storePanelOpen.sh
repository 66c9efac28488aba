# A wooden panel swinging open: a thunk, a hinge's creak, a harp's quick rise.
sound StorePanelOpen
notes 0    -1 kit 'A,,2'                 lowpass 3000 fade t 0 0.2 0.19
notes 0    -5 115 'G,2'                  lowpass 3000
wave  0.04 -12 '0.25 sawtooth 180-260'   bandpass 900 3q tremolo 38 80 fade t 0.02 0.25 0.1
notes 0.06 -4 46 'G/B/d/g/b4'
finish 0.7 reverb 25 50 40
