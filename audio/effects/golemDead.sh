# Fire golem falling: a sagging roar, crumbling stones.
sound gameFx/firegolem_death_vorl
throat 0 0 "${sag}A,,20" 0.45 0.58 2.1 $vowel_oh
notes 0.4 -6 116 'C,,8'                  speed 0.7 fade t 0 0.8 0.7
notes 0.6 -12 115 'G,C,2!f!A,E,3!mf!C2F,3!mp!G,4D,' lowpass 2000
finish 2.2 gain 4 overdrive 12 0 lowpass 4000 reverb 40 70 80
