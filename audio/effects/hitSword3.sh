# The blow every new follower strikes: duller and quicker than the other blade.
sound gameFx/impact_sword03
wave  0   -3 '0.025 whitenoise'          highpass 1200 lowpass 4500 fade t 0 0.025 0.024
clang 0   -5 980 2210 3330 0.18
thump 0   -3 200 70 0.1
finish 0.2 lowpass 5000
