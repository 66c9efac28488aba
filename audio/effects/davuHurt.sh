# The bard grunts when hit.
sound gameFx/davu_hit_vorl
grunt 'B,4' 0.9 0.3
