# Steel on steel, short: a scrape, a ring that does not agree with itself, a thud under it.
sound gameFx/impact_sword02
wave  0   -2 '0.03 whitenoise'           highpass 1500 lowpass 5000 fade t 0 0.03 0.029
clang 0   -3 1210 2630 3870 0.28
notes 0   -6 kit "d'"                    highpass 800 lowpass 6000 fade t 0 0.28 0.26
thump 0   -8 180 80 0.08
finish 0.3 lowpass 6000 reverb 15 50 20
