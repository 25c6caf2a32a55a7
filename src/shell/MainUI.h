#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Object;
}  // namespace Toolkit

namespace UI::MM508_main {
class com_main;
}  // namespace UI::MM508_main

namespace ProjectApp {

class MainModel;
class MainUICtrl;

// The lobby: the best score and the seven entries. Every entry but the cash shop closes the lobby
// before its message goes out, so no other full screen is ever open together with it. While
// open it keeps the bottom banner requested and turns the back key into a request to quit.
class MainUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "MainUI";

    explicit MainUI(QuorelCore::BaseUICtrl& uiCtrl);

    MainUICtrl* ctrl = nullptr;
    MainModel* model = nullptr;
    UI::MM508_main::com_main* ui = nullptr;

    // The timed cash mode's countdown text on the cash-shop button.
    void UpdateTimer(std::string_view text);
    // Shows the shop or the cash shop by the gift switch, and the cash shop's timer page.
    void SetShopBtnState();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnUpdate() override;
    void OnInit() override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnOpen(const QuorelCore::Payload& arg) override;

  private:
    void BindEntry(Toolkit::Object* button);
    void OnBtnClick(const Toolkit::Object* button);
    void ShowBestScore();
    void RequestBanner();
    void CheckBackKey();
    bool CoveredAboveTop() const;
};

}  // namespace ProjectApp
