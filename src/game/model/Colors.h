/*
 * Gives each colour a compile-time integer laid out as 0xRRGGBB, with the top byte of the 32 bits
 * left zero, so no alpha is included. There is nothing to initialise, and the values can be used
 * in other constant expressions.
 */
#pragma once
/// The game's named colours (24-bit RGB): the ground, the shop's cards, coins, notes, floating and interface texts.

#include <cstdint>

namespace game {

struct Colors {
    static constexpr std::uint32_t GAME_GROUND_GRASS = 0x478740;
    static constexpr std::uint32_t GAME_GROUND_DIRT = 0x65533B;
    static constexpr std::uint32_t GAME_GROUND_ROCK = 0x383A35;
    // Split by bytes, this is red 0x6C (108), green 0xCC (204) and blue 0x35 (53).
    static constexpr std::uint32_t CARD_GREEN = 0x6CCC35;
    static constexpr std::uint32_t CARD_ORANGE = 0xCC7235;
    static constexpr std::uint32_t CARD_BLUE = 0x5A9AB5;
    static constexpr std::uint32_t CARD_RED = 0xCB3535;
    static constexpr std::uint32_t COIN_YELLOW = 0xE5D022;
    static constexpr std::uint32_t NOTE_BLUE = 0x6FDAF9;
    static constexpr std::uint32_t FLOATY_RED = 0x770704;
    static constexpr std::uint32_t FLOATY_GREEN = 0x8EE72F;
    static constexpr std::uint32_t TEXT_BLACK_BROWN = 0x3E3931;
    static constexpr std::uint32_t TEXT_DARK_BROWN = 0x3E3C2B;
    static constexpr std::uint32_t TEXT_BROWN = 0x76552C;
    static constexpr std::uint32_t TEXT_GREEN = 0x619D44;
    static constexpr std::uint32_t TEXT_LIME_GREEN = 0xB0EC3D;
    static constexpr std::uint32_t TEXT_ENDLESS_GREEN = 0x80B807;
    // Equal to COIN_YELLOW. FLOATY_RED and TEXT_RED, FLOATY_WHITE and TEXT_ALMOST_WHITE, and
    // TEXT_LIGHT_GREY and TEXT_TAN are pairs of equals too, so a value cannot be turned back into
    // one name, and changing one of a pair leaves the other as it was.
    static constexpr std::uint32_t TEXT_GOLD = 0xE5D022;
    static constexpr std::uint32_t TEXT_GOLD_DARK = 0xBBA31D;
    static constexpr std::uint32_t TEXT_RED = 0x770704;
    static constexpr std::uint32_t TEXT_BRIGHT_RED = 0xE9292C;
    static constexpr std::uint32_t TEXT_LIGHT_TAN = 0xE3E5BA;
    static constexpr std::uint32_t TEXT_LIGHTER_TAN = 0xD1C7B0;
    static constexpr std::uint32_t TEXT_RED_LIGHT = 0xC63030;
    static constexpr std::uint32_t FLOATY_WHITE = 0xDDDDDD;
    static constexpr std::uint32_t TEXT_GREY = 0x494B4B;
    static constexpr std::uint32_t TEXT_LIGHT_GREY = 0xB3AE9F;
    static constexpr std::uint32_t TEXT_LIGHT_GREY2 = 0xCCD5C0;
    static constexpr std::uint32_t TEXT_ALMOST_BLACK = 0x23221F;
    static constexpr std::uint32_t TEXT_ALMOST_WHITE = 0xDDDDDD;
    static constexpr std::uint32_t TEXT_TAN = 0xB3AE9F;
    static constexpr std::uint32_t TEXT_ORANGE = 0xFF9933;
    static constexpr std::uint32_t TEXT_GREY_GOLD = 0xBDAA0D;
    // Red is zero here, so hexadecimal text made from this value needs padding to six digits.
    static constexpr std::uint32_t TEXT_BLUE = 0x004F69;
};

}  // namespace game
