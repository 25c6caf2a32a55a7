#pragma once

#include <string>

#include "core/module/BaseCtrl.h"
#include "net/protocol/S2C_gift_list.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

// The template-built shop pages' road to the gift-card messages: it asks for countries, cards
// and redeems, and hands every answer on to the pages as 304, 305 and 306.
class MmRedeemCtrl : public QuorelCore::BaseCtrl {
  public:
    void FetchCountryList();
    void FetchGiftList(const std::string& code);
    // True when the cached user info cannot tell; otherwise whether its balance covers the gift.
    bool RedeemBeforeCheck(const Protocol::Gifts& gift) const;
    // `phone` goes as null when empty or white space only.
    void DoRedeem(const Protocol::Gifts& gift, const std::string& email, const std::string& phone);

    void OnS2C_gift_country(const QuorelCore::BaseS2CJsonProto& message);
    void OnS2C_gift_list(const QuorelCore::BaseS2CJsonProto& message);
    void OnS2C_redeem(const QuorelCore::BaseS2CJsonProto& message);

  protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddServerListener() override;
};

}  // namespace ProjectApp
