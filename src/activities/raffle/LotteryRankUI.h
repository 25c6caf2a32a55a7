#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Button;
class List;
class Object;
}  // namespace Toolkit

namespace UI::C504_raffle {
class com_lotteryRank;
}  // namespace UI::C504_raffle

namespace ProjectApp {

class LotteryRankUICtrl;
class RaffleLotteryRankItemGCtrl;
class RaffleModel;

// The raffle's winners list: one cell per past draw in the server's order, cells reused while
// scrolling. The children are fetched by LotteryRankUIRealize.
class LotteryRankUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "LotteryRankUI";

    explicit LotteryRankUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~LotteryRankUI() override;

    Toolkit::List* list_lotteryList = nullptr;
    Toolkit::Button* btn_close = nullptr;
    LotteryRankUICtrl* ctrl = nullptr;
    RaffleModel* model = nullptr;
    UI::C504_raffle::com_lotteryRank* ui = nullptr;
    std::map<Toolkit::Object*, std::unique_ptr<RaffleLotteryRankItemGCtrl>> mLotteryRankItems;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnOpen(const QuorelCore::Payload& arg) override;

  private:
    void RankRenderer(int index, Toolkit::Object& item);
};

}  // namespace ProjectApp
