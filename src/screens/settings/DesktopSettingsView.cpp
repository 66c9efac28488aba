#include "screens/settings/DesktopSettingsView.h"
