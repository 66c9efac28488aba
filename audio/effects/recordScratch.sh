# A needle dragged back and forth, then the turntable slowing under it.
sound RecordScratch
wave 0     -2 '0.12 sawtooth 260-900'    overdrive 10 0 bandpass 1500 1q fade t 0 0.12 0.02
wave 0.11  -1 '0.16 sawtooth 900-180'    overdrive 10 0 bandpass 1200 1q fade t 0.01 0.16 0.03
wave 0     -6 '0.3 whitenoise'           bandpass 2400 2q tremolo 25 90
wave 0.26  -4 '0.5 sawtooth 220-40'      lowpass 1800 fade t 0.01 0.5 0.45
finish 0.8 lowpass 6000
