/*
 * Controls the gift wallet screen and keeps its data fresh. OpenUI asks the server for the gifts
 * field and shows the screen at once with the records already held. When Info_Updated arrives, the
 * open screen redraws its list. Going back to the main page closes the wallet and opens the
 * profile.
 */
#include "money/screens/GiftWalletUICtrl.h"

#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "money/screens/GiftWalletUI.h"
#include "net/WSNetMgr.h"
#include "net/protocol/C2S_info.h"

namespace ProjectApp {
namespace {

// A boxed GiftsType or its number; anything else lists the gift cards.
GiftsType TypeOf(const QuorelCore::Payload& arg) {
    // any_cast matches exact types, so a number boxed as int64_t, like an empty payload, ends up
    // as diamondCard.
    if (const auto* type = std::any_cast<GiftsType>(&arg)) {
        return *type;
    }
    const auto* number = std::any_cast<int32_t>(&arg);
    // Comparing with the one other value keeps a stray number such as 99 from becoming an invalid
    // GiftsType.
    return number != nullptr && *number == static_cast<int32_t>(GiftsType::palPayCard)
               ? GiftsType::palPayCard
               : GiftsType::diamondCard;
}

}  // namespace

GiftWalletUI* GiftWalletUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    return held != nullptr && !held->isClose ? static_cast<GiftWalletUI*>(held) : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> GiftWalletUICtrl::MakeUI() {
    return CreateUI<GiftWalletUI>();
}

void GiftWalletUICtrl::AddListener() {
    listeners.Add<&GiftWalletUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::C_OpenGiftWalletUI,
                                               this);
    listeners.Add<&GiftWalletUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::C_CloseGiftWalletUI,
                                                this);
    listeners.Add<&GiftWalletUICtrl::OnBackToMain>(ctrlDispatcher, CtrlMsg::MM_BackToMain, this);
    listeners.Add<&GiftWalletUICtrl::OnInfoUpdated>(ctrlDispatcher, CtrlMsg::Info_Updated, this);
}

void GiftWalletUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (ui() != nullptr) {
        return;
    }
    RequestC2S_Info("gifts");
    m_ui = MakeUI();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_TitleBarUI_SetStatus, QuorelCore::Payload(1));
    // Must be set before Open(), because the screen's first OnUpdataInfo reads giftsType to decide
    // whether to fill the list.
    giftsType = TypeOf(arg);
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

void GiftWalletUICtrl::CloseUI(const QuorelCore::Payload& /*arg*/) {
    if (ui() == nullptr) {
        return;
    }
    // Ownership moves to the local, so the controller holds no screen while Close() runs, yet the
    // object lives until the end.
    std::shared_ptr<QuorelCore::BaseUI> screen = std::move(m_ui);
    screen->Close();
}

void GiftWalletUICtrl::RequestC2S_Info(const std::string& field) {
    Protocol::C2S_info request;
    request.data.fields = std::vector<std::string>{field};
    QuorelCore::WSNetMgr::Instance()->Send(request);
}

void GiftWalletUICtrl::OnBackToMain(const QuorelCore::Payload& /*arg*/) {
    // Without an open wallet the message is ignored, so the profile does not open on an unrelated
    // return to the main page.
    if (ui() == nullptr) {
        return;
    }
    // The bus pointer is copied first, so the dispatch below does not depend on the member after
    // CloseUI.
    QuorelCore::UICtrlDispatcher* uiBus = uiCtrlDispatcher;
    CloseUI({});
    uiBus->Dispatch(UICtrlMsg::MM_ProfileUI_Open);
}

void GiftWalletUICtrl::OnInfoUpdated(const QuorelCore::Payload& /*arg*/) {
    // An update that arrives after closing finds no screen and is dropped; the next opening reads
    // the model itself.
    if (GiftWalletUI* wallet = ui()) {
        wallet->OnUpdataInfo();
    }
}

}  // namespace ProjectApp
