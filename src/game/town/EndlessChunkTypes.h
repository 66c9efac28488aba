#pragma once
/// The names of the escape road's chunks, which the run's director picks and the chunk spawner lays out, and of
/// the lava pits' three shapes with their art and the rims that do not burn.

#include <array>
#include <string>

namespace game {

struct EndlessChunkTypes {
    static inline const std::string INTRO = "intro";
    static inline const std::string BASIC_PIT = "pitSquare1";
    static inline const std::string IMP_PITS = "impPits";
    static inline const std::string PIT_LONG_VT = "pitLongVt";
    /// Has no layout: the director never picks it.
    static inline const std::string PIT_LONG_HZ = "pitLongHz";
    static inline const std::string GOLD_BONUS_SMALL = "goldBonusSmall";
    static inline const std::string GOLD_BONUS_LARGE = "goldBonusLarge";
};

/// A pit's look: its picture, the rim on each side that the hero may tread on (shares of the unscaled picture's
/// width and height) and its size over the world scale.
struct PitShape {
    std::string type;
    std::string texture;
    double marginAcross;
    double marginDown;
    double scale;
};

struct PitTypes {
    static inline const std::string RECT = "normal";
    static inline const std::string SQUARE = "square";
    static inline const std::string TALL = "tall";

    /// The shape of that type; an unknown type is an error.
    static const PitShape& shape(const std::string& type);
    static const std::array<PitShape, 3>& all();
};

}  // namespace game
