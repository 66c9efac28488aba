/*
 * Turns an upgrade's next cost into what a card shows and whether it can be bought. Price, text
 * and affordability all go through the state first, so the special costs are never treated as
 * amounts of gold.
 */
#include "screens/shop/cards/CardPrice.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "game/model/GameModel.h"
#include "hearth/locale/Strings.h"

namespace screens {

PriceState CardPrice::state(const game::ShopItemData& item) {
    const double cost = item.upgradeCost();
    // NaN equals nothing, so without its own test it would pass the comparison below as ForSale.
    if (item.isFullyUpgraded() || std::isnan(cost)) {
        return PriceState::SoldOut;
    }
    return cost == CAGED ? PriceState::Caged : PriceState::ForSale;
}

int CardPrice::cost(const game::ShopItemData& item) {
    return state(item) == PriceState::ForSale ? engine::toInt(item.upgradeCost()) : 0;
}

std::string CardPrice::text(const game::ShopItemData& item) {
    switch (state(item)) {
        case PriceState::SoldOut:
            return hearth::getString("SHOP_SOLD_OUT", true);
        case PriceState::Caged:
            return "???";
        case PriceState::ForSale:
            break;
    }
    return std::to_string(cost(item)) + " " + hearth::getString("GOLD_SUFFIX");
}

bool CardPrice::affordable(const game::ShopItemData& item) {
    return state(item) == PriceState::ForSale && game::GameModel::gold() >= item.upgradeCost();
}

}  // namespace screens
