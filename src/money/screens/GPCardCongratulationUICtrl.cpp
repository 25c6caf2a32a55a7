/*
 * Runs the card offer from popup to payout. OpenUI takes the caller's info, checks that a card may
 * be added and shows the screen; a claim click hands over to the caller's advert callback. The
 * caller then reports to OnWatchAdFinish, which adds the value through the exchange model and
 * starts the card flight. OnFlyFinished announces the new total and closes the screen. Info
 * carries the value and the callbacks through all these steps, so it must stay unchanged while the
 * screen is open.
 */
#include "money/screens/GPCardCongratulationUICtrl.h"

#include <any>
#include <string_view>

#include "core/bus/ModelDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/ModelMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/DormantSwitches.h"
#include "data/tables/money/GPCardVOModel.h"
#include "money/roads/GPCardCongratulationModel.h"
#include "money/roads/GPCardExchangeModel.h"
#include "money/screens/GPCardCongratulationUIRealize.h"
#include "native/ChannelMgr.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {
namespace {

void SendEvent(std::string_view name) {
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->SendStatisticEvent(name);
    }
}

}  // namespace

// Init and Dispose test the same switch, so the base class is not disposed without having been set
// up.
void GPCardCongratulationUICtrl::Init() {
    if (DormantSwitches::GooglePlayCardUI) {
        BaseUICtrl::Init();
    }
}

void GPCardCongratulationUICtrl::Dispose() {
    if (DormantSwitches::GooglePlayCardUI) {
        BaseUICtrl::Dispose();
    }
}

void GPCardCongratulationUICtrl::OnInit() {
    QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
    // The models are found by name; one of another type becomes null through the cast, and a null
    // exchangeModel makes OpenUI refuse.
    congratulationModel =
        dynamic_cast<GPCardCongratulationModel*>(modules->GetModel("GPCardCongratulationModel"));
    exchangeModel = dynamic_cast<GPCardExchangeModel*>(modules->GetModel("GPCardExchangeModel"));
}

void GPCardCongratulationUICtrl::OnDispose() {
    congratulationModel = nullptr;
    exchangeModel = nullptr;
}

void GPCardCongratulationUICtrl::AddListener() {
    listeners.Add<&GPCardCongratulationUICtrl::OnOpenUI>(
        uiCtrlDispatcher, UICtrlMsg::GPCardCongratulationUI_Open, this);
    listeners.Add<&GPCardCongratulationUICtrl::OnCloseUI>(
        uiCtrlDispatcher, UICtrlMsg::GPCardCongratulationUI_Close, this);
}

std::shared_ptr<QuorelCore::BaseUI> GPCardCongratulationUICtrl::MakeUI() {
    return CreateUI<GPCardCongratulationUIRealize>();
}

GPCardCongratulationUI* GPCardCongratulationUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    // The static_cast relies on MakeUI creating a class derived from GPCardCongratulationUI.
    return held != nullptr && !held->isClose ? static_cast<GPCardCongratulationUI*>(held) : nullptr;
}

float GPCardCongratulationUICtrl::AddGooglePlayCard() const {
    if (Info.AddGPCardFromOtherModule) {
        return Info.AddGPCardValue;
    }
    const Data::GPCardVOModel* table = Data::GPCardVOModel::Instance();
    // A missing table, model or row makes the offer 0 instead of failing.
    const Data::GPCardVO* row = table != nullptr && exchangeModel != nullptr
                                    ? table->GetVO(exchangeModel->GooglePlayCardID())
                                    : nullptr;
    return row != nullptr ? row->card : 0.0f;
}

void GPCardCongratulationUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (ui() != nullptr) {
        LogUtil::Log("[GPCardCongratulationUICtrl] OpenUI()  ui != null return ");
        return;
    }
    // The pointer form of any_cast gives null for a payload of another type, where the value form
    // would throw.
    const auto* info = std::any_cast<GPCardCongratulationInfo>(&arg);
    if (info == nullptr) {
        LogUtil::LogWarning("[GPCardCongratulationUICtrl] OpenUI() without its info");
        return;
    }
    // Stored before the base opens the screen, because OnOpenBefore reads the offered value
    // through Info.
    Info = *info;
    if (exchangeModel == nullptr || !exchangeModel->CanAddGooglePlayCard()) {
        LogUtil::Log("[GPCardCongratulationUICtrl] OpenUI()  CanAddGooglePlayCard = false ");
        return;
    }
    SendEvent("googleplayCard_ui_popup_level");
    BaseUICtrl::OpenUI(arg);
}

void GPCardCongratulationUICtrl::OnClaimClick() {
    SendEvent("googleplayCard_ad_click");
    if (Info.adClickCallBack) {
        Info.adClickCallBack();
    }
}

void GPCardCongratulationUICtrl::OnNoThanksClick() {
    CloseUI({});
}

void GPCardCongratulationUICtrl::OnWatchAdFinish(bool success) {
    GPCardCongratulationUI* screen = ui();
    if (!success || exchangeModel == nullptr) {
        return;
    }
    // The value is paid against the screen that offered it, once.
    if (screen == nullptr || screen->IsFlying()) {
        LogUtil::LogWarning("[GPCardCongratulationUICtrl] OnWatchAdFinish() without its screen");
        return;
    }
    // Read before the model changes, so the amount added is the one offered even if the model's
    // card id moves on.
    const float value = AddGooglePlayCard();
    if (Info.AddGPCardFromOtherModule) {
        exchangeModel->AddGooglePlayCardFromOtherModule(value);
    } else {
        exchangeModel->AddGooglePlayCard(value);
    }
    // A screen without a flight runs OnFlyFinished, and so CloseUI, inside this call; do not use
    // the screen pointer below it.
    screen->PlayCardFly([this] { OnFlyFinished(); });
    SendEvent("googleplayCard_ad_success");
    if (Info.successAddGPCardCallBack) {
        Info.successAddGPCardCallBack();
    }
}

void GPCardCongratulationUICtrl::OnFlyFinished() {
    // The value was added before the flight, but listeners hear of it here, once the flight is
    // over.
    QuorelCore::ModelDispatcher::Instance()->Dispatch(ModelMsg::Database_UpdateGPCard);
    CloseUI({});
}

}  // namespace ProjectApp
