# Monster chatter, 2 of 2 (the floater's minions).
sound gameFx/monster4_noise03_01
zombie "$(bend -4000 2500 1500 -1000 -2000 1500 -1500 -1000)E,9" 0.65 0.8 0.75
