#pragma once
/// The upgrade shop between matches. For now it is the bare screen of the scene changes: back returns to the
/// title, next starts a match.

#include "hearth/views/SizableGpuView.h"

namespace screens {

class ShopScreen final : public hearth::SizableGpuView {
public:
    ShopScreen() { destroyMe = true; }

    bool goBack() override;
    void goNext() override;
};

}  // namespace screens
