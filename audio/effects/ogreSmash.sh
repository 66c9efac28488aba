# The ogre's club on the ground: the smash and a split of wood on top.
sound gameFx/ogre_smash
notes 0   -2 115 'C,,'                   speed 0.7 lowpass 3000
wave  0   -3 '0.06 whitenoise'           bandpass 1200 1q overdrive 10 0 fade t 0 0.06 0.055
thump 0    0 110 32 0.5
notes 0   -3 116 'C,,8'                  speed 0.6 fade t 0 0.8 0.7
wave  0.02 -5 '0.8 brownnoise'           lowpass 400 tremolo 9 60 fade t 0.05 0.8 0.6
finish 0.9 bass -8 120 equalizer 600 1q 5 gain 4 overdrive 9 0 reverb 30 60 50
