/*
 * Builds a clip cache in memory from the hero fixture, encodes it to AMF bytes and reads those
 * bytes back into animation sets. The cache holds one definition under "sd", made at scale 0.5,
 * and one under "hd", made at scale 1, and a flag chooses which of them is read. The tests change
 * the AMF value tree between building and encoding, so the reader meets streams that a plain
 * export would not give. One test checks that shared records stay shared past unknown members, the
 * other that damage ends in an error naming the file and the fault.
 */
#include "spriter/CacheReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Error.h"
#include "engine/io/AmfWriter.h"
#include "spriter/Fixture.h"

namespace spriter {
namespace {

using engine::AmfObject;
using engine::AmfValue;

// The name is set by hand and must match the map key, since the helpers below find the set under
// "hero".
SetsByName hero(double scale) {
    auto set = readAnimationSet(test::HERO, "hero.scml", scale, "hero");
    set->name = "hero";
    return {{"hero", set}};
}

// Holds only for members that are objects. The helpers below chain it without checks, so they need
// a tree whose path to the record is still whole.
std::shared_ptr<AmfObject> member(const std::shared_ptr<AmfObject>& object, const char* name) {
    return object->get(name).object();
}

/// The hero's set of one definition in a cache value, and the first key of the walk's first timeline.
std::shared_ptr<AmfObject> heroSet(const AmfValue& root, const char* definition) {
    return member(member(root.object(), definition), "hero");
}
std::shared_ptr<AmfObject> walk(const AmfValue& root) {
    return member(member(heroSet(root, "hd"), "animationsByName"), "walk");
}
// The key is reached through the shared records of the tree, so a change made to it shows in
// whatever is encoded afterwards.
std::shared_ptr<AmfObject> firstKey(const AmfValue& root) {
    return walk(root)->get("timelineList").vector()->objects[0].object()->get("keys").vector()->objects[0].object();
}

// Encoding happens on each call, so damage done to the tree beforehand reaches the reader.
SetsByName read(const AmfValue& root, bool high) {
    return readCacheSets(engine::AmfWriter::encode(root), high, "cache.bin");
}

TEST(CacheReaderTest, StepsOverWhatTheModelDoesNotHoldAndStillSharesTheRecordsAfterIt) {
    AmfValue root = cacheValue(hero(0.5), hero(1));
    // Before the set's members, a member of every kind the model never reads: each is entered in the stream's
    // tables, and the references after it must still find their records.
    auto old = heroSet(root, "hd");
    // This set has one extra sealed member in front of the original ones, so the reader has to
    // step over all of the odd values before it meets a member it knows.
    auto set = AmfObject::typed("AnimationSet", {"unknown"});
    auto odd = std::make_shared<engine::AmfArray>();
    auto dictionary = std::make_shared<engine::AmfDictionary>();
    dictionary->entries.emplace_back(AmfValue(AmfObject::anonymous()), AmfValue(true));
    auto numbers = std::make_shared<engine::AmfVector>();
    numbers->element = engine::AmfVector::Element::Double;
    numbers->doubles = {1, 2};
    odd->dense = {AmfValue(std::make_shared<engine::AmfXml>(engine::AmfXml{"<a/>", true})),
                  AmfValue(std::make_shared<engine::AmfDate>()),
                  AmfValue(std::make_shared<engine::AmfByteArray>(engine::AmfByteArray{{1, 2, 3}})),
                  AmfValue(numbers),
                  AmfValue(dictionary),
                  AmfValue("a text seen once")};
    odd->associative.emplace_back("named", AmfObject::typed("Unknown", {"a"}));
    set->sealed[0].second = odd;
    for (const auto& field : old->sealed) {
        set->sealed.push_back(field);
    }
    member(root.object(), "hd")->set("hero", set);
    // A number stored as text reads as nothing.
    member(member(heroSet(root, "hd"), "piecesByFolderId"), "0_1")->set("width", "20");

    const SetsByName sets = read(root, true);
    const AnimationSet& high = *sets.at("hero");
    EXPECT_EQ(high.prefix, "hero/");
    ASSERT_EQ(high.animationList.size(), 2u);
    // Equality of pointers is the point here: the list and the map must lead to one animation, not
    // to two equal copies. The same goes for the piece compared below.
    EXPECT_EQ(high.animationList[0], high.animationsByName.at("walk"));
    const Animation& walked = *high.animationList[0];
    // In the XML the walk's last mainline key shows only the body while its first shows body and
    // arm, so the equal refs belong to a closing key that the XML does not list.
    EXPECT_EQ(walked.mainline->keys.back()->refs, walked.mainline->keys.front()->refs);
    EXPECT_EQ(walked.timelineList[0]->keys[0]->child->piece, high.piecesByFolderId.at("0_0"));
    EXPECT_EQ(high.piecesByFolderId.at("0_0")->width, 40);
    EXPECT_EQ(high.piecesByFolderId.at("0_1")->width, 0);
    // The body is 40 wide in the XML. The low definition was read at scale 0.5 and so gives 20.
    EXPECT_EQ(read(root, false).at("hero")->piecesByFolderId.at("0_0")->width, 20);
}

TEST(CacheReaderTest, ADamagedCacheIsAnErrorThatNamesTheFileAndTheFault) {
    // The flag says which definition to read and has to pick the one that was damaged, as the
    // other may still read without an error.
    struct Case {
        const char* fault;
        std::function<void(const AmfValue&)> damage;
        bool high;
        const char* message;
    };
    const Case cases[] = {
        {"no such definition", [](const AmfValue& root) { root.object()->dynamicMembers.pop_back(); }, true,
         "not a clip cache: it has no \"hd\" sets"},
        {"sets that are no object", [](const AmfValue& root) { root.object()->set("sd", 7); }, false,
         "the sets are not an object"},
        {"an empty set", [](const AmfValue& root) { member(root.object(), "hd")->set("hero", nullptr); }, true,
         "the set \"hero\" is empty"},
        {"a key without a pose", [](const AmfValue& root) { firstKey(root)->set("child", nullptr); }, true,
         "a timeline key has no piece to show"},
        {"an animation without a mainline", [](const AmfValue& root) { walk(root)->set("mainline", nullptr); }, true,
         "the animation \"walk\" has no mainline"},
        {"a pose that shows a timeline",
         [](const AmfValue& root) {
             member(firstKey(root), "child")->set("piece", AmfObject::typed("Timeline", {"id"}));
         },
         true, "expected a record of class Piece, found \"Timeline\""},
        {"a pose that shows its own key",
         [](const AmfValue& root) { member(firstKey(root), "child")->set("piece", firstKey(root)); }, true,
         "expected a record of class Piece, found another value"},
        {"a key's pose that is a set's list",
         [](const AmfValue& root) { firstKey(root)->set("child", heroSet(root, "hd")->get("animationList")); }, true,
         "expected a record of class Child"},
        {"a definition that shares the other's records",
         [](const AmfValue& root) { member(root.object(), "hd")->set("hero", heroSet(root, "sd")); }, true,
         "expected a record of class AnimationSet, found another value"},
    };
    for (const Case& c : cases) {
        // The damage changes the tree in place, so each case needs a newly built one.
        AmfValue root = cacheValue(hero(0.5), hero(1));
        // A key that is its own piece forms a ring of shared pointers, which would never be freed
        // unless the ring is broken on leaving the scope.
        const engine::AmfReleaseAtExit release(root);  // some damage makes records hold themselves
        c.damage(root);
        EXPECT_THAT([&] { read(root, c.high); }, testing::ThrowsMessage<engine::FileError>(
                                                     testing::StartsWith(std::string("cache.bin: ") + c.message)))
            << c.fault;
    }
    // Cut anywhere, the stream ends in an error too.
    const auto bytes = engine::AmfWriter::encode(cacheValue(hero(0.5), hero(1)));
    // Lengths go up in steps of 7 from an empty stream and stop at least two bytes short of the
    // whole, so the complete stream is never among them.
    for (std::size_t length = 0; length + 1 < bytes.size(); length += 7) {
        EXPECT_THROW(readCacheSets(std::span(bytes).first(length), true, "cache.bin"), engine::FileError) << length;
    }
}

}  // namespace
}  // namespace spriter
