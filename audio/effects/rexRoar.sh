# The great beast: a slow swelling throat on a low E, a drum at its start.
sound gameFx/rex_roar
notes 0   -3 116 'E,4'                   fade t 0 0.25 0.24
throat 0 0 "${swell}E,,17" 0.5 0.6 1.9 $vowel_ah
wave  0.02 -8 '1.9 pinknoise'            $vowel_ah highpass 300 tremolo 23 70 fade t 0.15 1.9 1.1
finish 2 bass -4 120 gain 4 overdrive 14 0 lowpass 4000 reverb 35 70 70
