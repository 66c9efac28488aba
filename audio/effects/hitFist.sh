# A slap, a falling thump, and two knocks in the middle that small speakers can play.
sound gameFx/impact_Fist01
wave  0  0 '0.04 whitenoise'             bandpass 1300 1q overdrive 10 0 lowpass 3500 fade t 0 0.04 0.039
wave  0 -6 '0.14 sine 210/55'            overdrive 12 0 fade t 0 0.14 0.135
notes 0  0 kit 'D,,2'                    speed 0.7 highpass 250 lowpass 3000 fade t 0 0.14 0.13
notes 0 -3 116 'G2'                      highpass 280 fade t 0 0.22 0.21
finish 0.24 gain 4 overdrive 8 0 lowpass 5500
