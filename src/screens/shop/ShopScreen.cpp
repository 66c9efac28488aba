#include "screens/shop/ShopScreen.h"

#include "screens/SceneLoader.h"

namespace screens {

void ShopScreen::init() {
    _buttons.build(*this, true);
}

void ShopScreen::updateLayout() {
    _buttons.layOut(*this);
}

bool ShopScreen::goBack() {
    SceneLoader::loadTitleScreen();
    return true;
}

void ShopScreen::goNext() {
    SceneLoader::loadGame();
}

}  // namespace screens
