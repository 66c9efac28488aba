#include <filesystem>

#include "bake/Command.h"
#include "bake/Svg.h"
#include "engine/display/particles/ParticleConfig.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"

namespace bake {

namespace fs = std::filesystem;

// bake particle DEFINITION.pex TEXTURE.svg OUT_FOLDER: one particle effect, its definition read by the game's own
// reader (so a mistake stops here, not in play) and copied, and its texture drawn at its own size.
void bakeParticle(const Arguments& arguments) {
    const fs::path definition = arguments[0];
    const fs::path texture = arguments[1];
    const fs::path out = arguments[2];
    const std::string text = engine::readText(definition);
    engine::ParticleConfig::parse(text, definition.string());
    engine::writeText(out / definition.filename(), text);
    const engine::Bitmap picture = renderSvg(engine::readText(texture), texture.string(), 1.0);
    engine::writeFile(out / texture.filename().replace_extension(".png"), engine::encodePng(picture));
}

}  // namespace bake

namespace bake {

// bake picture PICTURE.svg OUT.png: a picture shown on its own, outside the atlases (the window's icon, the cursor,
// the logos shown before the display's textures are up), drawn at its own size.
void bakePicture(const Arguments& arguments) {
    const fs::path picture = arguments[0];
    const engine::Bitmap drawn = renderSvg(engine::readText(picture), picture.string(), 1.0);
    engine::writeFile(arguments[1], engine::encodePng(drawn));
}

}  // namespace bake
