# The bard's lower grunt: an "oh" pushed out from low in the chest, that rises as it is forced and breaks off on a
# second, shorter breath.
sound gameFx/ogre_hurt_vorl
notes 0     0 53 "$(bend -3000 1500 1000 500 0 0 -200 -400 -700 -1000)F,4" speed 0.85 overdrive 12 $vowel_oh fade t 0 0.24 0.1
notes 0    -5 57 "$(bend -3000 1500 1000 500 0 0 -200 -400 -700 -1000)F,4" speed 0.85 overdrive 8 $vowel_oh fade t 0 0.24 0.1
wave  0    -6 '0.06 pinknoise'            bandpass 600 2q
notes 0.22 -6 53 "$(bend 0 -1500 -1500 -2000)C,2" speed 0.9 overdrive 10 $vowel_uh fade t 0 0.1 0.06
finish 0.37 gain 3 overdrive 6 0 lowpass 4000 reverb 10 40 20
