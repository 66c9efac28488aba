#pragma once
/// The wave files: "waves" holds the campaign's twenty waves, "waves_day2" the second day's, which the game plays
/// again and again in ten rounds of copies, each round faster and more crowded.

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/modes/BaseWave.h"

namespace game {

class WaveFile {
public:
    WaveFile() = delete;

    static inline const std::string FIRST_DAY = "waves";
    static inline const std::string SECOND_DAY = "waves_day2";
    /// Rounds of copies that follow the second day's own waves.
    static constexpr int DAY2_ROUNDS = 10;

    /// Every `wave` element at any depth, in document order. A file without waves, and a group without a kind or
    /// with a kind that is no enemy, are refused with a FileError that names the document and the wave: the game
    /// would otherwise stop in the middle of a match. A value that is not a number reads as 0 (or unset).
    static std::vector<std::shared_ptr<BaseWave>> read(const pugi::xml_document& document, const std::string& name);
    /// The second day's rounds appended to its waves; `gameSpeed` is the speed the rounds multiply.
    static void addDay2Rounds(std::vector<std::shared_ptr<BaseWave>>& waves, double gameSpeed);
};

}  // namespace game
