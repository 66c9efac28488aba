# A punch thrown, 2 of 3.
sound gameFx/weapon_Fist02
punch 450 0.12 2200
