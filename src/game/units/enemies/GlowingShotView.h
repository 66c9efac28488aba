#pragma once
/// An enemy's shot that glows: a picture with a glow over it whose light swells and fades as it flies. The
/// goblin's rock and the imp's fireball are drawn this way.

#include <memory>

#include "engine/display/Image.h"
#include "game/core/View.h"

namespace game {

class BaseUnit;

class GlowingShotView : public View {
public:
    using View::View;

    /// The sprite, centred on the shot, with `texture` under `glowTexture`; the glow starts dark.
    void build(const char* texture, const char* glowTexture);
    void render() override;

protected:
    /// The unit that threw the shot, when it is one.
    const BaseUnit* thrower() const;

    std::shared_ptr<engine::Image> image;
    std::shared_ptr<engine::Image> glow;

private:
    bool _brightening = true;
};

}  // namespace game
