# Three knocks on a wooden door: a drum's body, a block's knock, the door's boom.
sound KnockKnock
notes 0    0 116 'G,,4G,,4G,,'           highpass 150 lowpass 2500
notes 0   -4 115 'C,4C,4C,'              lowpass 3000
wave  0   -8 '0.6 brownnoise'            lowpass 400 tremolo 5 100 fade t 0 0.6 0.5
finish 0.75 bass -6 120 equalizer 700 1q 4 reverb 20 50 25
