/*
 * Runs the bake commands on small sources in a temporary folder and reads the results back through
 * the code the game uses: the XML cache, the bitmap font parser and the spriter clips. The tests
 * cover the data cache, errors that name file and line, the font's characters, a clip's written
 * keys and the drawing of single pieces. Expected places and colours are worked out by hand from
 * the tiny drawings, so a change to a drawing changes the numbers below it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "bake/AtlasTable.h"
#include "bake/Command.h"
#include "bake/Svg.h"
#include "engine/core/Error.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/display/text/Utf8.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "engine/io/Xml.h"
#include "hearth/data/XMLCache.h"
#include "hearth/locale/Strings.h"
#include "spriter/SpriterClips.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

class BakeTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together keep tests that run side by side out of each
        // other's folders.
        _folder = fs::temp_directory_path() / ("bake-" + std::to_string(getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left a folder of this name; its files would spoil
        // checks that an output does not exist.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    // Puts a source under the test's folder and returns its full path as a string, ready to be
    // passed as a command's argument.
    std::string write(const std::string& name, const std::string& text) const {
        engine::writeText(_folder / name, text);
        return (_folder / name).string();
    }

    fs::path _folder;
};

TEST_F(BakeTest, theDataCacheHoldsEachDocumentUnderItsName) {
    const std::string game = write("game.xml", "<game/>");
    const std::string waves = write("waves.xml", "<waves><wave/></waves>");
    // Nothing here makes app/data, so the bake has to create the folders on the way.
    const std::string out = (_folder / "app/data/campaign.dat").string();
    bakeData({out, game, waves});

    const auto texts = hearth::XMLCache::decode(engine::readFile(out), out);
    // Each document is filed under its file name without the extension, with its text unchanged.
    EXPECT_EQ(texts, (std::map<std::string, std::string>{{"game", "<game/>"}, {"waves", "<waves><wave/></waves>"}}));
}

TEST_F(BakeTest, aBrokenSourceStopsTheBakeWithItsFileAndLine) {
    const std::string broken = write("enemies.xml", "<enemies>\n  <goblin hp=\"3\">\n</enemies>\n");
    const std::string table = write("allTranslations.tsv", "\tENGLISH SOURCE\nBTN_PLAY\tPlay\nBTN_BACK\tBack = home\n");
    const std::vector<std::pair<std::function<void()>, std::pair<std::string, std::string>>> cases = {
        {[&] {
             // The good document comes before the broken one, so this also covers a bake that
             // fails when part of its work is done.
             bakeData({(_folder / "campaign.dat").string(), write("game.xml", "<game/>"), broken});
         },
         {broken, "line 3"}},
        {[&] {
             bakeStrings({table, (_folder / "locale").string()});
         },
         {table, "line 3"}},
    };
    for (const auto& [run, where] : cases) {
        try {
            run();
            ADD_FAILURE() << where.first << " must stop the bake";
        } catch (const engine::FileError& error) {
            // The error must carry the source's path as a value of its own, apart from the line in
            // its message.
            EXPECT_EQ(error.path(), where.first);
            EXPECT_NE(std::string(error.what()).find(where.second), std::string::npos) << error.what();
        }
    }
    // A bake that stops leaves no output behind, not even the part that was good.
    EXPECT_FALSE(engine::fileExists(_folder / "campaign.dat"));
    EXPECT_FALSE(engine::fileExists(_folder / "locale/en_US/strings.txt"));
}

TEST_F(BakeTest, theFontCarriesTheFiveLanguagesInBothDefinitions) {
    bakeFont({FONT_SOURCE, _folder.string(), "lilita"});
    // Every character the five languages' texts hold, in capitals too, since many captions are shown upper-cased.
    const std::string table = engine::readText(TRANSLATION_TABLE);
    std::u32string needed =
        engine::decodeUtf8("AÀÁÂÄÇÈÉÊËÌÍÎÏÑÒÓÔÖŒÙÚÛÜŸ ßàéèçñöüœ¡¿«»“”‘’„…–—€" + table + hearth::toUpperCase(table));
    // The table's tabs and line breaks separate its cells and need no glyph.
    std::erase_if(needed, [](char32_t id) { return id < U' '; });
    for (const char* name : {"lilita-hd", "lilita"}) {
        const fs::path file = _folder / (std::string(name) + ".fnt");
        const engine::BitmapFont font = engine::BitmapFont::parse(engine::readText(file), file.string());
        ASSERT_EQ(font.pages().size(), 1u);
        const engine::Bitmap page = engine::decodePng(engine::readFile(_folder / font.pages()[0]), name);
        // The size stated in the definition must be that of the picture, since glyph rectangles
        // are given in texels of it.
        EXPECT_EQ(page.width, font.pageWidth());
        EXPECT_EQ(page.height, font.pageHeight());

        const engine::BitmapGlyph* plain = font.glyph(U'E');
        ASSERT_NE(plain, nullptr);
        for (char32_t id : needed) {
            const engine::BitmapGlyph* glyph = font.glyph(id);
            // The assertion ends the test at the first missing character, before the null pointer
            // is used below.
            ASSERT_NE(glyph, nullptr) << name << " lacks U+" << std::hex << static_cast<unsigned>(id);
            EXPECT_GT(glyph->xAdvance, 0);
            // A glyph's rectangle may touch the page's right and bottom edges but not cross them.
            EXPECT_LE(glyph->x + glyph->width, page.width);
            EXPECT_LE(glyph->y + glyph->height, page.height);
        }
        // An accent stands above the capital, on the same baseline.
        const engine::BitmapGlyph* accented = font.glyph(U'É');
        EXPECT_LT(accented->yOffset, plain->yOffset);
        // Offsets count downwards from the top of the line, so offset plus height is a glyph's
        // lower edge; it must be the same for both letters.
        EXPECT_EQ(accented->yOffset + accented->height, plain->yOffset + plain->height);
    }
    const auto hd = engine::BitmapFont::parse(engine::readText(_folder / "lilita-hd.fnt"), "hd");
    const auto standard = engine::BitmapFont::parse(engine::readText(_folder / "lilita.fnt"), "standard");
    // Both definitions describe the same font, the high one at twice the size.
    EXPECT_EQ(hd.size(), 2 * standard.size());
}

/// A body with an arm that hangs from it, on a 100 x 100 canvas whose ground point is at the bottom middle.
const std::string STICKMAN =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' data-ground='50 100'>"
    "<g id='body' data-pivot='50 80'><rect x='40' y='40' width='20' height='60'/></g>"
    "<g id='arm' data-pivot='60 50' data-parent='body'><rect x='60' y='45' width='30' height='10'/></g></svg>";

TEST_F(BakeTest, aClipsKeysHoldEachPiecesPlaceWithItsParentsTurnAndTheMirror) {
    write("cast/stickman/pieces.svg", STICKMAN);
    write("cast/stickman/poses.txt",
          "box 40 100\nfacing left\nshot 100 swing\npose up\narm rot 90\n"
          "anim swing 200 once\nkey 0\nkey 100 up ease linear blow\nbody rot 10\nkey 200 ease snap\n");
    const std::string out = (_folder / "stickman.scml").string();
    // The shared folder passed here does not exist, and the clip bakes without it. The prefix is
    // given with its closing slash, which bakeClip takes off, hence the plain "stickman" expected
    // below.
    bakeClip({(_folder / "cast/stickman").string(), (_folder / "cast/shared").string(), "stickman/", out});

    const pugi::xml_document scml = engine::readXmlFile(out);
    const pugi::xml_node animation = scml.child("spriter_data").child("entity").child("animation");
    EXPECT_STREQ(scml.child("spriter_data").child("folder").attribute("name").value(), "stickman");
    EXPECT_STREQ(animation.attribute("looping").value(), "false");
    const pugi::xml_node arm = animation.find_child_by_attribute("timeline", "name", "arm");
    // The body turns only 10 degrees between keys, below the 20 at which a bake begins to add
    // keys, so the keys stay at 0, 100 and 200.
    const pugi::xml_node atBlow = arm.find_child_by_attribute("key", "time", "100");
    const pugi::xml_node object = atBlow.child("object");
    // The arm hangs 10 right and 30 up from the body's pivot; the body turns 10 degrees, the arm 90 more; and
    // the clip faces left, so x and the turns are mirrored (the file turns counter-clockwise, y up).
    const double radians = 10 * std::numbers::pi / 180;
    // With the numbers put in: 10 * 0.985 + 30 * 0.174 is about 15.06, mirrored to -15.06.
    EXPECT_NEAR(object.attribute("x").as_double(), -(10 * std::cos(radians) + 30 * std::sin(radians)), 1e-3);
    // The body's pivot lies 20 above the ground point (100 - 80), which gives the 20 here; the
    // whole comes to about 47.81.
    EXPECT_NEAR(object.attribute("y").as_double(), 20 - (10 * std::sin(radians) - 30 * std::cos(radians)), 1e-3);
    // The art's turn is 10 + 90 = 100 clockwise. The mirror and the change to counter-clockwise
    // each flip the sign, so 100 is left.
    EXPECT_NEAR(object.attribute("angle").as_double(), 100, 1e-3);
    EXPECT_EQ(object.attribute("scale_x").as_double(), -1);
    // The curve into a key sits on the key before it.
    EXPECT_FALSE(arm.find_child_by_attribute("key", "time", "0").attribute("curve_type"));
    // Key 0 leads into key 100, whose ease is linear and is written as no attribute at all. Key
    // 100 leads into key 200 and so carries the curve of "snap".
    EXPECT_STREQ(atBlow.attribute("curve_type").value(), "bezier");
    EXPECT_EQ(atBlow.attribute("c2").as_double(), 0.9);
    // The word "blow" on the key at 100 becomes an event at that time.
    EXPECT_EQ(animation.child("eventline").child("key").attribute("time").as_int(), 100);

    const std::string cache = (_folder / "app/assets/spriter/scmlCache.bin").string();
    bakeClips({cache, out});
    spriter::SpriterClips clips;
    clips.load(cache, 0.5);
    // The cache knows the clip by its entity's name, and the smaller scale changes sizes but not
    // times.
    EXPECT_EQ(clips.get("stickman")->getByName("swing")->length, 200);
}

TEST_F(BakeTest, eachPieceIsDrawnAloneInItsPlaceOnTheWholeCanvas) {
    const std::string pieces =
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
        "<defs><g id='head_blink' data-swaps='head'><rect x='20' y='0' width='10' height='10' "
        "fill='#0000ff'/></g></defs>"
        "<g id='body'><rect x='0' y='10' width='10' height='10' fill='#762c6b'/></g>"
        "<g id='head'><rect x='20' y='0' width='10' height='10' fill='#00ff00'/></g></svg>";
    std::map<std::string, engine::Bitmap> drawn;
    // The recolouring works on the text before it is split, so the body is drawn in ff0000
    // although its source says 762c6b.
    for (const PieceSvg& piece : splitPieces(recolor(pieces, {{"762c6b", "ff0000"}}), "pieces.svg")) {
        drawn[piece.id] = renderSvg(piece.text, piece.id, 0.5);
    }
    // Two pieces in the open and one swap inside defs, which must come out as a picture like the
    // others.
    ASSERT_EQ(drawn.size(), 3u);
    const auto colourAt = [&](const std::string& id, int x, int y) {
        const std::uint8_t* texel = drawn.at(id).at(x, y);
        return std::array<int, 4>{texel[0], texel[1], texel[2], texel[3]};
    };
    for (const auto& [id, bitmap] : drawn) {
        // The 40 x 20 canvas at scale 0.5 gives 20 x 10 for every picture, however small the piece
        // on it is.
        EXPECT_EQ(bitmap.width, 20) << id;
        EXPECT_EQ(bitmap.height, 10) << id;
    }
    // The body covers x 0 to 10 and y 10 to 20 of the canvas, so texels 0 to 4 across and 5 to 9
    // down; (2, 7) lies inside it and (12, 2) inside the head's place.
    EXPECT_EQ(colourAt("body", 2, 7), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(colourAt("body", 12, 2)[3], 0);
    EXPECT_EQ(colourAt("head", 12, 2), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(colourAt("head", 2, 7)[3], 0);
    EXPECT_EQ(colourAt("head_blink", 12, 2), (std::array<int, 4>{0, 0, 255, 255}));
    // The clear texel beside a drawn one carries its colour, so that filtering shows no dark fringe.
    EXPECT_EQ(colourAt("head", 9, 2), (std::array<int, 4>{0, 255, 0, 0}));
}

}  // namespace
}  // namespace bake
