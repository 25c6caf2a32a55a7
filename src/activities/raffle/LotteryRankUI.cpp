/*
 * Shows the past draws held by the raffle model as a list that can be closed. OnInit looks the
 * model up, OnOpen wires the close button and hands the list its renderer and row count, and the
 * list then calls RankRenderer for the rows it draws. The screen only reads the model. The child
 * pointers must be bound before OnOpen runs, since a null one is skipped without an error.
 */
#include "activities/raffle/LotteryRankUI.h"

#include <functional>
#include <string>

#include "activities/ActivityModuleFactories.h"
#include "activities/raffle/LotteryRankUICtrl.h"
#include "activities/raffle/LotteryRankUIRealize.h"
#include "activities/raffle/RaffleLotteryRankItemGCtrl.h"
#include "activities/raffle/RaffleModel.h"
#include "core/module/ModuleMgr.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"
#include "toolkit/List.h"

namespace ProjectApp {

LotteryRankUI::LotteryRankUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<LotteryRankUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

LotteryRankUI::~LotteryRankUI() = default;

void LotteryRankUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "C504_raffle";
    info.assetName = "com_lotteryRank";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
    info.isClosetWorldRaycast = true;
}

void LotteryRankUI::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<RaffleModel*>(moduleMgr->GetModel("RaffleModel"));
    }
}

void LotteryRankUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    if (btn_close != nullptr) {
        btn_close->OnClick().Add(
            std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
                if (ctrl != nullptr) {
                    ctrl->CloseUI({});
                }
            }));
    }
    if (list_lotteryList == nullptr) {
        return;
    }
    list_lotteryList->SetVirtual();
    // The renderer is set before the row count, because setting the count can make the list ask
    // for rows.
    list_lotteryList->itemRenderer = [this](int index, Toolkit::Object& item) {
        RankRenderer(index, item);
    };
    const bool hasHistory = model != nullptr && model->historyList && model->historyList->history;
    list_lotteryList->SetNumItems(hasHistory ? static_cast<int>(model->historyList->history->size())
                                             : 0);
}

void LotteryRankUI::RankRenderer(int index, Toolkit::Object& item) {
    // The index is checked again for each row: RaffleCtrl replaces historyList when a new answer
    // arrives, so the rows counted at opening may outnumber the entries. With 5 entries left,
    // index 5 returns and leaves the cell as it was.
    if (model == nullptr || !model->historyList || !model->historyList->history ||
        index >= static_cast<int>(model->historyList->history->size())) {
        return;
    }
    // Looking up an unknown item inserts an empty pointer, so a cell is built the first time an
    // item is drawn and refilled whenever the list reuses that item.
    std::unique_ptr<RaffleLotteryRankItemGCtrl>& cell = mLotteryRankItems[&item];
    if (!cell) {
        cell = RaffleLotteryRankItemGCtrl::Create<RaffleLotteryRankItemGCtrlRealize>(&item);
    }
    cell->SetData(QuorelCore::Payload((*model->historyList->history)[static_cast<size_t>(index)]));
}

std::unique_ptr<QuorelCore::BaseUI> MakeLotteryRankUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<LotteryRankUI>(uiCtrl);
}

}  // namespace ProjectApp
