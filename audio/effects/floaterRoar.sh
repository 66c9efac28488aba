# The floater: an airy choir bending around a tone, a breath of wind with it.
sound gameFx/geniepro_vorl
notes 0    0 54 "${swell}A,16"           speed 0.7 overdrive 10 tremolo 7 60 $vowel_ah fade t 0.02 1.6 0.5
notes 0   -2 91 "${swell}E,16"           speed 0.7 fade t 0.02 1.6 0.5
throat 0 -4 "${swell}A,,12" 0.6 0.72 1.2 $vowel_oh
wave  0   -9 '1.6 pinknoise'             bandpass 1200 2q tremolo 3 80 fade t 0.2 1.6 1
finish 1.7 bass -10 150 equalizer 900 1q 3 gain 3 overdrive 8 0 lowpass 5000 reverb 60 60 80
