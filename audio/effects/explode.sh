# A kamikaze blowing up, large.
sound gameFx/kamikaze_explode
boom 1.6 1
finish 1.7 gain 4 overdrive 6 0 reverb 45 70 90
