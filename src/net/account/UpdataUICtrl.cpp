#include "net/account/UpdataUICtrl.h"

#include <cstdint>
#include <functional>
#include <utility>

#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/CommonConst.h"
#include "data/tables/app/CommonConfig.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "net/NetModuleFactories.h"
#include "net/account/UpdataUI.h"
#include "net/session/LoginModel.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

// Only a store page or a secure download may be opened from a server's offer; anything else is
// dropped so that the host falls back to the store page of the package.
bool IsSafeUpdateUrl(const std::optional<std::string>& url) {
    return !url || url->empty() || url->rfind("https://", 0) == 0;
}

}  // namespace

UpdataUI* UpdataUICtrl::ui() const {
    return dynamic_cast<UpdataUI*>(HeldUI());
}

void UpdataUICtrl::Init() {
    if (CommonConfig::UpdataUI) {
        BaseUICtrl::Init();
    }
}

void UpdataUICtrl::Dispose() {
    if (CommonConfig::UpdataUI) {
        BaseUICtrl::Dispose();
    }
}

void UpdataUICtrl::OnInit() {
    if (moduleMgr != nullptr) {
        userModel = dynamic_cast<LoginModel*>(moduleMgr->GetModel("LoginModel"));
    }
}

std::shared_ptr<QuorelCore::BaseUI> UpdataUICtrl::MakeUI() {
    return CreateUI<UpdataUI>();
}

void UpdataUICtrl::AddListener() {
    QuorelCore::UICtrlDispatcher* bus = uiCtrlDispatcher;
    listeners.Add<&UpdataUICtrl::OnOpenUI>(bus, UICtrlMsg::C_OpenUpdataUI, this);
    listeners.Add<&UpdataUICtrl::OnCloseUI>(bus, UICtrlMsg::C_CloseUpdateUI, this);
    listeners.Add<&UpdataUICtrl::OnShowNeed>(bus, UICtrlMsg::UpdateUI_ShowNeed, this);
    listeners.Add<&UpdataUICtrl::OnShowMust>(bus, UICtrlMsg::UpdateUI_ShowMust, this);
}

void UpdataUICtrl::OnShowNeed(const QuorelCore::Payload& arg) {
    CommonConst::SetUpdataStatus(true);
    const auto* data = std::any_cast<UpdateUIData>(&arg);
    uIData = data != nullptr ? std::optional<UpdateUIData>(*data) : std::nullopt;
    OpenUI(int32_t{1});
}

void UpdataUICtrl::OnShowMust(const QuorelCore::Payload& arg) {
    CommonConst::SetUpdataStatus(true);
    const auto* update = std::any_cast<Protocol::Update>(&arg);
    UpdateUIData data;
    if (update != nullptr) {
        data.update = *update;
    }
    uIData = std::move(data);
    OpenUI(int32_t{0});
}

void UpdataUICtrl::OnUpdateClick() {
    if (!uIData || !uIData->update) {
        LogUtil::LogWarning("[UpdataUI]Update without an update record");
        return;
    }
    Protocol::Update update = *uIData->update;
    if (!IsSafeUpdateUrl(update.url)) {
        LogUtil::LogWarning("[UpdataUI]Update url is not https, the store page opens instead");
        update.url = "";
    }
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->updateApp(QuorelCore::SerializeUtil::ToJson(update));
    }
}

void UpdataUICtrl::CloseUI(const QuorelCore::Payload& arg) {
    if (HeldUI() == nullptr || HeldUI()->isClose) {
        return;
    }
    // Taken out first: the continuation may show a newer offer, which must not be run by this
    // close.
    std::function<void()> cancel;
    if (uIData) {
        cancel = std::exchange(uIData->cancelFunc, nullptr);
    }
    if (cancel) {
        cancel();
    }
    BaseUICtrl::CloseUI(arg);
    CommonConst::SetUpdataStatus(false);
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeUpdataUICtrl() {
    return std::make_unique<UpdataUICtrl>();
}

}  // namespace ProjectApp
