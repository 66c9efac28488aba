# A war horn: brass and horn swell on a low E and rise to B, a tuba under them, in a wide hall.
sound WarHorn
notes 0    0 60 "$(bend -6000 1000 1500 1500 1000 1000 0 0 0 0 0 0 0 0 0 0 0 0 0 0)E,10 $(bend 0)B,26" overdrive 4 0 $vowel_oh
notes 0   -2 61 'E,10 B,26'              highpass 100
notes 0   -4 58 'E,,36'                  fade t 0.1 1.8 0.6
wave  0  -16 '0.3 pinknoise'             bandpass 900 2q fade t 0.05 0.3 0.25
finish 2.6 reverb 60 60 100 lowpass 6000
