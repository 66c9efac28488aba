# The bard's cry, 2 of 3.
sound gameFx/voice_Death02
cry 'c16' 0.85 1.2
