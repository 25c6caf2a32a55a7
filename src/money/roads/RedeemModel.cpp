/*
 * Turns the server's provider groups into one flat card list, cached until InitGiftCardList runs
 * again.
 */
#include "money/roads/RedeemModel.h"

namespace ProjectApp {

void RedeemModel::SetCountries(std::vector<std::string> countries) {
    countriesList = std::move(countries);
    // Kept apart from the list so that an empty answer still counts as received.
    hasCountries = true;
}

const std::vector<DiamondCardData>& RedeemModel::GiftCardList() {
    if (!mGiftCardList) {
        InitGiftCardList();
    }
    return *mGiftCardList;
}

void RedeemModel::InitGiftCardList() {
    if (!mGiftCardList) {
        mGiftCardList = std::make_unique<std::vector<DiamondCardData>>();
    }
    mGiftCardList->clear();
    // Without a base list the cache is empty but exists, so GiftCardList does not build it again
    // by itself; a newly set giftCardBaseList shows up after another InitGiftCardList.
    if (!giftCardBaseList) {
        return;
    }
    for (const Protocol::DiamondTypeCardData& group : *giftCardBaseList) {
        if (!group.gifts) {
            continue;
        }
        for (const Protocol::Gifts& gift : *group.gifts) {
            mGiftCardList->emplace_back(gift.id, gift.currency.value_or(""),
                                        group.provider.value_or(""), gift.credit, gift.amount,
                                        gift.expire);
        }
    }
}

}  // namespace ProjectApp
