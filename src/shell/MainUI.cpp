/*
 * Drives the lobby screen over its bound component. OnBind wires the buttons, OnOpenBefore fills
 * in the score and the shop buttons, and OnOpen reports through the shell seams that no game scene
 * is showing. A click on an entry goes through OnBtnClick, which closes the screen through its
 * controller and then sends the entry's message on one of the two buses. OnUpdate polls for the
 * banner and the back key. The component pointer ui is null until OnBind has run, so methods that
 * outside callers may reach earlier test it first.
 */
#include "shell/MainUI.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/activity/ChristmasSpinConstVOStatic.h"
#include "data/tables/app/LanguageCtrl.h"
#include "engine/input/Input.h"
#include "native/ChannelMgr.h"
#include "native/common/CommonGlobal.h"
#include "presentation/screens/UIMgr.h"
#include "shell/MainModel.h"
#include "shell/MainUICtrl.h"
#include "shell/ShellSeams.h"
#include "shell/ui/MM508_main/com_main.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

// Without a language table the key itself becomes the text, so a label is never left blank for
// that reason.
std::string Translate(std::string_view key) {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    return language != nullptr ? language->Get(key) : std::string(key);
}

}  // namespace

MainUI::MainUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    // The cast gives null for any other controller type, and OnBtnClick uses ctrl without a test,
    // so this screen has to be built with a MainUICtrl.
    ctrl = dynamic_cast<MainUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

// The package and asset names must lead to the component class that OnBind casts to.
// isClosetWorldRaycast is the same flag CoveredAboveTop reads on other screens to tell whether
// they take the touches.
void MainUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM508_main";
    info.assetName = "com_main";
    info.layerType = QuorelCore::UILayerType::Normal;
    info.isTickUpdate = true;
    info.isClosetWorldRaycast = true;
}

void MainUI::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<MainModel*>(moduleMgr->GetModel("MainModel"));
    }
}

void MainUI::OnBind() {
    ui = dynamic_cast<UI::MM508_main::com_main*>(baseUI);
    // Everything below dereferences ui, so a wrong component stops the binding here with a clear
    // message.
    if (ui == nullptr) {
        throw std::runtime_error("[MainUI]The bound component is not a com_main");
    }
    // These entries share OnBtnClick. The cash-shop button is left out because its click must not
    // close the lobby; it gets a handler of its own below.
    for (Toolkit::Object* entry :
         {static_cast<Toolkit::Object*>(ui->btn_spin), static_cast<Toolkit::Object*>(ui->btn_play),
          static_cast<Toolkit::Object*>(ui->btn_invite),
          static_cast<Toolkit::Object*>(ui->btn_shop), static_cast<Toolkit::Object*>(ui->btn_task),
          static_cast<Toolkit::Object*>(ui->btn_profiles),
          static_cast<Toolkit::Object*>(ui->com_activity->btn_activity)}) {
        BindEntry(entry);
    }
    ui->btn_paypleShop->OnClick().Add(
        std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
            uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypalRedeemToOpen);
        }));
    // The play button's own animation rests while a finger is down and starts again on release.
    ui->btn_play->OnTouchBegin().Add(std::function<void(Toolkit::EventContext&)>(
        [this](Toolkit::EventContext&) { ui->playBtn->Stop(); }));
    ui->btn_play->OnTouchEnd().Add(std::function<void(Toolkit::EventContext&)>(
        [this](Toolkit::EventContext&) { ui->playBtn->Play(-1, 0); }));
    // The activity entry needs both the table's switch at 1 and the gift switch on; either one
    // alone leaves it hidden.
    ui->com_activity->SetVisible(Data::ChristmasSpinConstVOStatic::christmasOpenOrClose == 1 &&
                                 CommonGlobal::Instance()->GiftSwitch());
}

void MainUI::BindEntry(Toolkit::Object* button) {
    // The handler captures the button pointer by value, and OnBtnClick later compares that pointer
    // with the component's fields to learn which entry was hit.
    button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
        [this, button](Toolkit::EventContext&) { OnBtnClick(button); }));
}

void MainUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    ShowBestScore();
    ui->btn_shop->SetTitle(Translate(CommonGlobal::Instance()->GiftSwitch() ? "Redeem" : "Shop"));
    // Calling an empty std::function throws, so the seam is tested before the lobby is handed
    // over.
    if (ShellSeams::initLobbyUI) {
        ShellSeams::initLobbyUI(*this);
    }
    SetShopBtnState();
}

void MainUI::ShowBestScore() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    // The score is floored before the test, so 0.6 counts as no score and hides both texts, while
    // 1234.9 shows as 1234.
    const double best = prefs != nullptr ? std::floor(prefs->max_score()) : 0.0;
    const bool hasBest = best > 0;
    ui->text_bestScore->SetVisible(hasBest);
    ui->text_bestTitle->SetVisible(hasBest);
    if (hasBest) {
        ui->text_bestScore->SetText(std::to_string(static_cast<int64_t>(best)));
    }
}

void MainUI::SetShopBtnState() {
    if (ui == nullptr) {
        return;
    }
    // Exactly one of the two shop buttons is visible after this. The timer page, index 1, needs
    // the time condition and the stored flag at 1 together; otherwise the cash shop shows page 0.
    if (ShellSeams::GiftSwitch()) {
        const PreferencesMgr* prefs = PreferencesMgr::Instance();
        const bool timedMode =
            ShellSeams::IsLessTargetTime() && prefs != nullptr && prefs->isOpenThisModel() == 1;
        ui->btn_shop->SetVisible(false);
        ui->btn_paypleShop->SetVisible(true);
        ui->btn_paypleShop->isOver3Day->SetSelectedIndex(timedMode ? 1 : 0);
    } else {
        ui->btn_paypleShop->SetVisible(false);
        ui->btn_shop->SetVisible(true);
    }
}

void MainUI::UpdateTimer(std::string_view text) {
    if (ui != nullptr) {
        ui->btn_paypleShop->timeText->SetText(std::string(text));
    }
}

void MainUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    ShellSeams::SetIsGameScence(false);
}

// The lobby closes first, so whoever hears the entry's message finds it closed; closing may let
// this screen go, so the entry is told apart and the buses taken before it.
void MainUI::OnBtnClick(const Toolkit::Object* button) {
    // shared_from_this needs the screen to be owned by a shared_ptr already. The local share keeps
    // the object alive until this method returns, even if the controller drops its own during
    // CloseUI.
    const std::shared_ptr<QuorelCore::BaseUI> keepAlive = shared_from_this();
    QuorelCore::CtrlDispatcher* ctrlBus = ctrlDispatcher;
    QuorelCore::UICtrlDispatcher* uiBus = uiCtrlDispatcher;
    const bool isPlay = button == ui->btn_play;
    // Zero stands for no screen message. Spin and play leave it at zero because they go out on the
    // other bus, and a button that matches no entry closes the lobby and sends nothing.
    uint32_t uiMessage = 0;
    if (button == ui->btn_invite) {
        uiMessage = UICtrlMsg::C_OpenInviteUI;
    } else if (button == ui->btn_shop) {
        uiMessage = UICtrlMsg::C_OpenRedeemUI;
    } else if (button == ui->btn_task) {
        uiMessage = UICtrlMsg::MM_SpecialOffersUI_Open;
    } else if (button == ui->btn_profiles) {
        uiMessage = UICtrlMsg::MM_ProfileUI_Open;
    } else if (button == ui->com_activity->btn_activity) {
        uiMessage = UICtrlMsg::ChristmasActivityUI_Open;
    }
    const bool isSpin = button == ui->btn_spin;
    ctrl->CloseUI({});
    if (isSpin) {
        ctrlBus->Dispatch(CtrlMsg::MM_EnterSpinGame);
    } else if (isPlay) {
        // The game is entered first, then the back button and the flight item are switched on, and
        // last the game scene is reported. MainUICtrl::OpenUI and OnOpen undo these states when
        // the lobby returns.
        ctrlBus->Dispatch(CtrlMsg::MM_EnterCoreGame);
        ctrlBus->Dispatch(CtrlMsg::MM_BackBtn, QuorelCore::Payload(true));
        uiBus->Dispatch(UICtrlMsg::FilghtItemUI_Open);
        ShellSeams::SetIsGameScence(true);
    } else if (uiMessage != 0) {
        uiBus->Dispatch(uiMessage);
    }
}

void MainUI::OnUpdate() {
    RequestBanner();
    CheckBackKey();
}

void MainUI::RequestBanner() {
    // The request is repeated on each update until the channel's flag says the banner is showing,
    // so a request that had no effect is made again.
    if (!ChannelMgr::isShowBanner) {
        LogUtil::LogWarning("ShowMMBanner MainUI");
        if (ChannelMgr* channel = ChannelMgr::Instance()) {
            channel->ShowMMBanner();
        }
    }
}

// The exit popup the key asks for opens on the Top layer: a screen above that layer which takes
// the touches (the cash shop, a reward flight's mask) would hide it, so the key is that screen's.
bool MainUI::CoveredAboveTop() const {
    // A screen counts when it is open, not closing, takes touches and lies strictly above Top; one
    // on the Top layer itself does not.
    for (const std::shared_ptr<QuorelCore::BaseUI>& screen : uiMgr->ExistDynamicUIs()) {
        if (screen->isOpen && !screen->isClose && screen->uiInfo.isClosetWorldRaycast &&
            screen->uiInfo.layerType > QuorelCore::UILayerType::Top) {
            return true;
        }
    }
    return false;
}

void MainUI::CheckBackKey() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        return;
    }
    const QuorelCore::BaseUI* latest = uiMgr != nullptr ? uiMgr->GetNowBaseUI() : nullptr;
    // The latest screen must be the lobby itself. The null test also covers a missing uiMgr, which
    // CoveredAboveTop dereferences, so it has to stay in front of that call.
    if (latest != nullptr && latest->uiName == Name && !CoveredAboveTop()) {
        ctrlDispatcher->Dispatch(CtrlMsg::MM_TryQuitApp);
        LogUtil::Log("MainUI TryQuitApp");
    }
}

}  // namespace ProjectApp
