#include "screens/story/BaseStorySlide.h"
