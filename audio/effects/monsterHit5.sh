# Blow on a monster, 5 of 5.
sound gameFx/monster_impact05
mhit 1000 130 'D,2'
