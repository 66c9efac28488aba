# The charger's rising snort-growl.
sound gameFx/varo_charge_1
wave  0   -5 '0.18 pinknoise'            bandpass 700 2q fade t 0 0.18 0.15
throat 0.02 0 "$(bend -8000 1200 1200 1200 1200 1200 1200 1200 800 600 400)D,12" 0.55 0.7 1.1 $vowel_ah
finish 1.2 gain 4 overdrive 12 0 lowpass 4500 reverb 20 60 40
