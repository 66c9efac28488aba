#include "screens/settings/KeyBindingsView.h"
