/*
 * Keeps one process-wide table from a name to a font and its page textures. Entries come in only
 * through add, which checks that every page has a texture, so a page number of the font can index
 * the entry's textures directly.
 */
#include "engine/display/text/FontRegistry.h"

#include <unordered_map>

#include "engine/core/Error.h"

namespace engine {
namespace {

// Built on the first call, so fonts can be registered from static initialisers in whatever order
// those run.
std::unordered_map<std::string, RegisteredFont>& fonts() {
    static std::unordered_map<std::string, RegisteredFont> registered;
    return registered;
}

}  // namespace

void FontRegistry::add(const std::string& name, std::shared_ptr<const BitmapFont> font,
                       std::vector<std::shared_ptr<Texture>> pages) {
    if (!font) {
        throw Error("the font \"" + name + "\" is missing");
    }
    if (pages.size() != font->pages().size()) {
        throw Error("the font \"" + name + "\" has " + std::to_string(font->pages().size()) + " pages, but " +
                    std::to_string(pages.size()) + " textures were given");
    }
    for (const auto& page : pages) {
        if (!page) {
            throw Error("a page of the font \"" + name + "\" has no texture");
        }
    }
    // Replacing an entry reuses its place in the map, so a pointer from find stays valid and shows
    // the new font; remove and clear end it.
    fonts()[name] = RegisteredFont{std::move(font), std::move(pages)};
}

void FontRegistry::remove(const std::string& name) {
    fonts().erase(name);
}

const RegisteredFont* FontRegistry::find(const std::string& name) {
    const auto found = fonts().find(name);
    return found == fonts().end() ? nullptr : &found->second;
}

const RegisteredFont& FontRegistry::get(const std::string& name) {
    if (const RegisteredFont* font = find(name)) {
        return *font;
    }
    throw Error("no bitmap font is registered as \"" + name + "\"");
}

void FontRegistry::clear() {
    fonts().clear();
}

}  // namespace engine
