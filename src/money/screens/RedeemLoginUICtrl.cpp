/*
 * Takes a chosen card through phone entry, the redeem request and the server's answer. OpenUI
 * stores the card, and a tap or a finished sign-in or binding leads to SendIfChecked, which
 * validates both entries and sends once. The answer either shows the server's error or plays the
 * deduction, offers a confirmation window and schedules a refresh of the player info. The held
 * card and sentMobile carry the state between these steps, and CloseUI clears both.
 */
#include "money/screens/RedeemLoginUICtrl.h"

#include "core/app/Settings.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/SimpleTimer.h"
#include "core/timer/TimerUtil.h"
#include "data/tables/app/LanguageCtrl.h"
#include "money/flight/RewardConst.h"
#include "money/model/CommonWindowBuilder.h"
#include "money/model/MMGlobal.h"
#include "money/model/TextAniBuilder.h"
#include "money/screens/RedeemLoginUIRealize.h"
#include "net/CheckMgr.h"
#include "net/WSNetMgr.h"
#include "net/protocol/C2S_info.h"
#include "net/protocol/C2S_redeem.h"
#include "net/protocol/S2C_redeem.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "presentation/uikit/UiKitExtension.h"
#include "presentation/windows/CommonWindowUICtrl.h"
#include "presentation/windows/ConsumeCoinData.h"
#include "toolkit/Controller.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {
namespace {

std::string Text(std::string_view key) {
    LanguageCtrl* language = LanguageCtrl::Instance();
    // Without a language table the key itself is shown.
    return language != nullptr ? language->Get(key) : std::string(key);
}

}  // namespace

RedeemLoginUIRealize* RedeemLoginUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    return held != nullptr && !held->isClose ? static_cast<RedeemLoginUIRealize*>(held) : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> RedeemLoginUICtrl::MakeUI() {
    return CreateUI<RedeemLoginUIRealize>();
}

void RedeemLoginUICtrl::OnInit() {
    if (moduleMgr != nullptr) {
        // Either model stays null when the module manager has none of that name or it has another
        // type.
        infoModel = dynamic_cast<InfoModel*>(moduleMgr->GetModel("InfoModel"));
        loginModel = dynamic_cast<LoginModel*>(moduleMgr->GetModel("LoginModel"));
    }
}

void RedeemLoginUICtrl::AddListener() {
    listeners.Add<&RedeemLoginUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::C_OpenCashLoginUI,
                                                this);
    listeners.Add<&RedeemLoginUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::C_CloseCashLoginUI,
                                                 this);
    listeners.Add<&RedeemLoginUICtrl::BindLoginTokenFinish>(ctrlDispatcher,
                                                            CtrlMsg::BindLoginTokenFinish, this);
    listeners.Add<&RedeemLoginUICtrl::BindMobile>(ctrlDispatcher, CtrlMsg::BindMobileFinish, this);
}

void RedeemLoginUICtrl::AddServerListener() {
    listeners.Add<&RedeemLoginUICtrl::OnS2C_redeemGifts>(QuorelCore::WSNetDispatcher::Instance(),
                                                         "S2C_redeem", this);
}

// An open screen keeps showing its card while the held card may change.
void RedeemLoginUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (const auto* card = std::any_cast<DiamondCardData>(&arg)) {
        diamondCard = *card;
    }
    if (ui() != nullptr) {
        return;
    }
    // Forgetting the number lets the new screen send a request of its own.
    sentMobile.reset();
    m_ui = MakeUI();
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

void RedeemLoginUICtrl::CloseUI(const QuorelCore::Payload& /*arg*/) {
    if (ui() == nullptr) {
        return;
    }
    // Moving the pointer out first means the controller no longer holds the screen while it
    // closes, so a nested CloseUI returns early. The local pointer keeps the screen alive until
    // Close is done.
    std::shared_ptr<QuorelCore::BaseUI> screen = std::move(m_ui);
    screen->Close();
    diamondCard.reset();
    sentMobile.reset();
}

// Returns the text key of the first fault, or an empty string when the entries can be sent.
std::string RedeemLoginUICtrl::EntryFault(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) {
        return PhoneIsBlank;
    }
    // This fails only when both entries are malformed. If just one is, the two must differ, so the
    // comparison below rejects them as not equal. Entries that pass both tests are therefore equal
    // and well formed.
    if (!CheckMgr::CheckPhone(first) && !CheckMgr::CheckPhone(second)) {
        return PhoneNotRight;
    }
    if (first != second) {
        return PhoneNotEqual;
    }
    return "";
}

void RedeemLoginUICtrl::EmailLogin() {
    SendIfChecked(true);
}

// A finished sign-in or phone binding sends only what the entries confirm.
void RedeemLoginUICtrl::BindLoginTokenFinish(const QuorelCore::Payload& /*arg*/) {
    SendIfChecked(false);
}

void RedeemLoginUICtrl::BindMobile(const QuorelCore::Payload& /*arg*/) {
    SendIfChecked(false);
}

// The common path of the button and the two background events. Only the button shows a fault,
// since the events can arrive while the player is still typing.
void RedeemLoginUICtrl::SendIfChecked(bool showFault) {
    RedeemLoginUIRealize* screen = ui();
    // A stored number means this screen has already started its request, so a tap followed by a
    // finished binding does not send twice.
    if (screen == nullptr || sentMobile) {
        return;
    }
    const std::string fault = EntryFault(screen->Email(), screen->RetypeEmail());
    if (!fault.empty()) {
        if (showFault) {
            MMGlobal::ShowToast(Text(fault));
        }
        return;
    }
    screen->EnableRedeemBtn(false);
    // This must be set before RedeemCard, because RequestC2S_redeem sends nothing without it.
    sentMobile = screen->Email();
    RedeemCard();
}

void RedeemLoginUICtrl::RedeemCard() {
    // The address comes from the settings. What the player typed is a phone number and travels in
    // the mobile field instead.
    RequestC2S_redeem(Settings::Current().RedeemEmail);
}

// The request carries the number the player typed and confirmed.
void RedeemLoginUICtrl::RequestC2S_redeem(const std::string& email) {
    if (!diamondCard || !sentMobile) {
        return;
    }
    Protocol::C2S_redeem request;
    request.data.id = diamondCard->id;
    request.data.redeem_email = email;
    request.data.mobile = *sentMobile;
    if (!QuorelCore::WSNetMgr::Instance()->Send(request)) {
        LogUtil::LogWarning("[RedeemLoginUICtrl]The redeem request could not be sent");
    }
}

// An answer that arrives after the screen has closed is ignored as a whole, with no toast,
// deduction or info request.
void RedeemLoginUICtrl::OnS2C_redeemGifts(const QuorelCore::BaseS2CJsonProto& message) {
    RedeemLoginUIRealize* screen = ui();
    if (screen == nullptr) {
        return;
    }
    if (screen->cont_showStatus != nullptr) {
        // The status page changes for a refusal as well as for a success, because it is set before
        // the error test.
        screen->cont_showStatus->SetSelectedIndex(2);
    }
    if (!message.err.empty()) {
        MMGlobal::ShowToast(message.err);
        return;
    }
    if (diamondCard) {
        ShowCoinDeduction(diamondCard->credit);
    }
    MMGlobal::BuildCommonWindow(Text(SuccessTitle), Text(SuccessText))
        .AddPositiveBtn(Text(SuccessButton), std::nullopt,
                        [this](CommonWindowUICtrl& window) {
                            window.CloseUI({});
                            CloseUI({});
                        })
        .WithClose(false)
        .Show();
    if (QuorelCore::SimpleTimer* timer = QuorelCore::TimerUtil::Simple()) {
        // The task captures nothing, so it can still run after the player has closed the screen.
        timer->AddTimer(InfoDelaySeconds,
                        QuorelCore::Action::FromFunction([] { RequestC2S_Info("gifts"); }));
    }
}

void RedeemLoginUICtrl::RequestC2S_Info(const std::string& field) {
    Protocol::C2S_info request;
    request.data.fields = std::vector<std::string>{field};
    QuorelCore::WSNetMgr::Instance()->Send(request);
}

// Plays the animation only and changes no balance: a credit of 500 floats "-500" down from the
// credits counter. Without a counter it starts from a default position.
void RedeemLoginUICtrl::ShowCoinDeduction(int32_t credit) {
    Toolkit::Object* counter = RewardConst::CreditsText.Get();
    const Engine::Vector2 at =
        counter != nullptr ? QuorelCore::UiKitExtension::GetUIPos(*counter) : Engine::Vector2{};
    MMGlobal::BuildTextAni(at.x, at.y, "-" + std::to_string(credit), TextAniType::Down)
        .Color(1, 1, 1, 1)
        .Show();
}

}  // namespace ProjectApp
