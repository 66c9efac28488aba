#include "screens/story/StoryView.h"
