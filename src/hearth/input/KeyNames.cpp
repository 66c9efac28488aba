/*
 * Answers both lookups from maps that are built on the first call and kept for the rest of the
 * run. Names must match exactly, in upper case.
 */
#include "hearth/input/KeyNames.h"

#include <map>
#include <string>

namespace hearth {

namespace {
constexpr int DIGIT_0 = 48;
constexpr int LETTER_A = 65;
constexpr int NUMPAD_0 = 96;
constexpr int F1 = 112;
constexpr int FUNCTION_KEYS = 15;
constexpr int ANDROID_BACK = 0x1000016;

std::map<std::string, int, std::less<>> makeCodes() {
    std::map<std::string, int, std::less<>> codes = {
        {"BACKSPACE", 8},       {"TAB", 9},    {"ENTER", 13},   {"SHIFT", 16},     {"CONTROL", 17}, {"ALTERNATE", 18},
        {"ESCAPE", 27},         {"SPACE", 32}, {"PAGE_UP", 33}, {"PAGE_DOWN", 34}, {"END", 35},     {"HOME", 36},
        {"LEFT", 37},           {"UP", 38},    {"RIGHT", 39},   {"DOWN", 40},      {"INSERT", 45},  {"DELETE", 46},
        {"BACK", ANDROID_BACK},
    };
    const char* digits[10] = {"NUMBER_0", "NUMBER_1", "NUMBER_2", "NUMBER_3", "NUMBER_4",
                              "NUMBER_5", "NUMBER_6", "NUMBER_7", "NUMBER_8", "NUMBER_9"};
    for (int digit = 0; digit < 10; ++digit) {
        codes[digits[digit]] = DIGIT_0 + digit;
        codes["NUMPAD_" + std::to_string(digit)] = NUMPAD_0 + digit;
    }
    for (int letter = 0; letter < 26; ++letter) {
        // Letters and codes advance together: for "C", `letter` is 2 and the code 67.
        codes[std::string(1, static_cast<char>('A' + letter))] = LETTER_A + letter;
    }
    for (int key = 0; key < FUNCTION_KEYS; ++key) {
        // Names count from 1 and codes from `F1`, so the last pass stores "F15" as 126.
        codes["F" + std::to_string(key + 1)] = F1 + key;
    }
    return codes;
}

int lookUp(const std::map<std::string, int, std::less<>>& table, std::string_view name) {
    auto found = table.find(name);
    // No key has code 0, so 0 marks an unknown key name. For locations 0 is also "STANDARD", so an
    // unknown location reads as that one.
    return found != table.end() ? found->second : 0;
}
}  // namespace

int KeyNames::keyCode(std::string_view name) {
    static const auto codes = makeCodes();
    return lookUp(codes, name);
}

int KeyNames::keyLocation(std::string_view name) {
    static const std::map<std::string, int, std::less<>> locations = {
        {"STANDARD", 0}, {"LEFT", 1}, {"RIGHT", 2}, {"NUM_PAD", 3}};
    return lookUp(locations, name);
}

}  // namespace hearth
