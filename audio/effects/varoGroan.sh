# The charger's groan after the charge.
sound gameFx/monster_death04_01
wave  0   -6 '0.12 pinknoise'            bandpass 600 2q fade t 0 0.12 0.1
throat 0 0 "${sag}D,18" 0.5 0.62 1.8 $vowel_oh
notes 0.1 -8 116 'E,2'                   fade t 0 0.2 0.19
finish 1.9 gain 4 overdrive 12 0 lowpass 4000 reverb 30 60 60
