/*
 * Registers plain structs as AMF classes and moves them through a binder: struct to AMF value to
 * bytes, and back again. One test fixes the exact bytes, one sends a whole tree of records both
 * ways, and one reads an object whose members don't match the registered ones. The last two share
 * the registration in classes().
 */
#include "engine/io/AmfClasses.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/AmfWriter.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Stats {
    std::int64_t kills = 0;
};

struct Slot {
    int gold = 0;
    double ratio = 0;
    bool done = false;
    std::string name;
    std::vector<std::string> party;
    std::map<std::string, int> levels;
    std::shared_ptr<Stats> stats;
    // Registered as a property with a getter and a setter instead of a member pointer, so reading
    // can change the value on its way in.
    int capped = 0;
};

// Three ways to reach a slot, so that one record can be written behind several references.
struct Root {
    std::shared_ptr<Slot> first;
    std::shared_ptr<Slot> second;
    std::vector<std::shared_ptr<Slot>> all;
};

// The names given here are the ones stored in the data and need not match the C++ ones: a Slot is
// stored as "SaveGameData".
AmfClasses classes() {
    AmfClasses registry;
    registry.add<Stats>("gameStats").field("kills", &Stats::kills);
    registry.add<Slot>("SaveGameData")
        .field("gold", &Slot::gold)
        .field("ratio", &Slot::ratio)
        .field("done", &Slot::done)
        .field("name", &Slot::name)
        .vector("party", &Slot::party, "String")
        .field("levels", &Slot::levels)
        .field("stats", &Slot::stats)
        .property<int>(
            "capped", [](const Slot& slot) { return slot.capped; },
            [](Slot& slot, int value) { slot.capped = std::min(value, 10); });
    registry.add<Root>("saveData").field("first", &Root::first).field("second", &Root::second).field("all", &Root::all);
    return registry;
}

TEST(AmfClasses, RecordsAreTypedObjectsWithSealedMembersInOrder) {
    AmfClasses registry;
    registry.add<Stats>("S").field("kills", &Stats::kills);
    AmfBinder binder(registry);
    auto stats = std::make_shared<Stats>(Stats{5});
    // 1 sealed member << 4 | not dynamic | inline traits and object: 0x13; class "S"; member "kills"; integer 5.
    EXPECT_EQ(AmfWriter::encode(binder.write(stats)),
              (Bytes{0x0A, 0x13, 0x03, 'S', 0x0B, 'k', 'i', 'l', 'l', 's', 0x04, 0x05}));
    EXPECT_EQ(registry.find("S")->names(), std::vector<std::string>{"kills"});
    EXPECT_EQ(registry.find("T"), nullptr);
}

TEST(AmfClasses, RoundTripsFieldsAndKeepsSharedRecordsShared) {
    AmfClasses registry = classes();
    auto slot = std::make_shared<Slot>();
    slot->gold = 5000;
    slot->ratio = 0.25;
    slot->done = true;
    slot->name = "Ana";
    slot->party = {"archer", "healer"};
    slot->levels = {{"sword", 3}};
    slot->stats = std::make_shared<Stats>(Stats{1LL << 40});  // beyond 29 bits: stored as a double
    slot->capped = 7;
    // The same slot goes in three times. Copies made on writing or reading would show up in the
    // pointer comparisons below.
    auto root = std::make_shared<Root>(Root{slot, slot, {slot}});

    AmfBinder writing(registry);
    Bytes bytes = AmfWriter::encode(writing.write(root));
    // A fresh binder, so the sharing found below has to come from the bytes and not from what the
    // first binder met while writing.
    AmfBinder reading(registry);
    auto read = reading.read<Root>(AmfReader::decode(bytes, "saves.dat"));
    ASSERT_TRUE(read && read->first);
    // These compare pointers, not contents: three equal but separate slots would fail.
    EXPECT_EQ(read->first, read->second);
    EXPECT_EQ(read->all.at(0), read->first);
    EXPECT_EQ(read->first->gold, 5000);
    EXPECT_EQ(read->first->ratio, 0.25);
    EXPECT_TRUE(read->first->done);
    EXPECT_EQ(read->first->name, "Ana");
    EXPECT_EQ(read->first->party, slot->party);
    EXPECT_EQ(read->first->levels, slot->levels);
    EXPECT_EQ(read->first->stats->kills, 1LL << 40);
    EXPECT_EQ(read->first->capped, 7);

    // Decoded again without the binder, because the element type name is visible only in the AMF
    // value; the struct holds plain strings.
    AmfValue stored = AmfReader::decode(bytes, "saves.dat");
    auto party = stored.object()->get("first").object()->get("party").vector();
    ASSERT_TRUE(party);
    EXPECT_EQ(party->typeName, "String");
}

TEST(AmfClasses, ReadingMatchesByNameAndGoesThroughSetters) {
    AmfClasses registry = classes();
    // Members in another order, one unknown, most missing.
    auto object = AmfObject::typed("SaveGameData", {"capped", "unknown", "gold"});
    // The setter stores min(99, 10), which is why 10 is expected below.
    object->set("capped", 99);
    object->set("unknown", "x");
    object->set("gold", 12);
    AmfBinder binder(registry);
    auto slot = binder.read<Slot>(AmfValue(object));
    EXPECT_EQ(slot->gold, 12);
    EXPECT_EQ(slot->capped, 10);
    // Members missing from the data keep the defaults of a new Slot.
    EXPECT_EQ(slot->name, "");
    EXPECT_EQ(slot->stats, nullptr);

    // The object's class is "SaveGameData", so asking for Stats must throw instead of returning an
    // empty record. A null value is no mismatch and reads as a null pointer.
    EXPECT_THROW(binder.read<Stats>(AmfValue(object)), AmfError);
    EXPECT_EQ(binder.read<Stats>(nullptr), nullptr);
}

}  // namespace
}  // namespace engine
