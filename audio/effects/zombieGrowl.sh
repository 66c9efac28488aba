# Zombie growl.
sound gameFx/zombiegrowl
zombie "${swell}G,,14" 0.52 0.63 1.3
