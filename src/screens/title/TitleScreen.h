#pragma once
/// The title screen: where the game opens and where the player picks a save slot. For now it is the bare screen
/// that the scene changes land on; next goes on to the shop.

#include "hearth/views/SizableGpuView.h"
#include "screens/SceneButtons.h"

namespace screens {

class TitleScreen final : public hearth::SizableGpuView {
public:
    TitleScreen() { destroyMe = true; }
    void init() override;
    void updateLayout() override;
    void transitionIn() override { restoreFocus(true); }

    /// Back on the title is the platform's: the game does not handle it.
    bool goBack() override { return false; }
    void goNext() override;

    const SceneButtons& buttons() const { return _buttons; }

private:
    SceneButtons _buttons;
};

}  // namespace screens
