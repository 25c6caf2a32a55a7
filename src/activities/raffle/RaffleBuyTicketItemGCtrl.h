#pragma once

#include <cstdint>

#include "activities/binders/C504_raffle/com_ticketAndDiamond.h"
#include "net/protocol/Conf.h"
#include "presentation/screens/GCtrl.h"

namespace Toolkit {
class Button;
class Controller;
class TextField;
}  // namespace Toolkit

namespace ProjectApp {

class RaffleModel;

// One pack of the raffle shop: its tickets, its discounted price and its buy button, which is
// a video ticket on the first position while one is offered. Its children are fetched by
// RaffleBuyTicketItemGCtrlRealize.
class RaffleBuyTicketItemGCtrl : public QuorelCore::GCtrl<UI::C504_raffle::com_ticketAndDiamond> {
  public:
    static constexpr const char* VideoTag = "raffle_ad_ticket";

    RaffleBuyTicketItemGCtrl(Toolkit::Object* component, RaffleModel* raffleModel)
        : GCtrl(component), model(raffleModel) {}

    Toolkit::TextField* text_number = nullptr;
    Toolkit::TextField* text_ticketNumber = nullptr;
    Toolkit::Button* btn_buy = nullptr;
    Toolkit::Controller* cont_video = nullptr;
    RaffleModel* model = nullptr;
    // The shop position.
    int32_t Index = 0;
    Protocol::RaffleTicket ticket;

    void SetData(int32_t position, const Protocol::RaffleTicket& pack);
    void InitUI() override;
    void OnFreshView() override;

  private:
    void OnBuy();
};

// The shop cell its list makes.
class RaffleBuyTicketItemGCtrlRealize : public RaffleBuyTicketItemGCtrl {
  public:
    using RaffleBuyTicketItemGCtrl::RaffleBuyTicketItemGCtrl;
    void OnBind() override;
};

}  // namespace ProjectApp
