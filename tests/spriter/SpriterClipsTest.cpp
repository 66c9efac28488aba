/*
 * Tests that animation sets survive the trip through the clip cache and that SpriterClips reports
 * what it can't load or find. One fixture document is read at two scales; encodeCache or
 * SpriterClips::write stores both sets together, and decoding or loading picks one of the two.
 * Intact, damaged and absent cache files are tried in a temporary folder, by a direct load, which
 * throws, and through a Loader, which answers by a signal.
 */
#include "spriter/SpriterClips.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Error.h"
#include "engine/core/Object.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Zlib.h"
#include "spriter/ClipPlayback.h"
#include "spriter/Fixture.h"

namespace spriter {
namespace {

/// A fresh folder for one test, removed at the end.
class Folder {
public:
    Folder() {
        // mkdtemp writes the letters it chooses over the six X's, so it needs the string's own
        // writable buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "riffwarden-clips-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
    }
    ~Folder() {
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::filesystem::remove_all(_path, ignored);
    }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

SetsByName hero(double scale) {
    auto set = readAnimationSet(test::HERO, "hero.scml", scale, "hero");
    // The name is set after reading, as bakeClips does too, and equals the key the set is stored
    // under.
    set->name = "hero";
    return {{"hero", set}};
}

TEST(SpriterClipsTest, KeepsOneDefinitionAndRestoresWhatTheModelShares) {
    const auto bytes = encodeCache(hero(0.5), hero(1));
    // The flag chooses the definition: false gives the first set passed to encodeCache, at scale
    // 0.5, and true the second, at scale 1.
    const SetsByName standard = decodeCache(bytes, false, "cache.bin");
    const SetsByName high = decodeCache(bytes, true, "cache.bin");
    const AnimationSet& set = *high.at("hero");
    EXPECT_EQ(set.prefix, "hero/");
    EXPECT_EQ(set.parentFolder, "hero");
    EXPECT_EQ(set.name, "hero");
    // This compares pointers: the list and the map must lead to one animation, not to two equal
    // copies. The same holds for the piece of a timeline's child further down.
    EXPECT_EQ(set.animationList[0], set.animationsByName.at("walk"));
    const Animation& walk = *set.animationList[0];
    EXPECT_EQ(walk.mainline->keys.back()->refs, walk.mainline->keys.front()->refs);
    EXPECT_EQ(walk.timelineList[0]->keys[0]->child->piece, set.piecesByFolderId.at("0_0"));
    EXPECT_FALSE(set.getByName("fall")->looping);
    EXPECT_EQ(walk.timelineList[0]->keys[1]->spin, -1);

    // Played back, the stored set poses as the one read, and the standard one at half the size.
    ClipPlayback read(hero(1).at("hero"));
    ClipPlayback stored(high.at("hero"));
    ClipPlayback small(standard.at("hero"));
    // All three clips get the same calls, so their poses belong to the same moment and can be
    // compared number by number.
    for (ClipPlayback* clip : {&read, &stored, &small}) {
        clip->play("walk");
        clip->update(150);
    }
    for (std::size_t t : {0u, 1u}) {
        const PiecePose& expected = *read.imageOfTimeline(t);
        EXPECT_DOUBLE_EQ(stored.imageOfTimeline(t)->x, expected.x);
        EXPECT_DOUBLE_EQ(stored.imageOfTimeline(t)->rotation, expected.rotation);
        EXPECT_DOUBLE_EQ(small.imageOfTimeline(t)->y, expected.y / 2);
    }
}

TEST(SpriterClipsTest, AMissingOrDamagedCacheIsAnErrorThatNamesTheFile) {
    Folder folder;
    const auto good = encodeCache(hero(0.5), hero(1));
    engine::writeFile(folder / "truncated.bin", std::span(good).first(good.size() / 2));
    engine::writeFile(folder / "garbage.bin", std::vector<std::uint8_t>{1, 2, 3, 4});
    // This file unpacks and decodes well, but holds a bare number where the sets are expected.
    engine::writeFile(folder / "other.bin", engine::zlibCompress(engine::AmfWriter::encode(engine::AmfValue(7))));
    // An array whose one element refers back to the array: refused, and let go of without a leak.
    engine::writeFile(folder / "loop.bin", engine::zlibCompress(engine::Bytes{0x09, 0x03, 0x01, 0x09, 0x00}));
    for (const char* name : {"absent.bin", "truncated.bin", "garbage.bin", "other.bin", "loop.bin"}) {
        SpriterClips clips;
        try {
            clips.load(folder / name, 1);
            // Reached only if the load did not throw; the failure is recorded and the loop goes on
            // to the next file.
            ADD_FAILURE() << name;
        } catch (const engine::FileError& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
}

TEST(SpriterClipsTest, EveryBackgroundLoadAnswersOnce) {
    Folder folder;
    SpriterClips::write(folder / "cache.bin", hero(0.5), hero(1));
    engine::Loader loader(2);
    for (const char* name : {"cache.bin", "absent.bin"}) {
        SpriterClips clips;
        int loaded = 0;
        std::vector<std::string> failures;
        clips.loaded.add(engine::application(), [&loaded] { ++loaded; });
        clips.failed.add(engine::application(), [&failures](const std::string& why) { failures.push_back(why); });
        clips.load(loader, (folder / name).string(), 0.5);
        // Both the answer and the checks need the work done, so the loader is run dry while clips
        // and the counters it calls back into are still alive.
        loader.finishAll();
        // The sum catches both mistakes: 0 means no answer, 2 means a second one or both signals
        // at once.
        EXPECT_EQ(loaded + failures.size(), 1u) << name;
        if (failures.empty()) {
            // Loading at 0.5 must take the standard definition, where this piece is 20 wide.
            EXPECT_EQ(clips.get("hero")->piecesByFolderId.at("0_0")->width, 20);
        } else {
            EXPECT_NE(failures[0].find(name), std::string::npos) << failures[0];
        }
    }
}

TEST(SpriterClipsTest, AnUnknownClipIsAnErrorAndClipsOfANameShareTheirSet) {
    SpriterClips clips;
    clips.adopt(hero(1));
    EXPECT_EQ(clips.get("hero"), clips.get("hero"));
    try {
        clips.get("orc");
        ADD_FAILURE();
    } catch (const engine::Error& error) {
        EXPECT_STREQ(error.what(), "[SpriterClips] Unable to find spriterClip: orc");
    }
}

}  // namespace
}  // namespace spriter
