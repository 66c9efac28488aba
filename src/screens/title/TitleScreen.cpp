#include "screens/title/TitleScreen.h"

#include "screens/SceneLoader.h"

namespace screens {

void TitleScreen::init() {
    _buttons.build(*this, false);
}

void TitleScreen::updateLayout() {
    _buttons.layOut(*this);
}

void TitleScreen::goNext() {
    SceneLoader::loadStoreScreen();
}

}  // namespace screens
