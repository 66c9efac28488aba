#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/format.h>

#include <cairo.h>
#include <pugixml.hpp>

#include "bake/Command.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/ImageFile.h"
#include "engine/io/Xml.h"
#include "spriter/AnimationSet.h"
#include "spriter/ClipPlayback.h"

namespace bake {

namespace {

namespace fs = std::filesystem;

constexpr int CHECKER = 16;        // pixels of the transparency checkerboard
constexpr double LABEL_SIZE = 11;  // pixels
constexpr double OUTLINE = 1;      // pixels
constexpr int FRAMES = 8;          // film frames of each animation, unless asked for more
constexpr int MAX_FRAMES = 64;
constexpr double MAX_STRIP_SCALE = 4;   // of the high definition
constexpr double SINK_TOLERANCE = 4;    // high-definition pixels of art under the ground line that pass unremarked
constexpr double FLOAT_TOLERANCE = 12;  // and over it, at the end of an animation that plays once
constexpr int STEP = 10;                // ms of playback between updates
constexpr double CELL_MARGIN = 0.45;    // of the box, around it in each frame
constexpr double CAPTION = 18;          // pixels above each strip
constexpr const char* CAST = "cast";    // the preview of every clip at once
// Clips that are no one of the cast: the maker's mark and the story's moving bits.
constexpr const char* SPLASH_CLIP = "splash";
constexpr const char* STORY_CLIP = "comic";
// A clip at its view's size on a 1280 x 720 stage: the standard definition, times the world's scale there.
constexpr double CAST_SCALE = 0.5 * 0.6545;
constexpr double CAST_GAP = 12;          // pixels between clips
constexpr double CAST_WIDTH = 2400;      // pixels; the sheet wraps its rows here
constexpr double CAST_LABEL_WIDTH = 86;  // pixels: room for the longest name
constexpr double CAST_ROOM = 4;          // the drawing room around a clip, in the box's longer side

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct Region {
    double x, y, width, height, frameX, frameY;
};

/// The application folder beside the baker, where the build puts it.
fs::path defaultApplicationFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "app";
}

/// The atlas's description and image, in the high definition; a compressed atlas's plain twin.
std::pair<fs::path, fs::path> atlasFiles(const fs::path& app, const std::string& name) {
    const fs::path textures = app / "assets/texturePacker";
    const fs::path description = textures / "exports-jpgxr-hd" / (name + "-hd.xml");
    fs::path image = textures / "exports-jpgxr-hd" / (name + "-hd.png");
    if (!engine::fileExists(image)) {
        image = textures / "exports-atf" / (name + "-hd.png");
    }
    if (!engine::fileExists(description)) {
        throw engine::FileError(description.string(), "no such atlas (bake the content first)");
    }
    return {description, image};
}

Surface surfaceOf(const engine::Bitmap& atlas) {
    Surface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, atlas.width, atlas.height), cairo_surface_destroy);
    unsigned char* data = cairo_image_surface_get_data(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    for (int y = 0; y < atlas.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < atlas.width; ++x) {
            const std::uint8_t* texel = atlas.at(x, y);
            const std::uint32_t alpha = texel[3];
            const auto channel = [&](int c) {
                return atlas.premultiplied ? std::uint32_t{texel[c]} : (texel[c] * alpha + 127) / 255;
            };
            row[x] = alpha << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
        }
    }
    cairo_surface_mark_dirty(picture.get());
    return picture;
}

void checkerboard(cairo_t* c, int width, int height) {
    for (int y = 0; y < height; y += CHECKER) {
        for (int x = 0; x < width; x += CHECKER) {
            const double grey = ((x + y) / CHECKER) % 2 ? 0.62 : 0.75;
            cairo_set_source_rgb(c, grey, grey, grey);
            cairo_rectangle(c, x, y, CHECKER, CHECKER);
            cairo_fill(c);
        }
    }
}

void label(cairo_t* c, double x, double y, const std::string& text) {
    cairo_move_to(c, x, y);
    cairo_text_path(c, text.c_str());
    cairo_set_source_rgb(c, 1, 1, 1);
    cairo_set_line_width(c, 3);
    cairo_stroke_preserve(c);
    cairo_set_source_rgb(c, 0.1, 0.05, 0.15);
    cairo_fill(c);
    cairo_set_line_width(c, OUTLINE);
}

void save(cairo_surface_t* sheet, const std::string& file) {
    cairo_surface_flush(sheet);
    engine::makeFolders(fs::path(file).parent_path().empty() ? "." : fs::path(file).parent_path());
    if (cairo_surface_write_to_png(sheet, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw engine::FileError(file, "cannot write the preview");
    }
}

void atlasSheet(const fs::path& app, const std::string& name, const std::string& out) {
    const auto [descriptionFile, imageFile] = atlasFiles(app, name);
    const pugi::xml_document description = engine::readXmlFile(descriptionFile);
    const engine::Bitmap atlas = engine::readImageFile(imageFile);
    Surface picture = surfaceOf(atlas);

    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, atlas.width, atlas.height), cairo_surface_destroy);
    Cairo cairo(cairo_create(sheet.get()), cairo_destroy);
    cairo_t* c = cairo.get();
    checkerboard(c, atlas.width, atlas.height);
    cairo_set_source_surface(c, picture.get(), 0, 0);
    cairo_paint(c);
    cairo_select_font_face(c, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(c, LABEL_SIZE);
    cairo_set_line_width(c, OUTLINE);
    for (const pugi::xml_node region : description.child("TextureAtlas").children("SubTexture")) {
        const double x = engine::attributeReal(region, "x");
        const double y = engine::attributeReal(region, "y");
        cairo_set_source_rgb(c, 0.9, 0.1, 0.5);
        cairo_rectangle(c, x + 0.5, y + 0.5, engine::attributeReal(region, "width") - 1,
                        engine::attributeReal(region, "height") - 1);
        cairo_stroke(c);
        label(c, x + 3, y + LABEL_SIZE + 2, region.attribute("name").value());
    }
    save(sheet.get(), out);
}

/// The high-definition atlas that holds `texture`, by its regions.
std::pair<std::map<std::string, Region>, fs::path> atlasHolding(const fs::path& app, const std::string& texture) {
    const fs::path folder = app / "assets/texturePacker/exports-jpgxr-hd";
    for (const std::string& file : engine::listFolder(folder)) {
        if (!file.ends_with(".xml")) {
            continue;
        }
        const pugi::xml_document description = engine::readXmlFile(folder / file);
        std::map<std::string, Region> regions;
        for (const pugi::xml_node r : description.child("TextureAtlas").children("SubTexture")) {
            regions[r.attribute("name").value()] = {
                engine::attributeReal(r, "x"),      engine::attributeReal(r, "y"),
                engine::attributeReal(r, "width"),  engine::attributeReal(r, "height"),
                engine::attributeReal(r, "frameX"), engine::attributeReal(r, "frameY")};
        }
        if (regions.contains(texture)) {
            fs::path image = folder / (fs::path(file).stem().string() + ".png");
            if (!engine::fileExists(image)) {
                image = app / "assets/texturePacker/exports-atf" / image.filename();
            }
            return {regions, image};
        }
    }
    throw engine::FileError(folder.string(), "no atlas holds " + texture + " (bake the content first)");
}

/// The clip's current pose with its origin at (x, y), drawn at `scale` of the high definition.
void drawPose(cairo_t* c, const spriter::ClipPlayback& playback, const std::map<std::string, Region>& regions,
              cairo_surface_t* atlas, double x, double y, double scale) {
    for (const spriter::PiecePose* pose : playback.stack()) {
        auto region = regions.find(*pose->texture);
        // A piece shrunk to nothing is hidden; drawing it would leave cairo with a matrix it cannot invert, and
        // nothing after it would be drawn.
        if (!pose->visible || region == regions.end() || pose->scaleX == 0 || pose->scaleY == 0) {
            continue;
        }
        const Region& r = region->second;
        cairo_save(c);
        cairo_translate(c, x, y);
        cairo_scale(c, scale, scale);
        cairo_translate(c, pose->x, pose->y);
        cairo_rotate(c, pose->rotation);
        cairo_scale(c, pose->scaleX, pose->scaleY);
        cairo_translate(c, -pose->pivotX - r.frameX - r.x, -pose->pivotY - r.frameY - r.y);
        cairo_rectangle(c, r.x, r.y, r.width, r.height);
        cairo_clip(c);
        cairo_set_source_surface(c, atlas, 0, 0);
        cairo_paint_with_alpha(c, pose->alpha);
        cairo_restore(c);
    }
}

/// What a clip's film strips show: how many frames, at what size, and which animations (all when empty).
struct StripOptions {
    int frames = FRAMES;
    double scale = 1;
    std::vector<std::string> animations;
    bool sinking = false;  // also list the frames whose art reaches under the ground line
};

/// How far the pose reaches below its origin's ground line, in high-definition pixels (negative: it stays above).
double depthBelowGround(const spriter::ClipPlayback& playback, const std::map<std::string, Region>& regions,
                        cairo_surface_t* atlas, double boxWidth, double boxHeight, double originX, double originY) {
    const int width = static_cast<int>(CAST_ROOM * boxWidth);
    const int height = static_cast<int>(CAST_ROOM * boxHeight);
    Surface room(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    // The box one box in from the room's top left; the ground is the box's bottom.
    const double boxLeft = boxWidth, boxTop = boxHeight;
    {
        Cairo c(cairo_create(room.get()), cairo_destroy);
        drawPose(c.get(), playback, regions, atlas, boxLeft + originX, boxTop + originY, 1);
    }
    cairo_surface_flush(room.get());
    const unsigned char* pixels = cairo_image_surface_get_data(room.get());
    const int stride = cairo_image_surface_get_stride(room.get());
    for (int y = height - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) > 128) {
                return y + 1 - (boxTop + boxHeight);
            }
        }
    }
    return -boxHeight;
}

/// One row a animation, frames spread over its length, by the game's playback; the body's box drawn in, and the
/// ground line through every frame of a row, so that a foot that slides or sinks shows against it.
void clipStrips(const fs::path& app, const fs::path& scmlFile, const std::string& out, const StripOptions& options) {
    const std::string text = engine::readText(scmlFile);
    const pugi::xml_document document = engine::parseXml(text, scmlFile.string());
    const pugi::xml_node data = document.child("spriter_data");
    const pugi::xml_node entity = data.child("entity");
    const std::string prefix = data.child("folder").attribute("name").value();
    const double boxWidth = engine::attributeReal(entity, "box_width");
    const double boxHeight = engine::attributeReal(entity, "box_height");
    const double originX = engine::attributeReal(entity, "origin_x");
    const double originY = engine::attributeReal(entity, "origin_y");
    auto set =
        std::shared_ptr<const spriter::AnimationSet>(spriter::readAnimationSet(text, scmlFile.string(), 1, prefix));
    spriter::ClipPlayback playback(set);
    if (set->animationList.empty()) {
        throw engine::FileError(scmlFile.string(), "the clip has no animation");
    }
    playback.play(set->animationList.front()->name);
    const auto [regions, imageFile] = atlasHolding(app, *playback.stack().front()->texture);
    Surface atlas = surfaceOf(engine::readImageFile(imageFile));

    std::vector<const spriter::Animation*> shown;
    for (const auto& animation : set->animationList) {
        if (options.animations.empty() ||
            std::ranges::find(options.animations, animation->name) != options.animations.end()) {
            shown.push_back(animation.get());
        }
    }
    if (shown.empty()) {
        throw engine::FileError(scmlFile.string(), "the clip has none of the animations asked for");
    }
    const int frames = options.frames;
    const double scale = options.scale;
    const double margin = CELL_MARGIN * std::max(boxWidth, boxHeight) * scale;
    const int cellWidth = static_cast<int>(boxWidth * scale + 2 * margin);
    const int cellHeight = static_cast<int>(boxHeight * scale + 2 * margin + CAPTION);
    const int rows = static_cast<int>(shown.size());
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, cellWidth * frames, cellHeight * rows),
                  cairo_surface_destroy);
    Cairo cairo(cairo_create(sheet.get()), cairo_destroy);
    cairo_t* c = cairo.get();
    checkerboard(c, cellWidth * frames, cellHeight * rows);
    cairo_select_font_face(c, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(c, LABEL_SIZE);
    for (int row = 0; row < rows; ++row) {
        const spriter::Animation& animation = *shown[row];
        const double ground = row * cellHeight + CAPTION + margin + boxHeight * scale;
        cairo_set_source_rgba(c, 0.9, 0.1, 0.5, 0.6);
        cairo_move_to(c, 0, ground + 0.5);
        cairo_line_to(c, cellWidth * frames, ground + 0.5);
        cairo_stroke(c);
        for (int frame = 0; frame < frames; ++frame) {
            const int time = animation.length * frame / (animation.looping ? frames : std::max(frames - 1, 1));
            playback.play(animation.name);
            for (int at = 0; at < time; at += STEP) {
                playback.update(std::min(STEP, time - at));
            }
            const double left = frame * cellWidth;
            const double top = row * cellHeight + CAPTION;
            // The clip's origin sits where the box puts it.
            const double originLeft = left + margin + originX * scale;
            const double originTop = top + margin + originY * scale;
            cairo_set_source_rgba(c, 0.1, 0.3, 0.9, 0.8);
            cairo_rectangle(c, left + margin + 0.5, top + margin + 0.5, boxWidth * scale, boxHeight * scale);
            cairo_stroke(c);
            drawPose(c, playback, regions, atlas.get(), originLeft, originTop, scale);
            if (options.sinking) {
                const double depth =
                    depthBelowGround(playback, regions, atlas.get(), boxWidth, boxHeight, originX, originY);
                if (depth > SINK_TOLERANCE) {
                    fmt::print("{} {} {} ms: {:.0f} px under the ground\n", scmlFile.stem().string(), animation.name,
                               time, depth);
                } else if (!animation.looping && frame == frames - 1 && depth < -FLOAT_TOLERANCE) {
                    // A fall or a landing that ends in the air.
                    fmt::print("{} {} {} ms: ends {:.0f} px over the ground\n", scmlFile.stem().string(),
                               animation.name, time, -depth);
                }
            }
            label(c, left + 4, row * cellHeight + LABEL_SIZE + 2,
                  fmt::format("{} {} ms{}", animation.name, time,
                              frame == 0 ? (animation.looping ? " loop" : " once") : ""));
        }
    }
    save(sheet.get(), out);
}

/// One clip of the cast sheet: its first animation's first pose, drawn on its own and cut to what it covers.
struct CastMember {
    std::string name;
    Surface picture{nullptr, cairo_surface_destroy};
    int width = 0;
    int height = 0;
};

/// Each clip's view size as a share of the world's scale, from the table of `art/cast/views.txt`.
std::map<std::string, double> readViewScales(const fs::path& file) {
    std::map<std::string, double> scales;
    const std::string text = engine::readText(file);
    std::size_t start = 0;
    for (int line = 1; start < text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string words = text.substr(start, end - start);
        words = words.substr(0, words.find('#'));
        start = end + 1;
        char clip[128] = {};
        double scale = 0;
        const int read = std::sscanf(words.c_str(), "%127s %lf", clip, &scale);
        if (read == EOF || read == 0) {
            continue;
        }
        if (read != 2 || !(scale > 0)) {
            throw engine::FileError(fmt::format("{}:{}", file.string(), line), "give a clip and a scale above 0");
        }
        scales[clip] = scale;
    }
    return scales;
}

/// The clip's first pose at game size (`scale` of the high definition), cut to its covered pixels.
CastMember castMember(const fs::path& app, const fs::path& scml, double scale, std::map<fs::path, Surface>& atlases) {
    const std::string text = engine::readText(scml);
    const pugi::xml_document document = engine::parseXml(text, scml.string());
    const pugi::xml_node data = document.child("spriter_data");
    const pugi::xml_node entity = data.child("entity");
    const std::string prefix = data.child("folder").attribute("name").value();
    auto set = std::shared_ptr<const spriter::AnimationSet>(spriter::readAnimationSet(text, scml.string(), 1, prefix));
    if (set->animationList.empty()) {
        throw engine::FileError(scml.string(), "the clip has no animation");
    }
    spriter::ClipPlayback playback(set);
    playback.play(set->animationList.front()->name);
    playback.update(0);
    const auto [regions, imageFile] = atlasHolding(app, *playback.stack().front()->texture);
    auto atlas = atlases.find(imageFile);
    if (atlas == atlases.end()) {
        atlas = atlases.emplace(imageFile, surfaceOf(engine::readImageFile(imageFile))).first;
    }
    // Room for art that reaches well outside the body's box.
    const double boxWidth = engine::attributeReal(entity, "box_width");
    const double boxHeight = engine::attributeReal(entity, "box_height");
    // A square: a narrow box may hold a wide body (the ogre's beater and belly reach far past it).
    const int roomWidth = static_cast<int>(CAST_ROOM * std::max(boxWidth, boxHeight) * scale);
    const int roomHeight = roomWidth;
    Surface room(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, roomWidth, roomHeight), cairo_surface_destroy);
    {
        Cairo c(cairo_create(room.get()), cairo_destroy);
        drawPose(c.get(), playback, regions, atlas->second.get(), roomWidth / 2.0, roomHeight / 2.0, scale);
    }
    cairo_surface_flush(room.get());
    const unsigned char* pixels = cairo_image_surface_get_data(room.get());
    const int stride = cairo_image_surface_get_stride(room.get());
    int left = roomWidth, right = -1, top = roomHeight, bottom = -1;
    for (int y = 0; y < roomHeight; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < roomWidth; ++x) {
            if ((row[x] >> 24) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    CastMember member;
    member.name = scml.stem().string();
    if (right < left) {
        return member;
    }
    member.width = right - left + 1;
    member.height = bottom - top + 1;
    member.picture.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, member.width, member.height));
    Cairo c(cairo_create(member.picture.get()), cairo_destroy);
    cairo_set_source_surface(c.get(), room.get(), -left, -top);
    cairo_paint(c.get());
    cairo_surface_flush(member.picture.get());
    return member;
}

/// Every clip of the build at the size the match shows it (by the table of view sizes, when given), in colour and
/// below as a black silhouette, feet on one line, so that kinds that could be confused stand side by side.
void castSheet(const fs::path& app, const std::string& out, const std::map<std::string, double>& viewScales) {
    const fs::path folder = app.parent_path() / "scml";
    std::vector<std::string> files;
    for (const std::string& file : engine::listFolder(folder)) {
        if (file.ends_with(".scml") && file != std::string(SPLASH_CLIP) + ".scml" &&
            file != std::string(STORY_CLIP) + ".scml") {
            files.push_back(file);
        }
    }
    if (files.empty()) {
        throw engine::FileError(folder.string(), "no clips (bake the content first)");
    }
    std::sort(files.begin(), files.end());
    std::map<fs::path, Surface> atlases;
    std::vector<CastMember> cast;
    for (const std::string& file : files) {
        const auto listed = viewScales.find(fs::path(file).stem().string());
        const double scale = CAST_SCALE * (listed != viewScales.end() ? listed->second : 1);
        cast.push_back(castMember(app, folder / file, scale, atlases));
    }

    // Rows that wrap at the sheet's width, each a caption, a colour strip and a silhouette strip.
    struct Row {
        std::vector<const CastMember*> members;
        int height = 0;
    };
    std::vector<Row> rows(1);
    double rowWidth = CAST_GAP, sheetWidth = 0;
    for (const CastMember& member : cast) {
        const double width = std::max<double>(member.width, CAST_LABEL_WIDTH) + CAST_GAP;
        if (rowWidth + width > CAST_WIDTH && !rows.back().members.empty()) {
            rows.emplace_back();
            rowWidth = CAST_GAP;
        }
        rows.back().members.push_back(&member);
        rows.back().height = std::max(rows.back().height, member.height);
        rowWidth += width;
        sheetWidth = std::max(sheetWidth, rowWidth);
    }
    double sheetHeight = CAST_GAP;
    for (const Row& row : rows) {
        sheetHeight += CAPTION + 2 * row.height + 2 * CAST_GAP;
    }
    Surface sheet(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(sheetWidth), static_cast<int>(sheetHeight)),
        cairo_surface_destroy);
    Cairo cairo(cairo_create(sheet.get()), cairo_destroy);
    cairo_t* c = cairo.get();
    cairo_set_source_rgb(c, 0.87, 0.85, 0.78);
    cairo_paint(c);
    cairo_select_font_face(c, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(c, LABEL_SIZE);
    double top = CAST_GAP;
    for (const Row& row : rows) {
        double left = CAST_GAP;
        const double colourGround = top + CAPTION + row.height;
        const double shapeGround = colourGround + CAST_GAP + row.height;
        for (const CastMember* member : row.members) {
            label(c, left, top + LABEL_SIZE + 2, member->name);
            if (member->picture) {
                cairo_set_source_surface(c, member->picture.get(), left, colourGround - member->height);
                cairo_paint(c);
                cairo_set_source_rgb(c, 0, 0, 0);
                cairo_mask_surface(c, member->picture.get(), left, shapeGround - member->height);
            }
            left += std::max<double>(member->width, CAST_LABEL_WIDTH) + CAST_GAP;
        }
        top = shapeGround + CAST_GAP;
    }
    save(sheet.get(), out);
}

}  // namespace

// bake preview NAME OUT.png [APP_FOLDER] [frames=N] [scale=F] [anim=NAME]... [sinking] [views=FILE]: a clip as film
// strips when the build made one of that name, "cast" for every clip at game size (each by its view's size in the
// table FILE) in colour and as silhouettes, else an atlas on a checkerboard, each region outlined and named. The
// options shape a clip's strips: N frames an animation, drawn at F of the high definition, only the animations named;
// `sinking` lists each frame whose art reaches under the ground line, and each once-animation that ends in the air.
void bakePreview(const Arguments& words) {
    Arguments arguments;
    StripOptions options;
    std::map<std::string, double> viewScales;
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        const std::string key = equals == std::string::npos ? "" : word.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        if (key == "frames") {
            options.frames = std::atoi(value.c_str());
            if (options.frames < 1 || options.frames > MAX_FRAMES) {
                throw engine::FileError(word, fmt::format("give 1 to {} frames", MAX_FRAMES));
            }
        } else if (key == "scale") {
            options.scale = std::atof(value.c_str());
            if (!(options.scale > 0 && options.scale <= MAX_STRIP_SCALE)) {
                throw engine::FileError(word, fmt::format("give a scale above 0 and at most {}", MAX_STRIP_SCALE));
            }
        } else if (key == "views") {
            viewScales = readViewScales(value);
        } else if (word == "sinking") {
            options.sinking = true;
        } else if (key == "anim") {
            options.animations.push_back(value);
        } else {
            arguments.push_back(word);
        }
    }
    if (arguments.size() < 2) {
        throw engine::FileError(words.front(), "name the clip or atlas and the picture to write");
    }
    const fs::path app = arguments.size() > 2 ? fs::path(arguments[2]) : defaultApplicationFolder();
    if (arguments[0] == CAST) {
        castSheet(app, arguments[1], viewScales);
        return;
    }
    const fs::path scml = app.parent_path() / "scml" / (arguments[0] + ".scml");
    if (engine::fileExists(scml)) {
        clipStrips(app, scml, arguments[1], options);
    } else {
        atlasSheet(app, arguments[0], arguments[1]);
    }
}

}  // namespace bake
