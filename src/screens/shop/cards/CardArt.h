#pragma once
/// Where the shop's cards and panels take their pictures. A picture that the loaded atlases lack is logged once
/// and drawn as a clear one of a plausible size, so that the shop still opens and works without it.

#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Texture.h"
#include "hearth/ui/FillTexture.h"

namespace screens::cardArt {

/// The picture of that name, or a clear stand-in.
std::shared_ptr<engine::Texture> texture(const std::string& name);
std::shared_ptr<engine::Image> image(const std::string& name);
/// The shop's framed panel of nine slices.
std::shared_ptr<engine::NineSliceImage> panel();
/// Whether the loaded atlases hold that picture.
bool has(const std::string& name);
/// The shop's second atlas by prefix, as the card frames read it, with clear stand-ins for missing edges.
hearth::TexturesByPrefix frames();

}  // namespace screens::cardArt
