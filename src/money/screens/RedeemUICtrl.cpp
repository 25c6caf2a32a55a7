#include "money/screens/RedeemUICtrl.h"

#include <stdexcept>

#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "money/roads/RedeemModel.h"
#include "money/screens/GiftOffRedeemUI.h"
#include "money/screens/RedeemUIRealize.h"
#include "native/common/CommonGlobal.h"
#include "net/WSNetMgr.h"
#include "net/protocol/C2S_gift_country.h"
#include "net/protocol/C2S_gift_list.h"
#include "net/protocol/S2C_gift_country.h"
#include "net/protocol/S2C_gift_list.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {
namespace {

// The login configuration's country; none before a login has brought it.
std::string DefaultCountry() {
    try {
        return CommonGlobal::Instance()->Country();
    } catch (const std::logic_error&) {
        LogUtil::LogWarning("[RedeemUICtrl]No configured country yet: the shop asks for none");
        return "";
    }
}

}  // namespace

void RedeemUICtrl::OnInit() {
    if (moduleMgr != nullptr) {
        mRedeemModel = dynamic_cast<RedeemModel*>(moduleMgr->GetModel("RedeemModel"));
    }
}

void RedeemUICtrl::AddListener() {
    listeners.Add<&RedeemUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::C_OpenRedeemUI, this);
    listeners.Add<&RedeemUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::C_CloseRedeemUI, this);
    listeners.Add<&RedeemUICtrl::UpdataInfo>(ctrlDispatcher, CtrlMsg::Info_Updated, this);
    listeners.Add<&RedeemUICtrl::OnBackToMain>(ctrlDispatcher, CtrlMsg::MM_BackToMain, this);
    listeners.Add(QuorelCore::AppDispatcher::Instance(),
                  QuorelCore::AppMsg::WebSocketServer_Disconnect,
                  QuorelCore::AppDispatcher::ListenerType::FromFunction(
                      [this](const QuorelCore::Payload&) { propOrder.OnDisconnect(); }));
}

void RedeemUICtrl::AddServerListener() {
    QuorelCore::WSNetDispatcher* net = QuorelCore::WSNetDispatcher::Instance();
    listeners.Add<&RedeemUICtrl::OnS2C_gift_country>(net, "S2C_gift_country", this);
    listeners.Add<&RedeemUICtrl::OnS2C_gift_list>(net, "S2C_gift_list", this);
    listeners.Add<&RedeemUICtrl::OnS2C_update_credit>(net, "S2C_update_credit", this);
}

bool RedeemUICtrl::IsOpen(const std::shared_ptr<QuorelCore::BaseUI>& form) {
    return form != nullptr && !form->isClose;
}

RedeemUIRealize* RedeemUICtrl::giftOnUi() const {
    return IsOpen(giftOnForm) ? static_cast<RedeemUIRealize*>(giftOnForm.get()) : nullptr;
}

GiftOffRedeemUI* RedeemUICtrl::giftOffUi() const {
    return IsOpen(giftOffForm) ? static_cast<GiftOffRedeemUI*>(giftOffForm.get()) : nullptr;
}

void RedeemUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    giftOn = CommonGlobal::Instance()->GiftSwitch();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_TitleBarUI_SetStatus, QuorelCore::Payload(1));
    if (giftOn && giftOnUi() == nullptr) {
        giftOnForm = CreateUI<RedeemUIRealize>();
        // Held in a local: a refused open lets the form go inside the call.
        std::shared_ptr<QuorelCore::BaseUI> screen = giftOnForm;
        screen->Open(arg);
        RequestCountries();
    } else if (!giftOn && giftOffUi() == nullptr) {
        giftOffForm = CreateUI<GiftOffRedeemUI>();
        std::shared_ptr<QuorelCore::BaseUI> screen = giftOffForm;
        screen->Open(arg);
    }
}

void RedeemUICtrl::CloseUI(const QuorelCore::Payload& /*arg*/) {
    for (std::shared_ptr<QuorelCore::BaseUI>* form : {&giftOnForm, &giftOffForm}) {
        std::shared_ptr<QuorelCore::BaseUI> screen = std::move(*form);
        if (IsOpen(screen)) {
            screen->Close();
        }
    }
}

void RedeemUICtrl::OnBackToMain(const QuorelCore::Payload& /*arg*/) {
    if (giftOnUi() == nullptr && giftOffUi() == nullptr) {
        return;
    }
    QuorelCore::UICtrlDispatcher* uiBus = uiCtrlDispatcher;
    CloseUI({});
    uiBus->Dispatch(UICtrlMsg::MM_MainUI_Open);
}

void RedeemUICtrl::RequestCountries() {
    QuorelCore::WSNetMgr::Instance()->Send(Protocol::C2S_gift_country());
}

void RedeemUICtrl::OnPostGiftList(const std::string& code) {
    if (mRedeemModel != nullptr) {
        mRedeemModel->SetGiftCountry(code);
    }
    if (RedeemUIRealize* shop = giftOnUi()) {
        shop->SelectCountry(code);
    }
    Protocol::C2S_gift_list request;
    request.data.country = code;
    QuorelCore::WSNetMgr::Instance()->Send(request);
}

// The country list carries no error of its own: its countries are taken whatever `err` says.
void RedeemUICtrl::OnS2C_gift_country(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_gift_country*>(&message);
    if (reply == nullptr || !reply->data || !reply->data->countries || mRedeemModel == nullptr) {
        return;
    }
    mRedeemModel->SetCountries(*reply->data->countries);
    if (!mRedeemModel->giftCardBaseList) {
        OnPostGiftList(DefaultCountry());
    }
    if (RedeemUIRealize* shop = giftOnUi()) {
        shop->SetCountries();
        shop->SelectCountry(mRedeemModel->GiftCountry());
        shop->SetGiftCardListInfo();
    }
}

// An empty list for any country but "US" asks once for the "US" cards instead.
void RedeemUICtrl::OnS2C_gift_list(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_gift_list*>(&message);
    if (reply == nullptr || !reply->err.empty() || mRedeemModel == nullptr) {
        return;
    }
    auto list = reply->data ? reply->data->gift_list : nullptr;
    if (!list) {
        list = std::make_shared<std::vector<Protocol::DiamondTypeCardData>>();
    }
    if (list->empty() && mRedeemModel->GiftCountry() != FallbackCountry) {
        OnPostGiftList(FallbackCountry);
        return;
    }
    mRedeemModel->giftCardBaseList = list;
    mRedeemModel->InitGiftCardList();
    if (RedeemUIRealize* shop = giftOnUi()) {
        shop->SetGiftCardListInfo();
    }
}

}  // namespace ProjectApp
