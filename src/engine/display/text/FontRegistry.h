#pragma once
/// The bitmap fonts that text fields can name: each font registered once, with the textures of its pages, under
/// a name such as "lilita". Fields look their font up by name whenever they lay out, so a font registered again
/// (after its pages were reloaded) shows at their next change.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Texture.h"
#include "engine/display/text/BitmapFont.h"

namespace engine {

struct RegisteredFont {
    std::shared_ptr<const BitmapFont> font;
    /// By page index.
    std::vector<std::shared_ptr<Texture>> pages;
};

class FontRegistry {
public:
    /// Replaces a font of the same name. Throws engine::Error when the pages do not match the font's.
    static void add(const std::string& name, std::shared_ptr<const BitmapFont> font,
                    std::vector<std::shared_ptr<Texture>> pages);
    static void remove(const std::string& name);
    /// Null when no font has that name.
    static const RegisteredFont* find(const std::string& name);
    /// Throws engine::Error naming the font when there is none of that name.
    static const RegisteredFont& get(const std::string& name);
    static void clear();
};

}  // namespace engine
