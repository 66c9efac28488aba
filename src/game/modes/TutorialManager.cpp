#include "game/modes/TutorialManager.h"
