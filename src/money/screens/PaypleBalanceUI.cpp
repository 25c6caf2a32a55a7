#include "money/screens/PaypleBalanceUI.h"

#include <functional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "money/binders/MM512_PaypleRedeem/com_balance.h"
#include "money/binders/MM512_PaypleRedeem/com_balanceItem.h"
#include "money/model/MMCtrl.h"
#include "money/screens/PaypleBalanceUICtrl.h"
#include "money/screens/PaypleRedeemUI.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

PaypleBalanceUI::PaypleBalanceUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<PaypleBalanceUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void PaypleBalanceUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM512_PaypleRedeem";
    info.assetName = "com_balance";
    info.layerType = QuorelCore::UILayerType::Tips;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isClosetWorldRaycast = true;
}

void PaypleBalanceUI::OnBind() {
    ui = dynamic_cast<UI::MM512_PaypleRedeem::com_balance*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[PaypleBalanceUI]The bound component is not a com_balance");
    }
    if (ui->btn_close != nullptr) {
        ui->btn_close->OnClick().Add(
            std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
                if (ctrl != nullptr) {
                    ctrl->CloseUI({});
                }
            }));
    }
}

void PaypleBalanceUI::AddLine(const std::string& time, const std::string& gift,
                              std::string_view state) {
    auto* line = dynamic_cast<UI::MM512_PaypleRedeem::com_balanceItem*>(
        ui->balanceInfo->AddItemFromPool());
    if (line == nullptr) {
        return;
    }
    if (line->time != nullptr) {
        line->time->SetText(time);
    }
    if (line->gift != nullptr) {
        line->gift->SetText(gift);
    }
    if (line->state != nullptr) {
        line->state->SetText(PaypleRedeemUI::Lang(state));
    }
}

void PaypleBalanceUI::RefreshUI() {
    if (ui == nullptr || ui->balanceInfo == nullptr) {
        return;
    }
    ui->balanceInfo->RemoveChildrenToPool();
    if (const auto* orders = PaypleRedeemUI::Orders()) {
        for (const Data::PaypalRedeemData& order : *orders) {
            if (!order.email.empty() && !order.redeemTime.empty()) {
                AddLine(order.redeemTime, "Dana " + MMCtrl::GetString(order.reward),
                        PaypleRedeemUI::StateName(order.finishTask));
            }
        }
    }
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs == nullptr || prefs->GetPreferences() == nullptr) {
        return;
    }
    for (const Data::OtherRedeemData& record : *prefs->Get(PreferencesField::otherRedeemDataList)) {
        if (record.isRedeem && !record.redeemTime.empty() && record.reward != 0) {
            std::ostringstream gift;
            gift << "Dana " << record.reward;
            AddLine(record.redeemTime, gift.str(),
                    MMCtrl::PayoutHistoryState(record));
        }
    }
}

}  // namespace ProjectApp
