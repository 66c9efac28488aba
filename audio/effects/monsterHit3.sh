# Blow on a monster, 3 of 5.
sound gameFx/monster_impact03
mhit 750 150 'C,2'
