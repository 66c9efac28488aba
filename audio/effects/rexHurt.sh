# The beast hurt.
sound gameFx/water-giant_hurt_01
throat 0 0 "$(bend 0 1500 1500 0 -1000 -1000 -1200 -1200 -1400 -1400 -1500)G,9" 0.6 0.75 0.9 $vowel_oh
notes 0   -6 116 'G,2'                   fade t 0 0.2 0.19
finish 1 gain 4 overdrive 12 0 lowpass 4200 reverb 25 60 50
