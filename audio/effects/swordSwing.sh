# A sword swung: air, and a faint ring of the blade.
sound gameFx/weapon_Swordswing01
whoosh 0 0 900 0.22
clang 0.03 -18 1900 3100 4300 0.2
finish 0.28 lowpass 6500
