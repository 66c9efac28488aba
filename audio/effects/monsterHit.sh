# Blow on a monster, 1 of 5: a wet slap, a low thump, a grunt.
sound gameFx/monster_impact01
mhit 900 170 'E,2'
