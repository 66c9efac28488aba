# The engineer's ratchet: five clicks that climb a tooth each; it loops while he builds.
sound gameFx/ratchet
notes 0   -2 115 "e'z b z c' z d' z e'"  highpass 700 lowpass 6000
wave  0   -9 '0.02 whitenoise' bandpass 3500 1q
notes 0   -6 kit "d'2d'2d'2d'2d'2"       highpass 1500 lowpass 6000
finish 0.5 lowpass 6500
