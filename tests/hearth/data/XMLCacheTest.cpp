/*
 * Covers the XML cache from encoding to lookup: documents are packed into one compressed file
 * under the application folder, read by init and then answered by name. Each test works in its own
 * temporary folder, writes the cache bytes it wants and calls init again, which replaces what the
 * cache held before. The cases go from a good cache through a missing one and damaged ones to
 * loose XML files that override it.
 */
#include "hearth/data/XMLCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/Zlib.h"

namespace hearth {
namespace {

namespace fs = std::filesystem;

class XMLCacheTest : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        _folder = fs::temp_directory_path() / ("xmlcache-" + std::to_string(getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        fs::create_directories(app() / "data");
    }
    void TearDown() override { fs::remove_all(_folder); }

    fs::path app() const { return _folder / "app"; }
    fs::path cacheFile() const { return app() / XMLCache::CACHE_FILE; }
    void writeCache(const engine::Bytes& bytes) const { engine::writeFile(cacheFile(), bytes); }

    fs::path _folder;
};

// The keys are names without folder or extension, so "game" stands for the loose file
// data/game.xml.
const std::map<std::string, std::string> DOCUMENTS = {
    {"game", R"(<game><hero speed="7"/></game>)"},
    {"waves", R"(<waves><wave id="1"/></waves>)"},
};

TEST_F(XMLCacheTest, answersTheBakedDocumentsByName) {
    writeCache(XMLCache::encode(DOCUMENTS));
    XMLCache::init(app());

    const pugi::xml_document* game = XMLCache::getXml("game");
    // An assertion, not an expectation, because the next line dereferences the pointer.
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->child("game").child("hero").attribute("speed").as_int(), 7);
    EXPECT_STREQ(XMLCache::requireXml("waves").child("waves").child("wave").attribute("id").value(), "1");
    EXPECT_EQ(XMLCache::getXml("store"), nullptr);
    // Decoding gives back the exact source texts, not only equivalent XML.
    EXPECT_EQ(XMLCache::decode(engine::readFile(cacheFile()), "cache"), DOCUMENTS);
}

TEST_F(XMLCacheTest, aMissingDocumentOrCacheNamesTheCacheFile) {
    // No cache file at all is accepted by init. The lack shows only on lookup: getXml answers
    // null, while requireXml throws with the path of the cache and the quoted document name.
    XMLCache::init(app());
    EXPECT_EQ(XMLCache::getXml("game"), nullptr);
    try {
        XMLCache::requireXml("game");
        FAIL() << "a missing document must throw";
    } catch (const engine::FileError& error) {
        EXPECT_EQ(error.path(), cacheFile().string());
        EXPECT_NE(std::string(error.what()).find("\"game\""), std::string::npos) << error.what();
    }
}

TEST_F(XMLCacheTest, aDamagedCacheStopsStartUpWithItsName) {
    // The damage is placed at successive layers: the file, its compression, the AMF value inside,
    // the type of an entry and finally the XML text. An empty file counts as damaged, unlike a
    // missing one.
    const engine::Bytes good = XMLCache::encode(DOCUMENTS);
    auto notXml = engine::AmfObject::anonymous();
    notXml->set("game", "<game/>");
    auto brokenXml = engine::AmfObject::anonymous();
    brokenXml->set("game", std::make_shared<engine::AmfXml>(engine::AmfXml{.text = "<game>"}));
    const std::vector<std::pair<const char*, engine::Bytes>> cases = {
        {"empty", {}},
        {"not zlib", {'<', 'g', 'a', 'm', 'e', '>'}},
        {"cut short", engine::Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
        {"no object", engine::zlibCompress(engine::AmfWriter::encode(engine::AmfValue("game")))},
        {"not AMF", engine::zlibCompress(engine::Bytes{0x7f, 0x01})},
        {"a text, not XML", engine::zlibCompress(engine::AmfWriter::encode(notXml))},
        {"XML not well-formed", engine::zlibCompress(engine::AmfWriter::encode(brokenXml))},
        // An array whose one element refers back to the array: read, refused, and let go of without a leak.
        {"an array that holds itself", engine::zlibCompress(engine::Bytes{0x09, 0x03, 0x01, 0x09, 0x00})},
    };
    for (const auto& [what, bytes] : cases) {
        writeCache(bytes);
        try {
            XMLCache::init(app());
            // Records the failure without leaving the test, so the remaining kinds of damage are
            // still tried.
            ADD_FAILURE() << what << ": a damaged cache must throw";
        } catch (const engine::FileError& error) {
            EXPECT_NE(std::string(error.what()).find(cacheFile().string()), std::string::npos)
                << what << ": " << error.what();
        }
    }
}

TEST_F(XMLCacheTest, looseFilesWinOnlyInDeveloperBuildsAndAreWrittenBack) {
    writeCache(XMLCache::encode(DOCUMENTS));
    engine::writeText(app() / "data/game.xml", R"(<game><hero speed="9"/></game>)");

    // Without options the loose file is ignored, so the baked speed of 7 answers although the file
    // on disk says 9.
    XMLCache::init(app());
    EXPECT_EQ(XMLCache::requireXml("game").child("game").child("hero").attribute("speed").as_int(), 7);

    const fs::path rewritten = _folder / "project/data/campaign.dat";
    XMLCache::init(app(), {.looseFiles = true, .rewriteFile = rewritten});
    EXPECT_EQ(XMLCache::requireXml("game").child("game").child("hero").attribute("speed").as_int(), 9);
    // The rewritten cache merges both sources: game comes from the loose file, and waves, which
    // has none, is carried over from the old cache.
    const auto texts = XMLCache::decode(engine::readFile(rewritten), rewritten.string());
    EXPECT_EQ(texts.at("game"), R"(<game><hero speed="9"/></game>)");
    EXPECT_EQ(texts.at("waves"), DOCUMENTS.at("waves"));

    // A cache that cannot be written stays behind, and the loose file still answers.
    XMLCache::init(app(), {.looseFiles = true, .rewriteFile = cacheFile() / "not-a-folder/campaign.dat"});
    EXPECT_EQ(XMLCache::requireXml("game").child("game").child("hero").attribute("speed").as_int(), 9);

    // The file is spoilt after init, so the throw shows that a loose file is read again on lookup.
    // A broken document throws even from getXml, which answers null for an absent one.
    engine::writeText(app() / "data/game.xml", "<game>");
    EXPECT_THROW(XMLCache::getXml("game"), engine::FileError);
}

}  // namespace
}  // namespace hearth
