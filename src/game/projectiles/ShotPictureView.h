#pragma once
/// A shot that shows as one picture, centred on it and turned along its flight: an arrow, a bolt, a thrown hammer.
/// Each kind names its picture and its size.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class ShotPictureView : public View {
public:
    using View::View;

protected:
    /// The sprite, centred on the shot, with `texture` as its picture; the view at `scale` times the world's.
    void show(const char* texture, double scale = 1);

    std::shared_ptr<engine::Image> image;
};

}  // namespace game
