/*
 * Holds the XML helpers to a forgiving reading of numbers and an exact report of broken markup.
 * Both number readers run over one table, so they are checked on the same blank, signed,
 * hexadecimal and malformed texts.
 */
#include "engine/io/Xml.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Error.h"

namespace engine {
namespace {

TEST(Xml, ReadsNumbersLeniently) {
    struct Case {
        const char* text;
        double real;  // NaN where the text is not a number
        std::int64_t integer;
    };
    for (const Case& c : {Case{"", 0, 0}, Case{"  ", 0, 0}, Case{"12", 12, 12}, Case{" 3.7 ", 3.7, 3},
                          Case{"-2.5", -2.5, -2}, Case{"+4", 4, 4}, Case{"0xFF00FF", 0xFF00FF, 0xFF00FF},
                          Case{"0x", NAN, 0}, Case{"abc", NAN, 0}, Case{"3px", NAN, 0}, Case{"1e3", 1000, 1000}}) {
        double real = lenientReal(c.text);
        // NaN never equals itself, so these cases need their own check.
        if (std::isnan(c.real)) {
            EXPECT_TRUE(std::isnan(real)) << c.text;
        } else {
            EXPECT_EQ(real, c.real) << c.text;
        }
        // The integer drops the fraction towards zero, so "-2.5" gives -2, and bad text gives 0
        // instead of NaN.
        EXPECT_EQ(lenientInt(c.text), c.integer) << c.text;
    }
}

TEST(Xml, AttributesMissingReadAsZero) {
    pugi::xml_document document = parseXml(R"(<unit hp=" 40 " speed="1.5" colour="0x00FF00" name="orc"/>)", "u.xml");
    pugi::xml_node unit = document.child("unit");
    EXPECT_EQ(attributeInt(unit, "hp"), 40);
    EXPECT_EQ(attributeReal(unit, "speed"), 1.5);
    EXPECT_EQ(attributeInt(unit, "colour"), 0x00FF00);
    EXPECT_EQ(attributeInt(unit, "armour"), 0);
    EXPECT_EQ(attributeReal(unit, "armour"), 0);
    // Present but not a number gives NaN, unlike a missing attribute.
    EXPECT_TRUE(std::isnan(attributeReal(unit, "name")));
}

TEST(Xml, ParseErrorNamesTheFileAndLine) {
    EXPECT_THAT([] { parseXml("<waves>\n<wave>\n</waves>", "data/waves.xml"); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("data/waves.xml: line 3")));
}

}  // namespace
}  // namespace engine
