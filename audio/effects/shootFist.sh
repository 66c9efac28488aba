# A punch thrown, 1 of 3.
sound gameFx/weapon_Fist01
punch 350 0.14 1800
