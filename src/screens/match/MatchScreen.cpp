#include "screens/match/MatchScreen.h"

#include "screens/SceneLoader.h"

namespace screens {

bool MatchScreen::goBack() {
    SceneLoader::loadStoreScreen();
    return true;
}

}  // namespace screens
