#pragma once
/// The largest picture a decoder accepts, so that a damaged header cannot ask for gigabytes.

namespace engine {

constexpr int MAX_IMAGE_SIDE = 16384;  // in pixels, the largest texture of any GPU the game runs on

}  // namespace engine
