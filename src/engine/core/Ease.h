#pragma once
/// The easing curves of tweens: progress in [0, 1] to eased progress, exact at both ends.

namespace engine {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

double ease(Ease curve, double progress);

}  // namespace engine
