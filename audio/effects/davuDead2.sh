# The bard's cry, 2 of 3: an "oh" that sobs, breaking three times, and catches before it falls.
sound gameFx/voice_Death02
sob=$(bend 0 900 900 -1800 1800 -1800 1500 -1500 -600 -700 -800 -900 -1000 -1100 -1200 -1300)
notes 0    0 53 "${sob}c16"              speed 0.85 overdrive 10 tremolo 3.2 75 $vowel_oh fade t 0 1.2 0.4
notes 0   -3 57 "${sob}c16"              speed 0.85 overdrive 8 tremolo 3.2 60 $vowel_oh fade t 0 1.2 0.4
wave  0   -9 '0.06 pinknoise'            bandpass 1000 2q
finish 1.3 gain 3 overdrive 6 0 lowpass 4200 reverb 30 50 50
