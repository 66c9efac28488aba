# Monster chatter, 1 of 2.
sound gameFx/monster4_noise02_01
zombie "$(bend 0 2000 -2000 2000 -2000 1500 -1500 0)C,9" 0.6 0.75 0.8
