/*
 * Draws the main raffle screen: the last winner, the prizes with their chances, the pool progress,
 * the ticket packs and the countdown to the draw. OnOpenBefore installs the handlers and list
 * renderers, and FreshUIInfo then pushes the model's current state into the widgets. The countdown
 * is also redrawn from OnUpdate. Once the popup sequence reports its end, a loop timer starts
 * sending requests for new pool data, and it runs until OnClose.
 */
#include "activities/raffle/RaffleUI.h"

#include <algorithm>
#include <functional>
#include <string>

#include "activities/ActivityModuleFactories.h"
#include "activities/raffle/RaffleBuyTicketItemGCtrl.h"
#include "activities/raffle/RaffleLotteryItemGCtrl.h"
#include "activities/raffle/RaffleLotteryRankItemGCtrl.h"
#include "activities/raffle/RaffleModel.h"
#include "activities/raffle/RaffleUICtrl.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "native/common/CommonGlobal.h"
#include "net/session/LoginModel.h"
#include "presentation/uikit/CommonLoadMgr.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

namespace {

// Must not exceed the three entries of the model's raffleLotteryAry, which LotteryListRenderer
// indexes by position.
constexpr int PrizePositions = 3;
constexpr int ShopPositions = 3;

// Wires a button to a plain action and skips a button that was not bound. The action is moved into
// the handler, so whatever it captures must live as long as the handler can fire.
void OnClick(Toolkit::Button* button, std::function<void()> action) {
    if (button != nullptr) {
        button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [action = std::move(action)](Toolkit::EventContext&) { action(); }));
    }
}

}  // namespace

RaffleUI::RaffleUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<RaffleUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

// Defined here because the cell controllers owned through unique_ptr are complete types in this
// file.
RaffleUI::~RaffleUI() = default;

void RaffleUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "C504_raffle";
    info.assetName = "com_raffle";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
    info.isTickUpdate = true;
    info.isClosetWorldRaycast = true;
}

void RaffleUI::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<RaffleModel*>(moduleMgr->GetModel("RaffleModel"));
        userModel = dynamic_cast<LoginModel*>(moduleMgr->GetModel("LoginModel"));
    }
}

void RaffleUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    OnClick(btn_more, [this] {
        if (ctrl != nullptr) {
            ctrl->ShowLotteryRank();
        }
    });
    OnClick(btn_close, [this] {
        if (ctrl != nullptr) {
            ctrl->CloseUI({});
        }
    });
    // The renderers have to be in place before FreshUIInfo sets the item counts, because the cells
    // are filled through them.
    if (list_lotteyAwardsChance != nullptr) {
        list_lotteyAwardsChance->itemRenderer = [this](int index, Toolkit::Object& item) {
            LotteryListRenderer(index, item);
        };
    }
    if (list_ticketAndDiamond != nullptr) {
        list_ticketAndDiamond->itemRenderer = [this](int index, Toolkit::Object& item) {
            TicketListRenderer(index, item);
        };
    }
}

void RaffleUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    // Without pool data the widgets keep the look they have in the package until FreshUIInfo is
    // called with data present.
    if (model != nullptr && model->extraInfo) {
        FreshUIInfo();
    }
}

void RaffleUI::AddListener() {
    // The refresh timer waits for this message, so no periodic requests go out while the opening
    // popups are still running.
    ctrlDispatcher->AddListener(
        CtrlMsg::RafflePopupsProcessFinish,
        QuorelCore::CtrlDispatcher::ListenerType::Of<&RaffleUI::AddLoopTimerEvent>(this));
}

void RaffleUI::RemoveListener() {
    // Names the same message, method and object as AddListener, so that the two registrations
    // match. A change to one must be made in the other.
    ctrlDispatcher->RemoveListener(
        CtrlMsg::RafflePopupsProcessFinish,
        QuorelCore::CtrlDispatcher::ListenerType::Of<&RaffleUI::AddLoopTimerEvent>(this));
}

void RaffleUI::OnClose() {
    // The timer's callback holds this screen's pointer, so the timer has to stop when the screen
    // closes. Clearing timerInfo also lets AddLoopTimerEvent start a new timer at the next
    // opening.
    if (timerInfo) {
        timerInfo->Dispose();
        timerInfo.reset();
    }
}

void RaffleUI::FreshUIInfo() {
    if (model == nullptr || !model->extraInfo) {
        return;
    }
    const Protocol::S2C_common_raffle_extra_info_data& extra = *model->extraInfo;
    // Comes first but does not depend on the pool state: it reads the winners list and returns by
    // itself when there is none.
    SetPrizewinnerInfo();
    if (list_lotteyAwardsChance != nullptr) {
        list_lotteyAwardsChance->SetNumItems(PrizePositions);
    }
    if (pb_lotteryProgress != nullptr) {
        // Progress arrives as a fraction and the bar takes a percentage: 0.25 becomes 25, and 1.3
        // is held at 100.
        pb_lotteryProgress->SetValue(std::clamp(extra.progress, 0.0, 1.0) * 100);
    }
    if (cont_lotteryStatus != nullptr) {
        // Page 0 is for a scheduled draw and page 1 for a pool that is still filling.
        cont_lotteryStatus->SetSelectedIndex(extra.reveal_time != 0 ? 0 : 1);
    }
    if (text_ticketNumber != nullptr) {
        text_ticketNumber->SetText(std::to_string(extra.ticket));
    }
    if (list_ticketAndDiamond != nullptr) {
        // The count is fixed at three, and TicketListRenderer hides the positions that have no
        // pack.
        list_ticketAndDiamond->SetNumItems(ShopPositions);
    }
    // Sets the countdown together with the rest of the screen instead of leaving it to the next
    // update.
    FreshCountdown();
}

void RaffleUI::SetPrizewinnerInfo() {
    if (model == nullptr || !model->historyList) {
        return;
    }
    const auto& history = model->historyList->history;
    // The last entry of the list is the one shown. It is copied, so it outlives a replaced list,
    // and an empty list leaves the earlier winner in place.
    if (history && !history->empty()) {
        historyInfo = history->back();
    }
    if (text_winNumber != nullptr) {
        // The question mark stands until a first winner is known.
        text_winNumber->SetText(historyInfo ? std::to_string(historyInfo->price) : "?");
    }
    if (historyInfo) {
        if (text_luckDraw != nullptr) {
            text_luckDraw->SetText(std::to_string(historyInfo->NO));
        }
        if (text_playerID != nullptr) {
            text_playerID->SetText(historyInfo->name.value_or(""));
        }
        // The picture and the country go through the same filters as in the winners list, so both
        // places show the same head and flag.
        CommonGlobal::Instance()->GetPlayerHead(gld_playerPortrait,
                                                RaffleLotteryRankItemGCtrl::SafeIcon(*historyInfo));
        if (gld_flag != nullptr) {
            gld_flag->SetUrl(QuorelCore::CommonLoadMgr::GetFlag(
                RaffleLotteryRankItemGCtrl::SafeCountry(*historyInfo)));
        }
    }
    if (cont_haveWinner != nullptr) {
        cont_haveWinner->SetSelectedIndex(historyInfo ? 0 : 1);
    }
}

// A position past the configuration's prizes stays empty; the last entry is the consolation
// prize, which has no position.
void RaffleUI::LotteryListRenderer(int index, Toolkit::Object& item) {
    // With four configured rewards positions 0 to 2 are shown; with three rewards only 0 and 1
    // are. The last test keeps the index inside raffleLotteryAry.
    if (model == nullptr || index >= RaffleModel::RewardCount() - 1 || index >= PrizePositions) {
        item.SetVisible(false);
        return;
    }
    // Positions are not in reward order: position 0 shows entry 1, position 1 shows entry 0 and
    // position 2 shows entry 2.
    const Protocol::RaffleReward* reward =
        RaffleModel::RewardAt(model->raffleLotteryAry[static_cast<size_t>(index)]);
    if (reward == nullptr) {
        item.SetVisible(false);
        return;
    }
    // An item hidden by an earlier pass has to be made visible again.
    item.SetVisible(true);
    // Controllers are kept by item address. The lookup inserts an empty pointer for a new item,
    // which is filled just below, and later passes reuse that controller with new data.
    std::unique_ptr<RaffleLotteryItemGCtrl>& cell = mLotteryItems[&item];
    if (!cell) {
        cell = RaffleLotteryItemGCtrl::Create<RaffleLotteryItemGCtrlRealize>(&item, model);
    }
    cell->SetData(*reward, index);
}

void RaffleUI::TicketListRenderer(int index, Toolkit::Object& item) {
    // The pack pointer leads into the configuration, so it is used within this call and not
    // stored.
    const Protocol::RaffleTicket* pack = RaffleModel::ShopAt(index);
    if (model == nullptr || pack == nullptr) {
        item.SetVisible(false);
        return;
    }
    item.SetVisible(true);
    // The same scheme as for the prizes: one controller for an item, made on first use and
    // refilled afterwards.
    std::unique_ptr<RaffleBuyTicketItemGCtrl>& cell = mTicketItems[&item];
    if (!cell) {
        cell = RaffleBuyTicketItemGCtrl::Create<RaffleBuyTicketItemGCtrlRealize>(&item, model);
    }
    cell->SetData(index, *pack);
}

void RaffleUI::OnUpdate() {
    FreshCountdown();
}

// While the pool is filling the text is left as it is.
void RaffleUI::FreshCountdown() {
    if (model == nullptr || !model->extraInfo || model->extraInfo->reveal_time == 0 ||
        text_CDTime == nullptr) {
        return;
    }
    // Measured against server time, so a wrong device clock does not shift the countdown.
    leadTime = QuorelCore::DateTimeMgr::Instance()->GetServerCurrTimeInterval(
        model->extraInfo->reveal_time);
    // A negative interval means the reveal time has passed, and the text then rests at zero until
    // new pool data arrives.
    text_CDTime->SetText(leadTime < 0 ? "00:00:00"
                                      : QuorelCore::DateTimeMgr::GetIntervalHMSTextEn(leadTime, 0));
}

void RaffleUI::AddLoopTimerEvent(const QuorelCore::Payload& /*param*/) {
    QuorelCore::Timer* timer = QuorelCore::TimerUtil::General();
    // A repeated message finds timerInfo set and does not start a second timer, which would double
    // the requests.
    if (timerInfo || timer == nullptr) {
        return;
    }
    timerInfo = timer->AddLoopTimer(RefreshSeconds,
                                    [this](QuorelCore::TimerTask&) { FreshRaffleBasicInfo(); });
}

void RaffleUI::FreshRaffleBasicInfo() {
    // Only asks for new data. The widgets are not redrawn here, so a changed pool shows once
    // FreshUIInfo runs again.
    ctrlDispatcher->Dispatch(CtrlMsg::ReqRaffleExtraInfo);
}

}  // namespace ProjectApp
