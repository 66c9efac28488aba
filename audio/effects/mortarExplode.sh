# Explosion, middle (the fire golem's fan, the hero's blast).
sound gameFx/MortarExplode
boom 1.1 0
finish 1.2 gain 3 overdrive 6 0 reverb 35 60 70 lowpass 6000
