#include "screens/story/StorySlides.h"
