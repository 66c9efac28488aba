#pragma once
/// The upgrade shop between matches. For now it is the bare screen of the scene changes: back returns to the
/// title, next starts a match.

#include "hearth/views/SizableGpuView.h"
#include "screens/SceneButtons.h"

namespace screens {

class ShopScreen final : public hearth::SizableGpuView {
public:
    ShopScreen() { destroyMe = true; }
    void init() override;
    void updateLayout() override;
    void transitionIn() override { restoreFocus(true); }

    bool goBack() override;
    void goNext() override;

    const SceneButtons& buttons() const { return _buttons; }

private:
    SceneButtons _buttons;
};

}  // namespace screens
