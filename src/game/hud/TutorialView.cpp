#include "game/hud/TutorialView.h"
