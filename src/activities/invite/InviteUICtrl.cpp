/*
 * Runs the invitation screen and the exchange that redeems a friend's code. Bus messages open,
 * refresh and close the screen. A typed code goes out as C2S_invited after the coin counter is
 * held and the balance is kept in lastCredit; the S2C_invited answer leads either to an error
 * toast or to ShowReward. Collecting there starts the coin flight, and its end runs FinishReward,
 * closes the window and releases the counter. Each hold from StartAniCredit needs an EndAniCredit,
 * or the counter stays held.
 */
#include "activities/invite/InviteUICtrl.h"

#include <functional>
#include <string>

#include "activities/ActivityModuleFactories.h"
#include "activities/invite/InviteUIRealize.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "money/flight/RewardConst.h"
#include "money/model/CongratulationBuilder.h"
#include "money/model/MMGlobal.h"
#include "money/model/RewardAniBuilder.h"
#include "native/ChannelMgr.h"
#include "net/WSNetMgr.h"
#include "net/protocol/C2S_invited.h"
#include "net/protocol/Personal.h"
#include "net/protocol/S2C_invited.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {
namespace {

void Statistic(std::string_view name) {
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->SendStatisticEvent(name);
    }
}

}  // namespace

InviteUI* InviteUICtrl::ui() const {
    // The static_cast relies on MakeUI creating nothing but an InviteUI subclass; a change there
    // must keep that true.
    return IsOpen() ? static_cast<InviteUI*>(HeldUI()) : nullptr;
}

bool InviteUICtrl::IsOpen() const {
    // A screen can still be held after it has closed, so the pointer alone does not tell whether
    // it is open.
    return HeldUI() != nullptr && !HeldUI()->isClose;
}

std::shared_ptr<QuorelCore::BaseUI> InviteUICtrl::MakeUI() {
    return CreateUI<InviteUIRealize>();
}

void InviteUICtrl::OnInit() {
    if (moduleMgr != nullptr) {
        userModel = dynamic_cast<LoginModel*>(moduleMgr->GetModel("LoginModel"));
        infoModel = dynamic_cast<InfoModel*>(moduleMgr->GetModel("InfoModel"));
    }
}

void InviteUICtrl::AddListener() {
    listeners.Add<&InviteUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::C_OpenInviteUI, this);
    listeners.Add<&InviteUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::C_CloseInviteUI, this);
    listeners.Add<&InviteUICtrl::OnInfoUpdated>(ctrlDispatcher, CtrlMsg::Info_Updated, this);
    listeners.Add<&InviteUICtrl::OnBackToMain>(ctrlDispatcher, CtrlMsg::MM_BackToMain, this);
}

void InviteUICtrl::AddServerListener() {
    listeners.Add<&InviteUICtrl::OnS2C_invited>(QuorelCore::WSNetDispatcher::Instance(),
                                                "S2C_invited", this);
}

void InviteUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // A second open message is ignored, so the screen on show is not replaced and its typed code
    // is kept.
    if (IsOpen()) {
        return;
    }
    m_ui = MakeUI();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_TitleBarUI_SetStatus,
                               QuorelCore::Payload(int32_t{TitleBarLobbyLook}));
    // Held in a local: a refused open lets m_ui go inside the call.
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

void InviteUICtrl::OnInfoUpdated(const QuorelCore::Payload& /*arg*/) {
    if (InviteUI* screen = ui()) {
        screen->Refresh();
    }
}

void InviteUICtrl::OnBackToMain(const QuorelCore::Payload& /*arg*/) {
    // The back message is not addressed to this screen alone; without this test the main screen
    // would be opened from here even when the invitation screen was not showing.
    if (!IsOpen()) {
        return;
    }
    CloseUI({});
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_MainUI_Open);
}

void InviteUICtrl::OnInvitedGoEvent(const std::string& code) {
    if (code.empty()) {
        MMGlobal::ShowToast(CodeErrorToast);
    } else {
        Protocol::C2S_invited request;
        request.data.code = code;
        // Taken before sending, so the flight starts from the balance without the reward.
        lastCredit = MMGlobal::StartAniCredit();
        if (!QuorelCore::WSNetMgr::Instance()->Send(request)) {
            // Nothing will answer: the coin counter must not stay held.
            LogUtil::LogWarning("[InviteUICtrl]C2S_invited could not be sent");
            MMGlobal::EndAniCredit();
        }
    }
    // Counts every press, including an empty code and a failed send.
    Statistic(BeInvitedStatistic);
}

void InviteUICtrl::OnS2C_invited(const QuorelCore::BaseS2CJsonProto& message) {
    // MmInviteCtrl listens to the same message; this test keeps an answer from raising a toast or
    // reward window here while the screen is closed.
    if (!IsOpen()) {
        return;
    }
    const auto* reply = dynamic_cast<const Protocol::S2C_invited*>(&message);
    // The tests run left to right, so data is read only after the cast and the data itself are
    // known to exist. A credit of 0 is accepted, a negative one is not.
    const bool accepted =
        reply != nullptr && reply->err.empty() && reply->data && reply->data->credit >= 0;
    if (!accepted) {
        // Only an answer that reports no error yet lacks usable data is logged; a refusal by the
        // server just gets the toast.
        if (reply != nullptr && reply->err.empty()) {
            LogUtil::LogWarning("[InviteUICtrl]S2C_invited without data or with negative credit");
        }
        MMGlobal::ShowToast(CodeErrorToast);
        MMGlobal::EndAniCredit();
        return;
    }
    ShowReward(reply->data->credit, reply->data->invited);
}

void InviteUICtrl::ShowReward(int32_t credit, int32_t invited) {
    // One flight per window, however often COLLECT is pressed.
    auto collected = std::make_shared<bool>(false);
    // Copied now because COLLECT may come later, and another send would overwrite lastCredit.
    const int32_t start = lastCredit;
    // The flag is shared through a pointer, so copies of this callback still see the same value.
    auto collect = [this, collected, credit, invited, start](CommonCongratulationUICtrl& window) {
        if (*collected) {
            return;
        }
        *collected = true;
        if (CommonCongratulationUI* shown = window.ui()) {
            shown->SetRewardUrl(OpenBoxUrl);
        }
        CommonCongratulationUICtrl* held = &window;
        MMGlobal::BuildRewardAni()
            .Credits(start, static_cast<double>(start) + credit)
            .Start(RewardConst::CongratulationChestPos.x, RewardConst::CongratulationChestPos.y)
            .TransparentMask()
            .Show([this, held, invited] {
                // Runs when the flight is done: the status changes first, then the window closes,
                // and the counter is released last.
                FinishReward(invited);
                held->CloseUI({});
                MMGlobal::EndAniCredit();
            });
    };
    MMGlobal::BuildCongratulation(QuorelCore::TextFormat::Of("{0}", credit))
        .AddFirstBtn(CongratulationBuilder::Btn::NormalBtn(std::move(collect), "COLLECT"))
        .Show();
    // Counted as soon as the reward window is requested, whether or not COLLECT is pressed.
    Statistic(SuccessStatistic);
}

void InviteUICtrl::FinishReward(int32_t invited) {
    if (userModel != nullptr && userModel->loginData) {
        auto& personal = userModel->loginData->personal;
        // The profile may be absent from the login data; it is created so the flag has a place to
        // live.
        if (!personal) {
            personal = std::make_shared<Protocol::Personal>();
        }
        personal->invited = invited;
    }
    if (InviteUI* screen = ui()) {
        // Must follow the write above, because SetStatus reads the flag back from the same login
        // data.
        screen->SetStatus();
    }
    ctrlDispatcher->Dispatch(CtrlMsg::BeInvited);
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeInviteUICtrl() {
    return std::make_unique<InviteUICtrl>();
}

}  // namespace ProjectApp
