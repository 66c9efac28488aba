# The ogre's groan, second file registered under "ogreDeath".
sound gameFx/ogre_dead_vorl
notes 0   -6 116 'C,2'                   fade t 0 0.2 0.19
throat 0 0 "${swell}C,,14" 0.48 0.6 1.5 $vowel_uh
notes 0.8 -6 kit 'C,,4'                  speed 0.6 lowpass 2000
finish 1.7 gain 4 overdrive 12 0 lowpass 3800 reverb 35 70 70
