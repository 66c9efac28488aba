# Coins poured on a counter: clinks out of tune with each other, and bells in the key scattered over a second.
sound StoreUpgradeCoins
notes 0    -2 8  "b/d'/g'/e'/ b/g'/d'/b'/ z/e'/ g'/z d'/ b/"  fade t 0 1.1 0.4
notes 0.03 -6 9  "g'2 z b'2 z e''2 z/ g''2"                    lowpass 6000
wave  0    -5 '0.06 sine 2210 sine 3370 sine 4610'               fade l 0 0.06 0.06
wave  0.18 -8 '0.06 sine 2450 sine 3730 sine 5100'               fade l 0 0.06 0.06
wave  0.41 -9 '0.06 sine 2050 sine 3170 sine 4330'               fade l 0 0.06 0.06
finish 1.3 lowpass 7000 reverb 25 60 30
