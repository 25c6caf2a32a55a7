/*
 * Shows the rules pictures as pages of a scrolling list and keeps a page marker in step with it.
 * OnInit finds the model that names the pictures, OnOpen wires the list and sets its length, and
 * RuleRenderer loads the picture for an index. When a touch on the list ends, the scroll position
 * is turned into a page number. Closing sends the message that moves the raffle's popup sequence
 * on.
 */
#include "activities/raffle/RaffleRulesUI.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "activities/ActivityModuleFactories.h"
#include "activities/binders/C504_raffle/com_rules.h"
#include "activities/raffle/RaffleModel.h"
#include "activities/raffle/RaffleRulesRealize.h"
#include "activities/raffle/RaffleRulesUICtrl.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "presentation/uikit/CommonLoadMgr.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"

namespace ProjectApp {

RaffleRulesUI::RaffleRulesUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<RaffleRulesUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void RaffleRulesUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "C504_raffle";
    info.assetName = "com_lotteryRules";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isClosetWorldRaycast = true;
}

void RaffleRulesUI::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<RaffleModel*>(moduleMgr->GetModel("RaffleModel"));
    }
}

void RaffleRulesUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    if (btn_close != nullptr) {
        btn_close->OnClick().Add(
            std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
                if (ctrl != nullptr) {
                    ctrl->CloseUI({});
                }
            }));
    }
    // The close button is wired before this return, so the screen can still be closed without a
    // list or model.
    if (list_lotteryList == nullptr || model == nullptr) {
        return;
    }
    // The renderer is set before the item count, since the items get their pictures through it.
    list_lotteryList->itemRenderer = [this](int index, Toolkit::Object& item) {
        RuleRenderer(index, item);
    };
    list_lotteryList->OnTouchEnd().Add(std::function<void(Toolkit::EventContext&)>(
        [this](Toolkit::EventContext&) { SelectVisiblePage(); }));
    list_lotteryList->SetNumItems(static_cast<int>(model->RaffleRules.size()));
}

void RaffleRulesUI::RuleRenderer(int index, Toolkit::Object& item) {
    auto* page = dynamic_cast<UI::C504_raffle::com_rules*>(&item);
    // An item of another class or an index past the pictures is left as it is.
    if (page == nullptr || page->gld_ruleImg == nullptr || model == nullptr ||
        index >= static_cast<int>(model->RaffleRules.size())) {
        return;
    }
    page->gld_ruleImg->SetUrl(QuorelCore::CommonLoadMgr::LoadGameUiKitUrl(
        model->RaffleRules[static_cast<size_t>(index)]));
}

// The pages are as wide as the list, so the scroll position names the page in view.
void RaffleRulesUI::SelectVisiblePage() {
    // A list without width would make the division below meaningless.
    if (list_lotteryList == nullptr || cont_lotteryRules == nullptr ||
        list_lotteryList->Width() <= 0) {
        return;
    }
    // The lower limit of 0 keeps the range valid for a controller without pages, as clamp needs
    // its upper bound to be no smaller than its lower one.
    const int last = std::max(0, cont_lotteryRules->PageCount() - 1);
    // Rounds to the nearest page: with a width of 600, a position of 850 gives 1.42 and page 1,
    // while 950 gives 1.58 and page 2. With two marker pages the clamp then brings 2 back to 1.
    const int page =
        static_cast<int>(std::lround(list_lotteryList->ScrollPos() / list_lotteryList->Width()));
    cont_lotteryRules->SetSelectedIndex(std::clamp(page, 0, last));
}

// The raffle's opening sequence waits for this.
void RaffleRulesUI::OnClose() {
    // RaffleRulesUICtrl sends the same message when it does not show the rules, so the sequence
    // goes on either way.
    ctrlDispatcher->Dispatch(CtrlMsg::NextRafflePopupsProcess);
}

std::unique_ptr<QuorelCore::BaseUI> MakeRaffleRulesUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<RaffleRulesUI>(uiCtrl);
}

}  // namespace ProjectApp
