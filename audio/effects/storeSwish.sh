# A card sweeping past.
sound StoreSwish
wave 0 -10 '0.015 whitenoise' bandpass 2500 1q
whoosh 0 0 700 0.32
wave 0.05 -14 '0.25 whitenoise' highpass 5000 fade q 0.1 0.25 0.15
finish 0.4 lowpass 7500
