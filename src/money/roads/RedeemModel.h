#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/module/BaseModel.h"
#include "money/roads/DiamondCardData.h"
#include "net/protocol/S2C_gift_list.h"

namespace ProjectApp {

// The gift-card catalogue of the run: the countries served, the chosen one and its cards. It is
// kept while the shop is closed and never stored.
class RedeemModel : public QuorelCore::BaseModel {
  public:
    std::vector<std::string> countriesList;
    // The last accepted card list by provider; null until one is accepted.
    std::shared_ptr<std::vector<Protocol::DiamondTypeCardData>> giftCardBaseList;

    const std::string& GiftCountry() const { return giftCountry; }
    void SetGiftCountry(std::string code) { giftCountry = std::move(code); }
    bool HasCountries() const { return hasCountries; }
    void SetCountries(std::vector<std::string> countries);

    // The flattened catalogue, built on first read.
    const std::vector<DiamondCardData>& GiftCardList();
    // One card per gift, provider groups and their gifts in server order; each card takes its
    // group's provider.
    void InitGiftCardList();

  protected:
    void OnInit() override { giftCountry.clear(); }
    void OnReset() override {}
    void OnDispose() override {}

  private:
    std::string giftCountry;
    bool hasCountries = false;
    std::unique_ptr<std::vector<DiamondCardData>> mGiftCardList;
};

}  // namespace ProjectApp
