#pragma once
/// The five languages the game ships.

namespace hearth {

struct LocaleType {
    static constexpr const char* EN = "en_US";
    static constexpr const char* DE = "de_DE";
    static constexpr const char* ES = "es_ES";
    static constexpr const char* FR = "fr_FR";
    static constexpr const char* IT = "it_IT";
};

}  // namespace hearth
