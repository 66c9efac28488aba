#pragma once
/// The credits page itself, drawn on the vector layer above the display: a board with the game's credits. The
/// phone and tablet page also has four link buttons to the maker's site and to the games that lent the party its
/// three guests; the desktop page has none. Its origin is its top-left corner, and its owner only scales it.

#include <memory>
#include <vector>

#include "engine/display/Sprite.h"
#include "hearth/ui/GpuButton.h"

namespace screens {

class CreditsClip final : public engine::Sprite {
public:
    /// The page's own width and least heights, before its owner scales it.
    static constexpr double WIDTH = 1000;
    static constexpr double HEIGHT = 600;
    static constexpr double MOBILE_HEIGHT = 800;

    explicit CreditsClip(bool withLinks) : _withLinks(withLinks) {}
    void init() override;
    void destroy() override;

    /// The page's own height: its least height, or more when its words and links need it.
    double pageHeight() const { return _pageHeight; }
    /// The four link buttons; empty on the desktop page.
    const std::vector<std::shared_ptr<hearth::GpuButton>>& links() const { return _links; }

private:
    void addLink(const char* name, const std::string& caption, const std::string* url, double x, double y);

    bool _withLinks;
    double _pageHeight = HEIGHT;
    std::vector<std::shared_ptr<hearth::GpuButton>> _links;
};

}  // namespace screens
