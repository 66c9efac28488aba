/*
 * Packs rectangles and bitmaps and checks the coordinates, pixels and XML that result. The first
 * two tests drive the packer alone and read its free list after insertions. The others go through
 * buildAtlas, which turns named bitmaps into one picture, a list of regions, a list of names that
 * found no room and an XML description. The expected positions rest on 2 pixels of padding around
 * a piece, so a change to the padding or the placing order changes the numbers below.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "spriter/AtlasBuilder.h"
#include "spriter/MaxRectPacker.h"

namespace spriter {
namespace {

// The shade goes into channel 0 alone and the alpha is full, so a test can tell a piece by its
// first channel and bare atlas by an alpha of 0.
engine::Bitmap filled(int width, int height, std::uint8_t shade) {
    engine::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = bitmap.at(x, y);
            pixel[0] = shade;
            pixel[3] = 255;
        }
    }
    return bitmap;
}

TEST(MaxRectPackerTest, PlacesBestAreaFirstAndSplitsTheFreeSpace) {
    MaxRectPacker packer(100, 100);
    EXPECT_EQ(packer.quickInsert(50, 50), (Rect{0, 0, 50, 50}));
    // The two free rectangles overlap in the corner from (50, 50) to (100, 100), so a piece put
    // there has to shorten both.
    EXPECT_EQ(packer.freeRectangles, (std::vector<Rect>{{0, 50, 100, 50}, {50, 0, 50, 100}}));
    // One free strip is 50 high and the other 50 wide, so 60 x 60 fits neither. A refused
    // insertion must leave the free list as it was.
    EXPECT_EQ(packer.quickInsert(60, 60), std::nullopt);
    EXPECT_EQ(packer.freeRectangles.size(), 2u);
    EXPECT_EQ(packer.quickInsert(50, 100), (Rect{50, 0, 50, 100}));
    // Equal leftovers: the earlier free rectangle wins.
    MaxRectPacker ties(100, 100);
    ties.freeRectangles = {{0, 0, 10, 20}, {50, 50, 20, 10}};
    EXPECT_EQ(ties.quickInsert(10, 10), (Rect{0, 0, 10, 10}));
    EXPECT_EQ(MaxRectPacker(10, 10).quickInsert(5, 0), std::nullopt);
}

TEST(MaxRectPackerTest, FitsATableOfSizesWithoutOverlap) {
    MaxRectPacker packer(256, 256);
    std::vector<Rect> placed;
    // The sizes add up to 34,975 of the 65,536 square units, so a failure to place one means the
    // free space was split badly, not that it ran out.
    const std::vector<std::pair<double, double>> sizes = {
        {64, 64}, {100, 20}, {20, 100}, {33, 47}, {128, 16}, {16, 128}, {50, 50}, {50, 50},
        {7, 9},   {90, 60},  {12, 12},  {40, 80}, {80, 40},  {25, 25},  {60, 30}, {30, 60},
    };
    for (auto [w, h] : sizes) {
        std::optional<Rect> place = packer.quickInsert(w, h);
        // The assertion ends the test here, because the checks below dereference the optional.
        ASSERT_TRUE(place) << w << " x " << h;
        EXPECT_EQ(place->width, w);
        EXPECT_EQ(place->height, h);
        EXPECT_TRUE(place->within(Rect{0, 0, 256, 256}));
        for (const Rect& other : placed) {
            EXPECT_FALSE(place->overlaps(other)) << w << " x " << h;
        }
        placed.push_back(*place);
    }
    // A free rectangle that touched a used one would let a later insertion land on a placed piece.
    for (const Rect& free : packer.freeRectangles) {
        for (const Rect& used : placed) {
            EXPECT_FALSE(free.overlaps(used));
        }
    }
}

TEST(AtlasBuilderTest, PadsDrawsAndNamesRegionsWithoutTheExtension) {
    const Atlas atlas = buildAtlas(
        {{"/hero/arm.png", filled(100, 40, 10)}, {"hero/body.png", filled(30, 30, 20)}, {"spark", filled(3, 3, 30)}},
        {.width = 256, .height = 256});
    ASSERT_EQ(atlas.regions.size(), 3u);
    const AtlasRegion& arm = atlas.regions[0];
    EXPECT_EQ(arm.name, "hero/arm");
    EXPECT_EQ(atlas.regions[1].name, "hero/body");
    EXPECT_EQ(atlas.regions[2].name, "spark");
    EXPECT_EQ(arm.x, 2);
    EXPECT_EQ(arm.y, 2);
    EXPECT_EQ(arm.width, 100);
    EXPECT_EQ(arm.frameWidth, 100);
    // The arm covers x 2 to 101 and y 2 to 41, so (101, 41) is its last pixel and (102, 42) lies
    // just outside.
    EXPECT_EQ(atlas.picture.at(2, 2)[0], 10);
    EXPECT_EQ(atlas.picture.at(101, 41)[0], 10);
    EXPECT_EQ(atlas.picture.at(1, 1)[3], 0);  // padding stays clear
    EXPECT_EQ(atlas.picture.at(102, 42)[3], 0);

    pugi::xml_document description;
    ASSERT_TRUE(description.load_string(atlas.description.c_str()));
    pugi::xml_node root = description.child("TextureAtlas");
    EXPECT_STREQ(root.attribute("imagePath").value(), "atlas.png");
    pugi::xml_node first = root.child("SubTexture");
    std::string attributes;
    for (pugi::xml_attribute a : first.attributes()) {
        attributes += std::string(a.name()) + "=" + a.value() + " ";
    }
    EXPECT_EQ(attributes, "name=hero/arm x=2 y=2 width=100 height=40 frameX=0 frameY=0 frameWidth=100 frameHeight=40 ");
}

TEST(AtlasBuilderTest, ScalesTrimsAndLeavesOutWhatFindsNoRoom) {
    // Only x 5 to 14 and y 2 to 5 are made opaque, which leaves a box of 10 x 4 for the trim to
    // find.
    engine::Bitmap framed(20, 10);
    for (int y = 2; y < 6; ++y) {
        for (int x = 5; x < 15; ++x) {
            framed.at(x, y)[3] = 255;
        }
    }
    const Atlas half =
        buildAtlas({{"wide.png", filled(33, 4, 1)}, {"huge.png", filled(600, 10, 1)}, {"after.png", filled(4, 4, 1)}},
                   {.scale = 0.5, .width = 256, .height = 256});
    ASSERT_EQ(half.regions.size(), 2u);
    // Half of 33 stays 16.5 and is not rounded. Half of 600 is 300, too wide for 256, so that
    // piece is left out while the one after it is still placed.
    EXPECT_EQ(half.regions[0].width, 16.5);
    EXPECT_EQ(half.leftOut, (std::vector<std::string>{"huge.png"}));
    EXPECT_EQ(half.regions[1].name, "after");
    EXPECT_NE(half.description.find("width=\"16.5\""), std::string::npos);

    const Atlas trimmed = buildAtlas({{"framed.png", framed}}, {.width = 64, .height = 64, .trim = true});
    const AtlasRegion& region = trimmed.regions.at(0);
    EXPECT_EQ(region.width, 10);
    EXPECT_EQ(region.height, 4);
    // The frame offsets are negative because they place the untrimmed 20 x 10 picture relative to
    // the trimmed corner.
    EXPECT_EQ(region.frameX, -5);
    EXPECT_EQ(region.frameY, -2);
    EXPECT_EQ(region.frameWidth, 20);
    EXPECT_EQ(region.frameHeight, 10);

    const Atlas empty = buildAtlas({}, {.width = 8, .height = 8});
    EXPECT_TRUE(empty.regions.empty());
    EXPECT_NE(empty.description.find("TextureAtlas"), std::string::npos);
}

TEST(AtlasBuilderTest, ExtrudedEdgesFillThePadding) {
    // The dot covers 2 to 3 on both axes, so its padding runs from 0 to 5 and (6, 6) is the first
    // pixel beyond it.
    const Atlas atlas = buildAtlas({{"dot.png", filled(2, 2, 99)}}, {.width = 16, .height = 16, .extrude = true});
    EXPECT_EQ(atlas.picture.at(0, 0)[0], 99);
    EXPECT_EQ(atlas.picture.at(5, 5)[0], 99);
    EXPECT_EQ(atlas.picture.at(6, 6)[3], 0);
}

}  // namespace
}  // namespace spriter
