#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "activities/wakeup/WakeUpItemGCtrl.h"
#include "presentation/BaseUI.h"
#include "util/text/CompatableValues.h"

namespace Toolkit {
class Button;
class Controller;
class List;
class Object;
class TextField;
}  // namespace Toolkit

namespace UI::C502_wakeUp {
class com_wakeUp;
}  // namespace UI::C502_wakeUp

namespace ProjectApp {

class InfoModel;
class WakeUpUICtrl;

// The wake-up screen: the invited friends, the inactive ones, the commission received and
// pending, one row per friend, and the wake-up, help and invite buttons. The figures read 0 until
// the first user info has come. Every setter skips a child that is not cached, so the working
// form WakeUpUIRealize (which fetches the children) is the one made.
class WakeUpUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "WakeUpUI";
    static constexpr const char* FreeStatistic = "wakeUp_ui_wakeup_btn_click";
    using ItemCtrls =
        QuorelCore::CompatableValues<Toolkit::Object*, std::unique_ptr<WakeUpItemGCtrl>>;

    explicit WakeUpUI(QuorelCore::BaseUICtrl& uiCtrl);

    WakeUpUICtrl* ctrl = nullptr;
    InfoModel* infoModel = nullptr;
    UI::C502_wakeUp::com_wakeUp* com_wakeUp = nullptr;

    Toolkit::TextField* text_allFriends = nullptr;
    Toolkit::TextField* text_activedNumber = nullptr;
    Toolkit::TextField* text_receivedReward = nullptr;
    Toolkit::TextField* text_pendingReward = nullptr;
    Toolkit::Button* btn_free = nullptr;
    Toolkit::Button* btn_invited = nullptr;
    Toolkit::Button* btn_needHelp = nullptr;
    Toolkit::Button* btn_close = nullptr;
    Toolkit::Controller* cont_friendIsNull = nullptr;
    Toolkit::List* list_friendList = nullptr;
    // A cell's controller, made on first use.
    std::unique_ptr<ItemCtrls> mWakeUpItems;

    // The four figures and the free button.
    void SetWakeUpInfo();
    // The list's row count from the commission list.
    void SetWakeUpSeasonInfo();
    void SetFriendIsNullStatus();
    void WakeUpItemRenderList(int index, Toolkit::Object& item);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnClose() override;

  private:
    // The commission list when there is one with rows; null otherwise.
    const std::vector<Protocol::WakeUpCommission>* Commissions() const;
    ItemCtrls& Items();
};

}  // namespace ProjectApp
