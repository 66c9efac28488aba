# The bard's cry as he falls, 1 of 3.
sound gameFx/voice_Death01
cry 'e16' 0.9 1.1
