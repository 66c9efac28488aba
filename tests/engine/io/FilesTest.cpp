/*
 * Exercises file access, the host's paths, zlib and JSON against real files in temporary folders.
 * Besides the plain round trips it checks failures: errors must carry the path or the name the
 * caller gave, and damaged or oversized compressed data must throw.
 */
#include "engine/io/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/io/TempFolder.h"
#include "engine/io/Zlib.h"

namespace engine {
namespace {

using test::TempFolder;
using testing::HasSubstr;

TEST(Files, WriteReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    TempFolder folder;
    const auto path = folder / "saves/slot.dat";
    // Nothing has made "saves" before this, so writing creates the parent folder. The first
    // content is longer than the second, so a file that was overwritten but not cut would keep a
    // tail.
    writeText(path, "a much longer first content");
    writeFile(path, Bytes{1, 2, 3});
    EXPECT_EQ(readFile(path), (Bytes{1, 2, 3}));
    // The exact listing would also reveal a temporary file left beside the target.
    EXPECT_EQ(listFolder(folder / "saves"), std::vector<std::string>{"slot.dat"});
    EXPECT_TRUE(fileExists(path));
    EXPECT_FALSE(fileExists(folder / "saves"));
    EXPECT_TRUE(folderExists(folder / "saves"));
}

TEST(Files, ListsSortedAndMakesNestedFolders) {
    TempFolder folder;
    makeFolders(folder / "a/b/c");
    // Written in reverse order, so the listing can't be sorted merely by creation.
    writeText(folder / "a/z.txt", "z");
    writeText(folder / "a/m.txt", "m");
    EXPECT_EQ(listFolder(folder / "a"), (std::vector<std::string>{"b", "m.txt", "z.txt"}));
    EXPECT_TRUE(folderExists(folder / "a/b/c"));
}

TEST(Files, ErrorsNameTheFile) {
    TempFolder folder;
    const auto missing = (folder / "missing.xml").string();
    try {
        readText(missing);
        FAIL();
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), missing);
        EXPECT_THAT(error.what(), HasSubstr("missing.xml"));
    }
    writeText(folder / "file", "x");
    // A regular file stands where a folder is wanted, first as the target itself and then as the
    // parent of a new file.
    EXPECT_THROW(makeFolders(folder / "file"), FileError);
    EXPECT_THROW(writeText(folder / "file/inside", "x"), FileError);
    EXPECT_THROW(listFolder(folder / "nowhere"), FileError);
}

TEST(Files, PathsHoldWhatTheHostSets) {
    // Set and read through static functions, so these values outlive the test within the process.
    Paths::set({.application = "/opt/game", .storage = "/home/player/.game"});
    EXPECT_EQ(Paths::get().application, "/opt/game");
    EXPECT_EQ(Paths::get().storage, "/home/player/.game");
}

TEST(Zlib, RoundTripsWithAHeaderAndRejectsDamage) {
    Bytes text(5000, 'a');
    text[100] = 'b';
    Bytes packed = zlibCompress(text);
    ASSERT_GE(packed.size(), 2U);
    EXPECT_EQ(packed[0], 0x78);  // deflate with a 32 KiB window
    // Zlib's two header bytes, read as one big-endian number, must be a multiple of 31: 0x78 0x9C,
    // for instance, is 30876 = 31 * 996.
    EXPECT_EQ((packed[0] * 256 + packed[1]) % 31, 0);
    EXPECT_EQ(zlibUncompress(packed, text.size()), text);

    // The second argument is an upper limit on the output: 5000 was accepted above, 4999 is one
    // byte too few.
    EXPECT_THAT([&] { zlibUncompress(packed, text.size() - 1); },
                testing::ThrowsMessage<ZlibError>(HasSubstr("larger than")));
    // Six bytes take away the four of the checksum and the last two of the deflate data.
    Bytes truncated(packed.begin(), packed.end() - 6);
    EXPECT_THROW(zlibUncompress(truncated, 1 << 20), ZlibError);
    Bytes damaged = packed;
    damaged[packed.size() - 1] ^= 0xFF;  // the checksum
    EXPECT_THROW(zlibUncompress(damaged, 1 << 20), ZlibError);
    EXPECT_THROW(zlibUncompress(Bytes{1, 2, 3, 4}, 1 << 20), ZlibError);
    // Empty input still packs into a valid stream, and a limit of 0 is enough for it.
    EXPECT_EQ(zlibUncompress(zlibCompress({}), 0), Bytes{});
}

TEST(Json, ParsesWritesAndNamesTheFile) {
    TempFolder folder;
    writeJsonFile(folder / "a.json", nlohmann::json{{"gold", 5}, {"name", "é"}});
    EXPECT_EQ(readJsonFile(folder / "a.json")["gold"], 5);
    EXPECT_EQ(writeJson(nlohmann::json{{"x", 1}}), "{\"x\":1}");
    // The text comes from memory, so the name passed in is all that the error can report.
    EXPECT_THAT([] { parseJson("{\"x\": ", "cloud.json"); },
                testing::ThrowsMessage<FileError>(HasSubstr("cloud.json")));
}

}  // namespace
}  // namespace engine
