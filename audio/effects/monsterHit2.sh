# Blow on a monster, 2 of 5.
sound gameFx/monster_impact02
mhit 1100 200 'G,2'
