# The bard's cry as he falls, 1 of 3: a sung "ah" that sags.
sound gameFx/voice_Death01
cry 'e16' 0.9 1.1
