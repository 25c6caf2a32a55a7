#pragma once

#include "core/module/BaseCtrl.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

// The template-built gift balance page's road: it asks for the gift or coin records and hands
// every user info that carries some on as 307 (gifts) and 308 (coins).
class BalanceCtrl : public QuorelCore::BaseCtrl {
  public:
    void FetchGiftsListBalance();
    void FetchCreditListBalance();
    void On_S2C_info(const QuorelCore::BaseS2CJsonProto& message);

  protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddServerListener() override;
};

}  // namespace ProjectApp
