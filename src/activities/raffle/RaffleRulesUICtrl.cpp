/*
 * Decides whether the rules screen opens and keeps the raffle's popup sequence moving when it does
 * not. Open messages from both buses pass through OpenUI, which checks the stored flag, opens the
 * screen and then records it as seen.
 */
#include "activities/raffle/RaffleRulesUICtrl.h"

#include "activities/ActivityModuleFactories.h"
#include "activities/raffle/RaffleRulesRealize.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"

namespace ProjectApp {

std::shared_ptr<QuorelCore::BaseUI> RaffleRulesUICtrl::MakeUI() {
    return CreateUI<RaffleRulesRealize>();
}

void RaffleRulesUICtrl::AddListener() {
    listeners.Add<&RaffleRulesUICtrl::OnOpenUI>(ctrlDispatcher, CtrlMsg::OpenRaffleRules, this);
    listeners.Add<&RaffleRulesUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::RaffleRulesUI_Open,
                                                this);
    listeners.Add<&RaffleRulesUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::RaffleRulesUI_Close,
                                                 this);
}

void RaffleRulesUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    // Without loaded preferences the rules count as seen, because there is no flag to consult.
    if (prefs->GetPreferences() == nullptr || prefs->raffleGuide_Game()) {
        ctrlDispatcher->Dispatch(CtrlMsg::NextRafflePopupsProcess);
        return;
    }
    // No message is sent for a screen that is already open, since its own OnClose will send it.
    if (HeldUI() != nullptr && !HeldUI()->isClose) {
        return;
    }
    BaseUICtrl::OpenUI(arg);
    // The flag is set only after the screen is found open, so a failed opening leaves the rules to
    // be shown another time.
    if (HeldUI() != nullptr && !HeldUI()->isClose) {
        prefs->Set(PreferencesField::raffleGuide_Game, true);
    } else {
        // Rules that cannot show do not hold the raffle up.
        ctrlDispatcher->Dispatch(CtrlMsg::NextRafflePopupsProcess);
    }
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeRaffleRulesUICtrl() {
    return std::make_unique<RaffleRulesUICtrl>();
}

}  // namespace ProjectApp
