# Fire golem's roar.
sound gameFx/firegolem_vorl
notes 0   -3 116 'E,4'                   fade t 0 0.25 0.24
throat 0 0 "${swell}A,,13" 0.48 0.62 1.3 $vowel_ah
wave  0.05 -9 '1.3 whitenoise'           highpass 2500 tremolo 47 90 fade t 0.2 1.3 0.8
finish 1.4 gain 4 overdrive 14 0 lowpass 4200 reverb 25 70 60
