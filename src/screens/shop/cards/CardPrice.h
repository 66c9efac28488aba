#pragma once
/// What a card says about the next level of its upgrade: for sale at a price, still caged (a guest follower not
/// yet rescued), or sold out. An upgrade whose price list ends before its levels do counts as sold out.

#include <string>

#include "game/model/ShopItemData.h"

namespace screens {

enum class PriceState { ForSale, Caged, SoldOut };

struct CardPrice {
    /// The price that cannot be paid: a caged guest follower's.
    static constexpr double CAGED = -1;

    static PriceState state(const game::ShopItemData& item);
    /// The price in whole gold; 0 unless for sale.
    static int cost(const game::ShopItemData& item);
    /// "250 G", "???" or "SOLD OUT".
    static std::string text(const game::ShopItemData& item);
    /// For sale and within the current gold.
    static bool affordable(const game::ShopItemData& item);
};

}  // namespace screens
