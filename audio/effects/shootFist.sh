# A punch thrown, 1 of 3: a straight jab, a short rush of air and the sleeve's snap.
sound gameFx/weapon_Fist01
punch 350 0.14 1800
