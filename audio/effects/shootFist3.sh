# A punch thrown, default for new followers.
sound gameFx/weapon_Fist03
punch 300 0.16 1500
