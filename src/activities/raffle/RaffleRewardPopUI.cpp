/*
 * Shows either a won prize or the free ticket count, and sends the matching claim message when it
 * closes. The type field ties the two ends together: OnOpen takes it from the payload and OnClose
 * reads it again. The models are looked up in OnInit, which has to come before OnOpen, because a
 * prize is filled in from the raffle model.
 */
#include "activities/raffle/RaffleRewardPopUI.h"

#include <functional>
#include <string>

#include "activities/ActivityModuleFactories.h"
#include "activities/raffle/RaffleModel.h"
#include "activities/raffle/RaffleRewardPopUICtrl.h"
#include "activities/raffle/RaffleRewardPopUIRealize.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "native/common/CommonGlobal.h"
#include "net/protocol/Conf.h"
#include "net/session/LoginModel.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

namespace {

// The controller page for the free ticket; prizes pick their page by rank instead.
constexpr int FreeTicketPage = 4;

}  // namespace

RaffleRewardPopUI::RaffleRewardPopUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<RaffleRewardPopUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void RaffleRewardPopUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "C504_raffle";
    info.assetName = "com_raffleRewardPop";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isClosetWorldRaycast = true;
}

void RaffleRewardPopUI::OnInit() {
    if (moduleMgr != nullptr) {
        // If the registered model has another type the cast gives null, and ShowPrize then leaves
        // the widgets untouched.
        model = dynamic_cast<RaffleModel*>(moduleMgr->GetModel("RaffleModel"));
        userModel = dynamic_cast<LoginModel*>(moduleMgr->GetModel("LoginModel"));
    }
}

void RaffleRewardPopUI::OnOpen(const QuorelCore::Payload& arg) {
    // A payload of another type leaves type as it was, which is freeTacket on a new popup.
    if (const auto* kind = std::any_cast<RaffleRewardPop>(&arg)) {
        type = *kind;
    }
    if (btn_claim != nullptr) {
        // The button only asks the controller to close. The claim is sent from OnClose, so it is
        // not sent here as well.
        btn_claim->OnClick().Add(
            std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
                if (ctrl != nullptr) {
                    ctrl->CloseUI({});
                }
            }));
    }
    if (type == RaffleRewardPop::reward) {
        ShowPrize();
    } else {
        ShowFreeTicket();
    }
}

void RaffleRewardPopUI::ShowPrize() {
    if (model == nullptr || !model->extraInfo) {
        return;
    }
    const Protocol::S2C_common_raffle_extra_info_data& extra = *model->extraInfo;
    if (text_cashNumberClaimed != nullptr) {
        // Reward type 2 shows the credit amount bare, and other types show USDs behind a dollar
        // sign.
        text_cashNumberClaimed->SetText(extra.reward_type == 2 ? std::to_string(extra.credit)
                                                               : "$" + std::to_string(extra.USDs));
    }
    if (cont_lottery != nullptr) {
        // Ranks count from 1 and pages from 0, so rank 1 selects page 0.
        cont_lottery->SetSelectedIndex(extra.rank - 1);
    }
}

void RaffleRewardPopUI::ShowFreeTicket() {
    const Protocol::Conf* conf = CommonGlobal::Instance()->ConfData();
    if (text_cashNumberClaimed != nullptr) {
        // The count comes from the configuration, not from the pool state, so this page works
        // without extraInfo and shows 0 without a configuration.
        text_cashNumberClaimed->SetText(std::to_string(conf != nullptr ? conf->daily_free : 0));
    }
    if (cont_lottery != nullptr) {
        cont_lottery->SetSelectedIndex(FreeTicketPage);
    }
}

// Closing claims what the popup showed.
void RaffleRewardPopUI::OnClose() {
    // The same test as in OnOpen, so the claim matches what was shown.
    if (type == RaffleRewardPop::reward) {
        ctrlDispatcher->Dispatch(CtrlMsg::GetRaffleRewardMsg);
    } else {
        ctrlDispatcher->Dispatch(CtrlMsg::GetFreeOrADTicketMsg);
    }
}

std::unique_ptr<QuorelCore::BaseUI> MakeRaffleRewardPopUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<RaffleRewardPopUI>(uiCtrl);
}

}  // namespace ProjectApp
