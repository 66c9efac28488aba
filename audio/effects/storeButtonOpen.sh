# A button that pops open, with a plucked rise.
sound StoreButtonOpen
wave  0   -2 '0.06 sine 300-900'         fade t 0 0.06 0.05
notes 0   -4 115 'b'                     fade t 0 0.08 0.07
notes 0.03 -2 45 'd/g/b2'
finish 0.3 reverb 15 50 20 lowpass 7000
