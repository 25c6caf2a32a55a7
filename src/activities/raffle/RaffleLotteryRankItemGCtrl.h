#pragma once

#include <optional>
#include <string>

#include "activities/binders/C504_raffle/com_lotteryRankItem.h"
#include "net/protocol/S2C_common_raffle_history.h"
#include "presentation/screens/GCtrl.h"

namespace Toolkit {
class Loader;
class TextField;
}  // namespace Toolkit

namespace ProjectApp {

// One past draw in the winners list: its date, the winner's name, picture and flag, the prize
// and the tickets. Its children are fetched by RaffleLotteryRankItemGCtrlRealize.
class RaffleLotteryRankItemGCtrl : public QuorelCore::GCtrl<UI::C504_raffle::com_lotteryRankItem> {
  public:
    explicit RaffleLotteryRankItemGCtrl(Toolkit::Object* component) : GCtrl(component) {}

    Toolkit::TextField* text_days = nullptr;
    Toolkit::TextField* text_playerName = nullptr;
    Toolkit::TextField* text_lottey = nullptr;
    Toolkit::TextField* text_ticket = nullptr;
    Toolkit::Loader* gld_head = nullptr;
    Toolkit::Loader* gld_country = nullptr;
    // None for a payload that is not a HistoryInfo.
    std::optional<Protocol::HistoryInfo> info;

    void SetData(const QuorelCore::Payload& data) override;
    void OnFreshView() override;

    // What the server sent, when it is safe to show: a picture only from an https address, a
    // country only as a plain code; empty otherwise, which shows the default head or flag.
    static std::string SafeIcon(const Protocol::HistoryInfo& winner);
    static std::string SafeCountry(const Protocol::HistoryInfo& winner);
};

// The winners list cell its list makes.
class RaffleLotteryRankItemGCtrlRealize : public RaffleLotteryRankItemGCtrl {
  public:
    using RaffleLotteryRankItemGCtrl::RaffleLotteryRankItemGCtrl;
    void OnBind() override;
};

}  // namespace ProjectApp
