# The floater's attack: whoosh and bent voice.
sound gameFx/geniepro_attack
whoosh 0 -2 600 0.35
notes 0    0 54 "$(bend 0 800 800 800 800 0 -800 -1600 -1600 -1600)e6" speed 0.8 overdrive 8 $vowel_ah fade t 0 0.5 0.25
finish 0.6 lowpass 5500 reverb 30 50 50
