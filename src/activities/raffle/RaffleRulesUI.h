#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Button;
class Controller;
class List;
class Object;
}  // namespace Toolkit

namespace UI::C504_raffle {
class com_lotteryRules;
}  // namespace UI::C504_raffle

namespace ProjectApp {

class RaffleModel;
class RaffleRulesUICtrl;

// The raffle's rules: one picture per page with the page marker following the scroll. When it
// has closed the raffle's opening sequence goes on. The children are fetched by
// RaffleRulesRealize.
class RaffleRulesUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "RaffleRulesUI";

    explicit RaffleRulesUI(QuorelCore::BaseUICtrl& uiCtrl);

    Toolkit::Controller* cont_lotteryRules = nullptr;
    Toolkit::List* list_lotteryList = nullptr;
    Toolkit::Button* btn_close = nullptr;
    RaffleRulesUICtrl* ctrl = nullptr;
    UI::C504_raffle::com_lotteryRules* ui = nullptr;
    RaffleModel* model = nullptr;

    // The page of the first item in view.
    void SelectVisiblePage();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnClose() override;

  private:
    void RuleRenderer(int index, Toolkit::Object& item);
};

}  // namespace ProjectApp
