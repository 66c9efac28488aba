#pragma once
/// Vector pictures drawn into pixels for the atlases: a whole picture, or one piece of a clip's pieces file drawn
/// alone on the whole canvas, so that it keeps its place and its pivot stays true when the packer trims it.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Bitmap.h"

namespace bake {

/// Straight-alpha RGBA at `scale` times the picture's own size. The colour of every clear texel next to a drawn one
/// is taken from its drawn neighbours, so that filtering at the edge finds no black to bleed in. A picture that is
/// not well-formed stops with its file and line; one the renderer refuses, with its file.
engine::Bitmap renderSvg(std::string_view text, const std::string& name, double scale);

/// The picture of each piece and swap of a pieces file, as a whole SVG, by its id.
struct PieceSvg {
    std::string id;
    std::string text;
};

/// A clip's pieces: every top-level group with an id, and every group in the definitions that swaps for a piece.
std::vector<PieceSvg> splitPieces(std::string_view text, const std::string& name);
/// A variant's pieces file put into its base's: its pieces and definitions replace those of the same id, and new
/// pieces join at the front, so that they use the base's styles and definitions.
std::string mergeVariant(std::string_view base, const std::string& baseName, std::string_view variant,
                         const std::string& variantName);
/// Replaces whole six-digit colours (any case, with "#") all at once, so no colour passes through two changes.
std::string recolor(std::string_view text, const std::map<std::string, std::string>& colours);

}  // namespace bake
