#pragma once
/// PNG pictures: decoded for textures, encoded for screenshots and by the baker.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/io/Bitmap.h"

namespace engine {

/// Any PNG, as 8-bit RGBA with straight alpha. Errors name `name`.
Bitmap decodePng(std::span<const std::uint8_t> data, const std::string& name);
/// 8-bit RGBA; a premultiplied bitmap is written with its alpha divided out.
std::vector<std::uint8_t> encodePng(const Bitmap& bitmap);

}  // namespace engine
