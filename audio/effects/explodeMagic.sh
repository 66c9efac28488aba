# The earth answers: a boom, stones, and a low chord humming under them.
sound gameFx/spell_earth
boom 1.1 1
notes 0.02 -8 52 '[E,B,E]12'             fade t 0.05 1 0.7
finish 1.2 gain 3 overdrive 5 0 reverb 40 60 70 lowpass 6000
