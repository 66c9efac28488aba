#include "screens/shop/ShopScreen.h"

#include "screens/SceneLoader.h"

namespace screens {

bool ShopScreen::goBack() {
    SceneLoader::loadTitleScreen();
    return true;
}

void ShopScreen::goNext() {
    SceneLoader::loadGame();
}

}  // namespace screens
