# The bard's lower grunt.
sound gameFx/ogre_hurt_vorl
grunt 'F,4' 0.85 0.32
