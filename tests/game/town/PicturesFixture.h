/*
 * Builds the world that the town's tests run in and steps it by hand. SetUp writes the atlas
 * files, loads them, puts in clips and a font made in code, resets the static game settings and
 * then starts a game. Tests move time only through frame() and run(), which advance the clock,
 * timers, tweens and game in a fixed order. TearDown undoes all this and checks for leftovers, so
 * a derived fixture has to let go of its own entities before calling it.
 */
#pragma once
// A bare match on a manual clock over small atlases that hold every picture of the town and its pickups (8 x 8
// tiles in 12 x 10 frames, standard definition) and clips with the townsfolk's and the chest's animations, each
// animation a single still key. Each test ends with the match torn down and no entity left allocated.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/display/text/FontRegistry.h"
#include "game/core/Entity.h"
#include "game/core/Game.h"
#include "hearth/Delay.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/AtlasFixture.h"
#include "hearth/textures/Textures.h"
#include "spriter/AnimationSet.h"

namespace game::test {

// Names for the game atlas. How many frames a picture series has here matters to tests: coin1 has
// three and the other coins two, and PickupsTest counts them.
inline std::vector<std::string> gamePictures() {
    return {"inGame/coin1-1", "inGame/coin1-2",        "inGame/coin1-3",        "inGame/coin2-1",   "inGame/coin2-2",
            "inGame/coin3-1", "inGame/coin3-2",        "inGame/musicnote2",     "inGame/magicFish", "inGame/baconStrip",
            "inGame/goldSac", "inGame/crystaldamage1", "inGame/crystaldamage2", "riffwarden/shadow"};
}

// Names for the town atlas. Code that asks for a town picture not listed here will not find it in
// the test's atlas, so a new picture in the town needs a new entry.
inline std::vector<std::string> townPictures() {
    return {"town_paths",
            "building_strip_top",
            "building_strip_top2",
            "building_strip_bottom_1",
            "building_strip_bottom_2",
            "building_strip_bottom_3",
            "building_strip_bottom_4",
            "grasspiece_1",
            "grasspiece_2",
            "ground_good_1",
            "ground_generic_1",
            "ground_bad_1",
            "fountain_base",
            "fountain_gem",
            "fountain_gem2",
            "fountain_gem3",
            "fountain_gem4",
            "fountain_gemglow",
            "fountain_gem_piece1",
            "fountain_gem_piece2",
            "fountain_gem_shard1",
            "fountain_gem_shard2",
            "WaterAnim/fountain_water1",
            "WaterAnim/fountain_water2",
            "WaterAnim/fountain_water3",
            "WaterAnim/fountain_water4",
            "WaterAnim/fountain_water5",
            "physicalgym",
            "physicalgym_door",
            "magiccastle",
            "magiccastle_door",
            "magiccastle_eyesclosed",
            "town_lake_1",
            "town_lake_2",
            "forest_middle_1",
            "forest_middle_2",
            "forrest_bottom_1",
            "forrest_bottom_2"};
}

/// A clip of still animations of these names and lengths (ms); `looping` names those that repeat.
inline std::shared_ptr<spriter::AnimationSet> stillClip(const std::string& name,
                                                        const std::vector<std::pair<std::string, int>>& animations,
                                                        const std::vector<std::string>& looping = {}) {
    auto set = std::make_shared<spriter::AnimationSet>();
    set->name = name;
    int id = 0;
    for (const auto& [animation, length] : animations) {
        auto played = std::make_shared<spriter::Animation>();
        played->name = animation;
        // Ids follow the order of the list, so in the treasure clip spawn is 0, idle 1, open 2 and
        // shake 3.
        played->id = id++;
        played->length = length;
        // A name missing from `looping` plays once; with the default empty list nothing repeats.
        played->looping = std::find(looping.begin(), looping.end(), animation) != looping.end();
        played->mainline->keys.push_back(std::make_shared<spriter::MainlineKey>());
        set->animationList.push_back(played);
        // The list and the map share the same animation object. Names should differ within a clip:
        // with a duplicate, the list would hold both but the map only the later one.
        set->animationsByName[animation] = played;
    }
    return set;
}

class PicturesTest : public hearth::test::AtlasFixture {
protected:
    static constexpr int UNIT = 100;  // px

    void SetUp() override {
        device(1280);
        // The atlases have to be on disk before the loads below ask for them.
        writeAtlas("assets/texturePacker/exports-jpgxr/loadingTextures.png",
                   "assets/texturePacker/exports-jpgxr/loadingTextures.xml", hearth::test::Encoding::Png, {"bar"});
        writeAtlas("assets/texturePacker/exports-jpgxr/gameTextures.png",
                   "assets/texturePacker/exports-jpgxr/gameTextures.xml", hearth::test::Encoding::Png, gamePictures());
        writeAtlas("assets/texturePacker/atf/win/townTextures.atf",
                   "assets/texturePacker/exports-jpgxr/townTextures.xml", hearth::test::Encoding::Ktx, townPictures());
        // Clips and font are switched off here because SetUp supplies both itself further down;
        // the test folder gets only the atlases. The game group is loaded in a second step, after
        // the first has settled.
        hearth::Textures::init({.loader = &loader, .folder = folder(), .loadClips = false, .loadFont = false});
        settle();
        hearth::Textures::loadBatch(hearth::Textures::GAME_TEXTURE_GROUP);
        settle();
        hearth::Textures::clips().adopt({
            {"treasure",
             stillClip("treasure", {{"spawn", 500}, {"idle", 1200}, {"open", 500}, {"shake", 300}}, {"idle", "shake"})},
            {"fish", stillClip("fish", {{"underwater", 800}, {"jump", 1000}})},
            {"fisherman", stillClip("fisherman", {{"idle", 2400}}, {"idle"})},
            {"bacon", stillClip("bacon", {{"idle", 1200}}, {"idle"})},
            {"butcher", stillClip("butcher", {{"idle", 1400}, {"look", 1800}}, {"idle"})},
            {"blacksmith", stillClip("blacksmith", {{"idle", 1000}}, {"idle"})},
        });

        registerFont();
        // The engine gets the manual clock before the game is made, so the game never runs on real
        // time.
        engine::setClock(clock);
        // These settings are static and outlive a test. Some tests change them, such as the mode
        // or the texture scale, so they are put back before the next game is created from them.
        Game::slowFactor = 1;
        Game::fastFactor = 1;
        Game::scale = 1;
        Game::textureScale = 1;
        Game::mode = "normal";
        Game::setUnitSize(UNIT);
        game = engine::make<Game>(nullptr, "normal");
        game->start();
    }

    void TearDown() override {
        game->stop();
        game->destroy();
        game.reset();
        // Retired objects are still allocated until this call, so it has to come before the count
        // of live entities.
        engine::releaseRetired();
        EXPECT_EQ(Entity::liveCount(), 0U);
        // A delayed call still waiting could fire in a later test, so none may be left either.
        EXPECT_EQ(hearth::Delay::pending(), 0U);
        engine::FontRegistry::clear();
        hearth::GpuText::reset();
        hearth::Textures::destroy();
        AtlasFixture::TearDown();
    }

    /// The floating words' font: digits and signs as blocks.
    static void registerFont() {
        hearth::GpuText::init(nullptr);
        // One blank page serves for all glyphs: each points to the same 6 x 8 px area and moves on
        // by 8 px, so at the font's own size a text of three signs, such as +25, advances 24 px.
        engine::Bitmap page(16, 16);
        std::string chars;
        for (const char c : std::string(" +-%0123456789")) {
            // A glyph's id is its character code, for example 43 for the plus sign and 48 for 0.
            chars +=
                "<char id=\"" + std::to_string(static_cast<int>(c)) +
                "\" x=\"0\" y=\"0\" width=\"6\" height=\"8\" xoffset=\"0\" yoffset=\"0\" xadvance=\"8\" page=\"0\"/>";
        }
        auto font = std::make_shared<engine::BitmapFont>(engine::BitmapFont::parse(
            "<?xml version=\"1.0\"?><font><info face=\"Blocks\" size=\"10\"/><common lineHeight=\"12\" base=\"10\" "
            "scaleW=\"16\" scaleH=\"16\" pages=\"1\"/><pages><page id=\"0\" file=\"blocks_0.png\"/></pages><chars>" +
                chars + "</chars></font>",
            "blocks.fnt"));
        engine::FontRegistry::add(hearth::GpuText::REGULAR_FONT, font, {engine::Texture::fromBitmap(page)});
    }

    /// One frame of `ms` wall time, then the end of the loop's turn.
    void frame(double ms = 17) {
        // The clock moves first, so timers and the game see the new time in the same frame.
        // Retired objects are released last, after the tick, so that code still running in the
        // frame can use them.
        clock->advance(engine::Ms{ms});
        engine::timers().update(clock->now());
        engine::tweens().update();
        game->tick();
        engine::releaseRetired();
    }
    void run(double ms) {
        // Time passes in whole frames and is rounded up: run(200) takes 12 frames and so 204 ms,
        // while run(0) does nothing. Checks close to a deadline must allow for this.
        for (double t = 0; t < ms; t += 17) {
            frame();
        }
    }

    // Each test gets a new fixture object and with it a new clock, so no time carries over from
    // the test before.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<Game> game;
};

}  // namespace game::test
