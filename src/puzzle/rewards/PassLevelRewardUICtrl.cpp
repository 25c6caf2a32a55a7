/*
 * Connects the reward window's open and close ids to their handlers, creates the window on request
 * and looks up the reward row for the current cash balance. Callbacks reach the window through
 * ui() or Holds(), which reject one that is not open or is already closing. The card list and
 * prize queue live here and are emptied on close, so they last for one showing.
 */
#include "puzzle/rewards/PassLevelRewardUICtrl.h"

#include <optional>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/rewards/PassLevelRewardVOModel.h"
#include "puzzle/rewards/PassLevelRewardUI.h"
#include "puzzle/rewards/RewardCashGate.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

PassLevelRewardUI* PassLevelRewardUICtrl::ui() const {
    auto* window = static_cast<PassLevelRewardUI*>(HeldUI());
    // The unchecked cast relies on MakeUI creating no other window type.
    return window != nullptr && window->isOpen && !window->isClose ? window : nullptr;
}

bool PassLevelRewardUICtrl::Holds(const PassLevelRewardUI* window) const {
    return window != nullptr && ui() == window;
}

std::shared_ptr<QuorelCore::BaseUI> PassLevelRewardUICtrl::MakeUI() {
    return CreateUI<PassLevelRewardUI>();
}

void PassLevelRewardUICtrl::AddListener() {
    using Self = PassLevelRewardUICtrl;
    listeners.Add<&Self::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::MM_PassLevelRewardUI_Open, this);
    listeners.Add<&Self::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::MM_PassLevelRewardUI_Close, this);
}

void PassLevelRewardUICtrl::CloseUI(const QuorelCore::Payload& arg) {
    QuorelCore::BaseUI* held = HeldUI();
    // A repeated close returns here, before the lists are touched.
    if (held == nullptr || held->isClose) {
        return;
    }
    BaseUICtrl::CloseUI(arg);
    cardItemList.clear();
    passItemDataQueue.clear();
}

const Data::PassLevelRewardVO* PassLevelRewardUICtrl::GetVo() {
    const std::optional<double> balance = RewardCashGate::CashBalance();
    // Tests whether a balance exists, not its value: a balance of 0 is still looked up.
    return balance ? GetPassLevelRewardVo(*balance) : nullptr;
}

const Data::PassLevelRewardVO* PassLevelRewardUICtrl::GetPassLevelRewardVo(double cashBalance) {
    const auto* table = Data::PassLevelRewardVOModel::Instance();
    if (table->GetVOList().empty()) {
        LogUtil::LogError(NoTableError);
        return nullptr;
    }
    // Compared in single precision, as the table holds its sums.
    return table->GetBand(static_cast<float>(cashBalance));
}

}  // namespace ProjectApp
