#pragma once
/// Turns UTF-8 text into code points. Text comes from save files, string tables and players' names, so a bad
/// byte never stops it: each broken sequence becomes one replacement character and decoding goes on.

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Overlong forms, surrogates, code points past U+10FFFF, stray continuation bytes and sequences cut short are
/// each replaced by one U+FFFD; the byte that broke a sequence starts the next one.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
