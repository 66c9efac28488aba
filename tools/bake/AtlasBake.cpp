/*
 * Bakes one atlas of the table into the texture files and region descriptions that the game loads.
 * The table's entry is turned into a list of SVG texts, one for each region, and this list is
 * drawn, packed and written once for each definition. A plain atlas ends as one picture with its
 * description; a compressed one gets a block-compressed texture, linked into each platform's
 * folder, and a PNG twin. Nothing is written for a definition until all its pictures are drawn and
 * packed.
 */
#include <algorithm>
#include <filesystem>
#include <span>
#include <thread>

#include <fmt/format.h>

#include "bake/AtlasTable.h"
#include "bake/Command.h"
#include "bake/Svg.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/JpegXr.h"
#include "engine/io/Ktx.h"
#include "engine/io/Png.h"
#include "spriter/AtlasBuilder.h"

namespace bake {

namespace {

namespace fs = std::filesystem;

constexpr int PADDING = 2;             // texels between regions
constexpr int SMALLEST_SIDE = 128;     // texels
constexpr int LARGEST_SIDE = 4096;     // texels: what every GPU we ship on takes
constexpr double JPEG_XR_QUALITY = 1;  // lossless: the art has flat colours and hard ink, which marks would spoil
constexpr const char* PLATFORMS[] = {"ios", "android", "win"};

/// The GPU takes compressed blocks as they are and blends them as premultiplied colours, so they are stored so;
/// the straight colours bled into clear texels would otherwise add a light rim round every picture.
engine::Bitmap premultiplied(engine::Bitmap bitmap) {
    // Multiplying a second time would darken every half-clear texel.
    if (bitmap.premultiplied) {
        return bitmap;
    }
    for (std::size_t i = 0; i + 3 < bitmap.pixels.size(); i += 4) {
        const int alpha = bitmap.pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
            // Alpha 255 leaves a colour as it is, and alpha 0 makes it 0.
            bitmap.pixels[i + c] = static_cast<std::uint8_t>((bitmap.pixels[i + c] * alpha + 127) / 255);
        }
    }
    bitmap.premultiplied = true;
    return bitmap;
}

// One size in which an atlas is written: the suffix goes into file and folder names, the scale
// into the drawing.
struct Definition {
    const char* suffix;
    double scale;
};
constexpr Definition DEFINITIONS[] = {{"-hd", 1.0}, {"", 0.5}};

// A picture still to be drawn: the name of its region, its SVG text, and the source to name if
// drawing fails.
struct Picture {
    std::string region;
    std::string text;
    std::string sourceName;
};

std::vector<Picture> picturesOf(const AtlasEntry& atlas, const fs::path& art, const std::string& tableFile) {
    std::vector<Picture> pictures;
    for (const AtlasSource& source : atlas.sources) {
        const fs::path path = art / source.source;
        if (!fs::exists(path)) {
            // The error points at the table's line, since that is where the wrong path stands.
            throw engine::FileError(tableFile, "line " + std::to_string(source.line) + ": no " + path.string());
        }
        if (!source.clip()) {
            pictures.push_back({source.region, engine::readText(path), path.string()});
            continue;
        }
        // For a variant these are its base's pieces with its changes made, so each variant gets a
        // full set of regions under its own prefix.
        const std::string pieces = clipPieces(path);
        for (PieceSvg& piece : splitPieces(pieces, (path / "pieces.svg").string())) {
            // The prefix already ends in a slash: "hero/" and the piece "body" give the region
            // "hero/body".
            pictures.push_back({source.region + piece.id, std::move(piece.text),
                                (path / "pieces.svg").string() + " (" + piece.id + ")"});
        }
    }
    return pictures;
}

/// Draws every picture, a few at a time.
std::vector<spriter::NamedBitmap> render(const std::vector<Picture>& pictures, double scale) {
    // Both lists have their full length before the threads start. Each thread writes only its own
    // elements, so no lock is needed, and the results keep the order of the pictures.
    std::vector<spriter::NamedBitmap> bitmaps(pictures.size());
    std::vector<std::exception_ptr> errors(pictures.size());
    // hardware_concurrency may return 0 when the count is unknown; the outer max then still leaves
    // one worker.
    const unsigned workers = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned worker = 0; worker < workers; ++worker) {
        threads.emplace_back([&, worker] {
            // The workers take turns: of four, worker 1 draws pictures 1, 5, 9 and so on.
            for (std::size_t i = worker; i < pictures.size(); i += workers) {
                try {
                    bitmaps[i] = {pictures[i].region, renderSvg(pictures[i].text, pictures[i].sourceName, scale)};
                } catch (...) {
                    // An exception that left a thread's function would end the program, so it is
                    // kept and thrown again after the join.
                    errors[i] = std::current_exception();
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Of several errors the first in picture order is thrown, whichever thread failed first, so
    // the same mistake gives the same message on each run.
    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
    return bitmaps;
}

/// The smallest power-of-two atlas that takes every picture, tallest first.
spriter::Atlas pack(std::vector<spriter::NamedBitmap> bitmaps, const std::string& name) {
    std::stable_sort(bitmaps.begin(), bitmaps.end(), [](const auto& a, const auto& b) {
        // Names decide between equal heights, so the packing does not depend on the table's order.
        return a.bitmap.height != b.bitmap.height ? a.bitmap.height > b.bitmap.height : a.name < b.name;
    });
    for (int width = SMALLEST_SIDE; width <= LARGEST_SIDE; width *= 2) {
        // The half-height shape comes first, so the area doubles with each try: 128 x 64, 128 x
        // 128, 256 x 128 and on to 4096 x 4096.
        for (int height : {width / 2, width}) {
            spriter::Atlas atlas =
                spriter::buildAtlas(bitmaps, {.padding = PADDING, .width = width, .height = height, .trim = true});
            // One picture without a place is enough to move on to the next size.
            if (atlas.leftOut.empty()) {
                return atlas;
            }
        }
    }
    throw engine::Error(fmt::format("the pictures of {} do not fit in {} x {}", name, LARGEST_SIDE, LARGEST_SIDE));
}

void write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    engine::writeFile(path, bytes);
}

}  // namespace

// bake atlas TABLE ART_FOLDER APP_FOLDER NAME: both definitions of one atlas, at the paths the game loads.
void bakeAtlas(const Arguments& arguments) {
    const std::string& tableFile = arguments[0];
    const fs::path art = arguments[1];
    const fs::path textures = fs::path(arguments[2]) / "assets/texturePacker";
    const std::string& name = arguments[3];
    const std::vector<AtlasEntry> table = readAtlasTable(engine::readText(tableFile), tableFile);
    auto atlas = std::find_if(table.begin(), table.end(), [&](const AtlasEntry& entry) { return entry.name == name; });
    if (atlas == table.end()) {
        throw engine::FileError(tableFile, "no atlas called " + name);
    }
    // The sources are read once and drawn anew at each scale, so the small definition is not a
    // shrunken copy of the large one.
    const std::vector<Picture> pictures = picturesOf(*atlas, art, tableFile);
    for (const Definition& definition : DEFINITIONS) {
        const std::string file = name + definition.suffix;
        const spriter::Atlas packed = pack(render(pictures, definition.scale), file);
        const fs::path plainFolder = textures / (std::string("exports-jpgxr") + definition.suffix);
        // Written for compressed atlases too, and before the branch: both kinds take their regions
        // from this description.
        engine::writeText(plainFolder / (file + ".xml"), spriter::describeAtlas(packed.regions, file + ".png"));
        if (!atlas->compressed) {
            // The bytes are JPEG XR, but the file keeps the .png name that the description gives.
            write(plainFolder / (file + ".png"), engine::encodeJpegXr(packed.picture, JPEG_XR_QUALITY));
            continue;
        }
        const std::vector<std::uint8_t> ktx =
            engine::writeKtx(engine::compressBc3(premultiplied(packed.picture), true));
        // One file serves every platform's folder: the others are links to the first.
        const fs::path first = textures / "atf" / PLATFORMS[0] / (file + ".atf");
        write(first, ktx);
        for (const char* platform : std::span(PLATFORMS).subspan(1)) {
            const fs::path link = textures / "atf" / platform / (file + ".atf");
            fs::create_directories(link.parent_path());
            // Creating a hard link fails if the name is taken, as it is after an earlier bake.
            fs::remove(link);
            fs::create_hard_link(first, link);
        }
        // premultiplied() worked on a copy, so this twin still has the straight colours.
        write(textures / "exports-atf" / (file + ".png"), engine::encodePng(packed.picture));
    }
}

}  // namespace bake
