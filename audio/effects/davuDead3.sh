# The bard's cry, 3 of 3.
sound gameFx/voice_Death03
cry 'g14' 0.9 1.0
