#include "net/account/VerifyCodeUICtrl.h"

#include <cstdint>

#include "core/bus/ChannelDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/ChannelRawMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "net/NetModuleFactories.h"
#include "net/account/VerifyCodeUI.h"
#include "net/protocol/BaseS2CJsonProto.h"
#include "net/protocol/C2S_verify_code.h"
#include "net/protocol/S2C_verify_code.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

constexpr int32_t StatusAccepted = 200;

}  // namespace

VerifyCodeUI* VerifyCodeUICtrl::ui() const {
    return dynamic_cast<VerifyCodeUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> VerifyCodeUICtrl::MakeUI() {
    return CreateUI<VerifyCodeUI>();
}

void VerifyCodeUICtrl::AddListener() {
    listeners.Add<&VerifyCodeUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::VerifyCodeUI_Open,
                                               this);
    listeners.Add<&VerifyCodeUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::VerifyCodeUI_Close,
                                                this);
}

void VerifyCodeUICtrl::AddServerListener() {
    listeners.Add<&VerifyCodeUICtrl::OnS2CVerifyCode>(QuorelCore::WSNetDispatcher::Instance(),
                                                      "S2C_verify_code", this);
}

void VerifyCodeUICtrl::SendCode(const std::string& number, const std::string& code) {
    Protocol::C2S_verify_code request;
    request.data.phone_number = number;
    request.data.code = code;
    request.Send();
    phone_number = number;
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Open);
}

void VerifyCodeUICtrl::OnS2CVerifyCode(const QuorelCore::BaseS2CJsonProto& message) {
    if (!message.err.empty()) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenTipsUI, message.err);
        uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Close);
        CloseUI({});
        return;
    }
    const auto* reply = dynamic_cast<const Protocol::S2C_verify_code*>(&message);
    if (reply == nullptr || reply->type != "S2C_verify_code" || !reply->data ||
        reply->data->status != StatusAccepted) {
        return;
    }
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Close);
    // The number identifies the player: it stays out of the log.
    LogUtil::Log("[OnS2CVerifyCode]响应验证手机号 mobile:***");
    QuorelCore::ChannelDispatcher::Instance()->Dispatch(
        QuorelCore::ChannelRawMsg::OnAccountKitMobile, phone_number);
    CloseUI({});
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeVerifyCodeUICtrl() {
    return std::make_unique<VerifyCodeUICtrl>();
}

}  // namespace ProjectApp
