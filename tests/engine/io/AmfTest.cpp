#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

AmfValue decode(const Bytes& bytes) {
    AmfReader reader(bytes);
    AmfValue value = reader.read();
    EXPECT_TRUE(reader.atEnd());
    return value;
}

std::shared_ptr<AmfArray> dense(std::vector<AmfValue> items) {
    auto array = std::make_shared<AmfArray>();
    array->dense = std::move(items);
    return array;
}

std::shared_ptr<AmfObject> anonymous(AmfMembers members) {
    auto object = AmfObject::anonymous();
    object->dynamicMembers = std::move(members);
    return object;
}

/// Writes the value, expects exactly these bytes, and reads them back to an equal value.
void expectBytes(const AmfValue& value, const Bytes& bytes) {
    EXPECT_EQ(AmfWriter::encode(value), bytes);
    EXPECT_EQ(decode(bytes), value);
}

TEST(Amf3, IntegersUseTheShortestU29AndDoublesOutsideTwentyNineBits) {
    struct Case {
        std::int64_t value;
        Bytes bytes;
    };
    const Case cases[] = {
        {0, {0x04, 0x00}},
        {127, {0x04, 0x7F}},                           // seven bits fit one byte
        {128, {0x04, 0x81, 0x00}},                     // 1 in the high group, flagged by 0x80; then 0
        {16383, {0x04, 0xFF, 0x7F}},                   // two full groups of seven bits
        {16384, {0x04, 0x81, 0x80, 0x00}},             // 1, 0, 0 in groups of seven
        {2097151, {0x04, 0xFF, 0xFF, 0x7F}},           // 21 bits: three full groups
        {2097152, {0x04, 0x80, 0xC0, 0x80, 0x00}},     // 2^21: groups 0, 0x40, 0 of seven bits, then a byte of eight
        {268435455, {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},   // 2^28 - 1, the largest: 0x3F, 0x7F, 0x7F, 0xFF
        {-1, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},          // 29 bits of ones
        {-268435456, {0x04, 0xC0, 0x80, 0x80, 0x00}},  // -2^28, the smallest: only the sign bit, 0x10000000
        // 2^28 as an IEEE double, big-endian: exponent 1023 + 28 = 0x41B, no mantissa.
        {268435456, {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        // -(2^28 + 1): the sign, the same exponent, and the mantissa bit for 2^-28: bit 24, the low bit of byte 5.
        {-268435457, {0x05, 0xC1, 0xB0, 0, 0, 0x01, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AmfWriter::encode(c.value), c.bytes) << c.value;
        EXPECT_EQ(decode(c.bytes).number(), static_cast<double>(c.value)) << c.value;
    }
}

TEST(Amf3, ScalarsStringsAndPlainContainers) {
    expectBytes({}, {0x00});
    expectBytes(nullptr, {0x01});
    expectBytes(false, {0x02});
    expectBytes(true, {0x03});
    expectBytes(1.5, {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0});
    expectBytes("", {0x06, 0x01});                      // length 0, inline flag
    expectBytes("hé", {0x06, 0x07, 0x68, 0xC3, 0xA9});  // three UTF-8 bytes: 3 << 1 | 1
    expectBytes(std::make_shared<AmfXml>(AmfXml{"<a/>", false}), {0x0B, 0x09, '<', 'a', '/', '>'});
    expectBytes(std::make_shared<AmfXml>(AmfXml{"<a/>", true}), {0x07, 0x09, '<', 'a', '/', '>'});
    expectBytes(std::make_shared<AmfDate>(AmfDate{0}), {0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0});
    expectBytes(std::make_shared<AmfByteArray>(AmfByteArray{{1, 2, 3}}), {0x0C, 0x07, 1, 2, 3});

    // An array with no dense part and one associative member: count 0, "k" (1 << 1 | 1), true, the empty key.
    auto mixed = std::make_shared<AmfArray>();
    mixed->associative.emplace_back("k", true);
    expectBytes(mixed, {0x09, 0x01, 0x03, 'k', 0x03, 0x01});

    // A fixed vector of two ints, each a big-endian 32-bit word.
    auto ints = std::make_shared<AmfVector>();
    ints->element = AmfVector::Element::Int;
    ints->fixed = true;
    ints->ints = {1, -1};
    expectBytes(ints, {0x0D, 0x05, 0x01, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF});

    // A dictionary of one entry with strong keys: the count, the flag, then key and value.
    auto dictionary = std::make_shared<AmfDictionary>();
    dictionary->entries.emplace_back("k", 1);
    expectBytes(dictionary, {0x11, 0x03, 0x00, 0x06, 0x03, 'k', 0x04, 0x01});
}

TEST(Amf3, RepeatedStringsAndObjectsAreReferences) {
    auto shared = anonymous({{"a", 1}});
    const Bytes bytes = {
        0x09, 0x09, 0x01,              // an array of 4 dense items (4 << 1 | 1); no associative part
        0x06, 0x07, 'a',  'b',  'c',   // "abc" inline: string 0
        0x06, 0x00,                    // "abc" again: string reference 0 (0 << 1)
        0x0A, 0x0B, 0x01,              // an object with inline traits, dynamic, no sealed members; class ""
        0x03, 'a',  0x04, 0x01, 0x01,  // member "a" (string 1) = 1, then the empty name ends the members
        0x0A, 0x02,                    // the same object: object reference 1 (the array is object 0)
    };
    expectBytes(dense({"abc", "abc", shared, shared}), bytes);

    auto items = decode(bytes).array();
    ASSERT_TRUE(items);
    EXPECT_EQ(items->dense[2].object(), items->dense[3].object());
    EXPECT_EQ(items->dense[2].object()->get("a").integer(), 1);
}

TEST(Amf3, TraitsAreReferencedByLaterObjectsOfTheSameShape) {
    // Two anonymous objects: the second refers to the first's traits (0 << 2 | 01) and names "a" by reference.
    expectBytes(dense({anonymous({{"a", 1}}), anonymous({{"a", 2}})}),
                {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01, 0x0A, 0x01, 0x00, 0x04, 0x02, 0x01});

    // A vector of two typed objects "P" with sealed x and y: 2 sealed << 4 | not dynamic | 011 = 0x23.
    auto first = AmfObject::typed("P", {"x", "y"});
    first->set("x", 5);
    first->set("y", 0.5);
    auto second = AmfObject::typed("P", {"x", "y"});
    second->set("x", 6);
    second->set("y", nullptr);
    auto points = std::make_shared<AmfVector>();
    points->typeName = "P";
    points->objects = {first, second};
    expectBytes(points, {
                            0x10, 0x05, 0x00, 0x03, 'P',              // 2 items, not fixed, element type "P" (string 0)
                            0x0A, 0x23, 0x00, 0x03, 'x',  0x03, 'y',  // traits: class "P" by reference, x, y
                            0x04, 0x05, 0x05, 0x3F, 0xE0, 0,    0,   0, 0, 0, 0,  // x = 5, y = 0.5
                            0x0A, 0x01, 0x04, 0x06, 0x01,                         // traits 0; x = 6, y = null
                        });
    EXPECT_FALSE(decode(AmfWriter::encode(points)).vector()->objects[1].object()->dynamic);
}

TEST(Amf3, ReadsBackSharedObjectsAsOne) {
    auto piece = AmfObject::typed("Piece", {"name"});
    piece->set("name", "arm");
    auto root = anonymous({{"byId", anonymous({{"7", piece}})}, {"list", dense({piece, piece})}});
    AmfValue read = decode(AmfWriter::encode(root));
    auto list = read.object()->get("list").array();
    EXPECT_EQ(read.object()->get("byId").object()->get("7").object(), list->dense[0].object());
    EXPECT_EQ(list->dense[1].object()->get("name").string(), "arm");
    EXPECT_EQ(read, AmfValue(root));
}

TEST(Amf3, RejectsTruncatedDataAtEveryLength) {
    auto object = AmfObject::typed("P", {"x"});
    object->set("x", "text");
    auto vector = std::make_shared<AmfVector>();
    vector->element = AmfVector::Element::Double;
    vector->doubles = {1, 2};
    const Bytes whole = AmfWriter::encode(dense({object, 300000, 2.5, vector, "abc"}));
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(AmfReader(cut).read(), AmfError) << length;
    }
}

TEST(Amf3, RejectsBadReferencesHugeLengthsAndUnknownKinds) {
    const std::pair<const char*, Bytes> cases[] = {
        {"string reference 1 of 0", {0x06, 0x02}},
        {"object reference 0 of 0", {0x0A, 0x00}},
        {"object reference 1 of 1", {0x09, 0x03, 0x01, 0x09, 0x02}},  // an array holding object 1, not yet made
        {"traits reference 0 of 0", {0x0A, 0x01}},
        {"bytes announced", {0x06, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}},  // a string of 2^28 - 1 bytes
        {"count of", {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},        // an array of 2^28 - 1 items
        {"count of", {0x0F, 0x05, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}},  // two doubles announced, one there
        {"sealed members", {0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01}},
        {"unknown type marker 0x12", {0x12}},
        {"externalizable", {0x0A, 0x07, 0x03, 'E'}},
    };
    for (const auto& [message, bytes] : cases) {
        EXPECT_THAT([&] { AmfReader(bytes).read(); }, testing::ThrowsMessage<AmfError>(testing::HasSubstr(message)))
            << message;
    }
}

TEST(Amf3, BoundsTheNestingDepth) {
    const auto nested = [](int arrays) {
        Bytes bytes;
        for (int i = 0; i < arrays; ++i) {
            bytes.insert(bytes.end(), {0x09, 0x03, 0x01});  // an array of one item
        }
        bytes.push_back(0x01);
        return bytes;
    };
    EXPECT_NO_THROW(decode(nested(AmfReader::MAX_DEPTH)));
    EXPECT_THAT([&] { AmfReader(nested(AmfReader::MAX_DEPTH + 1)).read(); },
                testing::ThrowsMessage<AmfError>(testing::HasSubstr("deeper")));
    EXPECT_THAT([&] { AmfReader(nested(100000)).read(); }, testing::Throws<AmfError>());

    AmfValue deep = nullptr;
    for (int i = 0; i <= AmfWriter::MAX_DEPTH; ++i) {
        deep = dense({deep});
    }
    EXPECT_THROW(AmfWriter::encode(deep), AmfError);
}

TEST(Amf3, DecodeNamesTheFile) {
    EXPECT_THAT([] { AmfReader::decode(Bytes{0x0A}, "saves.dat"); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("saves.dat: ")));
}

}  // namespace
}  // namespace engine
