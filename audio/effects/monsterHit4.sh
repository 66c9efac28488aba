# Blow on a monster, 4 of 5.
sound gameFx/monster_impact04
mhit 1300 220 'A,2'
