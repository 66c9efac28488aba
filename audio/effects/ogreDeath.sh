# The ogre's groan, on his arrival and his fall: the lowest throat of all.
sound gameFx/Ogre_Death_Low_D_INTE0510
throat 0 0 "${sag}B,,,18" 0.5 0.6 1.9 $vowel_oh
notes 0   -6 116 'C,,4'                  speed 0.7 fade t 0 0.4 0.38
finish 2 gain 4 overdrive 12 0 lowpass 3800 reverb 35 70 70
