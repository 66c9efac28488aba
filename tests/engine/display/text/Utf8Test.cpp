/*
 * Runs UTF-8 decoding over a table of well-formed and malformed byte strings, then checks encoding
 * by a round trip. Broken input does not stop decoding: each broken piece becomes one U+FFFD and
 * the bytes after it are still read.
 */
#include "engine/display/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, DecodesWholeSequencesAndReplacesEachBrokenOneOnce) {
    constexpr char32_t X = REPLACEMENT_CHARACTER;
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string codes;
    };
    // The number of X shows where a sequence stops being possible. E2 82 is a valid start, so cut
    // short it gives one X; in E0 80 80 the second byte already rules out E0, so all three bytes
    // give their own. Literals are split after \x80 and \x82 because a following a, b or A would
    // be read as a hex digit.
    const Case cases[] = {
        {"ascii", "Ab ", U"Ab "},
        {"two, three and four bytes", "\xC3\x80\xE2\x82\xAC\xF0\x9F\x8E\xB8", U"\u00C0\u20AC\U0001F3B8"},
        {"largest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"overlong two bytes", "\xC0\x80", std::u32string{X, X}},
        {"overlong three bytes",
         "\xE0\x80\x80"
         "a",
         std::u32string{X, X, X, U'a'}},
        {"surrogate", "\xED\xA0\x80", std::u32string{X, X, X}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", std::u32string{X, X, X, X}},
        {"stray continuation",
         "a\x80"
         "b",
         std::u32string{U'a', X, U'b'}},
        {"cut short by ascii",
         "\xE2\x82"
         "A",
         std::u32string{X, U'A'}},
        {"cut short by the end", "a\xF0\x9F\x8E", std::u32string{U'a', X}},
        {"never a lead byte", "\xFF\xFE", std::u32string{X, X}},
        {"a lead byte breaking a sequence starts the next", "\xC3\xC3\xA9", std::u32string{X, U'\u00E9'}},
        {"nul is text", std::string("a\0b", 3), std::u32string{U'a', 0, U'b'}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(decodeUtf8(test.bytes), test.codes) << test.name;
    }
}

TEST(Utf8, EncodesWhatItDecodes) {
    const std::string text = "Ça va? Größe: 5€ \U0001F3B8";
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
    // Neither value has a UTF-8 form, so each comes out as EF BF BD, the bytes of U+FFFD.
    EXPECT_EQ(encodeUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine
