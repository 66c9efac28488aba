# A round shield rung like a gong: a low bong with a boss's thump.
sound gameFx/impact_shield
clang 0   -1 520 1130 1790 0.45
notes 0   -4 kit "e'"                    lowpass 4000 fade t 0 0.4 0.38
thump 0   -3 160 60 0.12
finish 0.45 lowpass 5000 reverb 20 50 30
