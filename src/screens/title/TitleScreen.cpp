#include "screens/title/TitleScreen.h"

#include "screens/SceneLoader.h"

namespace screens {

void TitleScreen::goNext() {
    SceneLoader::loadStoreScreen();
}

}  // namespace screens
