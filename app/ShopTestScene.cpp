/*
 * Drives the game from the lobby into the shop screens, with the scene name choosing the route and
 * where it stops. BeforeFrame handles one step per frame; mStep is the place on the route and
 * mFrames the frames counted within a step, so it is set back to zero before another step counts.
 * The buying routes first earn coins, then open the shop, pick a card and fill in the account
 * form. From there they submit the form and move on to the wallet, and the history route goes one
 * screen further.
 */
#include "ShopTestScene.h"

#include <string>
#include <vector>

#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "money/binders/MM502_redeem/btn_coin.h"
#include "money/binders/MM502_redeem/com_card.h"
#include "money/model/MmUIToolCtrl.h"
#include "money/screens/RedeemLoginUICtrl.h"
#include "money/screens/RedeemLoginUIRealize.h"
#include "money/screens/RedeemUICtrl.h"
#include "money/screens/RedeemUIRealize.h"
#include "net/WSNetMgr.h"
#include "net/protocol/C2S_update_credit.h"
#include "presentation/screens/pages/MmTemplatePathConst.h"
#include "presentation/windows/CommonWindowUI.h"
#include "presentation/windows/CommonWindowUICtrl.h"
#include "shell/MainUI.h"
#include "shell/MainUICtrl.h"
#include "shell/ui/MM508_main/com_main.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/TextInput.h"

namespace {

using ProjectApp::UICtrlMsg;

template <class C>
C* UICtrl(const char* name) {
    return QuorelCore::ModuleMgr::Instance()->GetUICtrl<C>(name);
}

// Accepts null, so a lookup that found nothing results in no click.
void Click(Toolkit::Object* object) {
    if (object != nullptr) {
        object->DispatchEvent(Toolkit::EventType::Click);
    }
}

// Asks the server for coins and names the table cell that grants them. For the first grant in
// Earn, from is "SuperNew1_1_coin" and conf_pos holds the same three items separately.
void Coins(int32_t change, const char* table, int row, const char* column) {
    ProjectApp::Protocol::C2S_update_credit request;
    request.data.change = change;
    // The cell as the client names it: its items joined by "_".
    request.data.from = std::string(table) + "_" + std::to_string(row) + "_" + column;
    request.data.conf_pos = std::vector<QuorelCore::Json>{table, row, column};
    QuorelCore::WSNetMgr::Instance()->Send(request);
}

}  // namespace

// Coins the server's tables justify: 900 and 250.
void ShopTestScene::Earn() {
    Coins(900, "SuperNew1", 1, "coin");
    Coins(250, "RandomChest1", 0, "maxCoins");
}

// A step waits at most 20 s of frames for what it needs.
void ShopTestScene::Wait(Step next, bool ready) {
    // Moves on when ready or when the limit runs out, on the 901st call that is not ready. The
    // next step therefore cannot assume that the condition was met.
    if (ready || ++mFrames > 900) {
        mStep = next;
        mFrames = 0;
    }
}

void ShopTestScene::BeforeFrame() {
    auto* lobby = UICtrl<ProjectApp::MainUICtrl>("MainUICtrl");
    auto* shop = UICtrl<ProjectApp::RedeemUICtrl>("RedeemUICtrl");
    auto* account = UICtrl<ProjectApp::RedeemLoginUICtrl>("RedeemLoginUICtrl");
    auto* window = UICtrl<ProjectApp::CommonWindowUICtrl>("CommonWindowUICtrl");
    auto* bus = QuorelCore::UICtrlDispatcher::Instance();
    switch (mStep) {
        case Step::Lobby:
            // The counter comes last in the condition, so only frames with the lobby open count,
            // and the route starts on the 91st.
            if (lobby != nullptr && lobby->ui() != nullptr && lobby->ui()->isOpen &&
                lobby->ui()->ui != nullptr && ++mFrames > 90) {
                mFrames = 0;
                if (mScene == Page) {
                    ProjectApp::MmUIToolCtrl::OpenTemplate(
                        QuorelCore::MmTemplatePathConst::RedeemPrefab);
                    mStep = Step::Done;
                } else if (mScene == Shop) {
                    mStep = Step::OpenShop;
                } else {
                    Earn();
                    mStep = Step::Coins;
                }
            }
            break;
        case Step::Coins:
            // The 900 alone stays under 1000 and the two grants make 1150, so a player starting
            // from zero needs both.
            Wait(Step::OpenShop, ProjectApp::PreferencesMgr::Instance()->credit >= 1000);
            break;
        case Step::OpenShop:
            Click(lobby->ui()->ui->btn_shop);
            mStep = mScene == Shop ? Step::Done : Step::Card;
            break;
        case Step::Card: {
            ProjectApp::RedeemUIRealize* open = shop->giftOnUi();
            // The list can be open but still empty; the first child is fetched only once there is
            // one.
            const bool shown = open != nullptr && open->list_giftRedeem->NumChildren() > 0;
            if (shown) {
                auto* tile =
                    dynamic_cast<UI::MM502_redeem::com_card*>(open->list_giftRedeem->GetChildAt(0));
                Click(tile != nullptr ? tile->btn_card : nullptr);
            }
            // When the tile is shown, this leaves the step in the same call, so the card is
            // clicked once.
            Wait(Step::Account, shown);
            break;
        }
        case Step::Account:
            if (account->ui() != nullptr && ++mFrames > 45) {
                account->ui()->textp_email->SetText("0812345678");
                account->ui()->textp_retype->SetText("0812345678");
                // This route ends with the form filled in but not submitted.
                if (mScene == Account) {
                    mStep = Step::Done;
                    break;
                }
                Click(account->ui()->btn_redeem);
                mStep = Step::Success;
                mFrames = 0;
            }
            break;
        case Step::Success:
            if (window->ui() != nullptr && ++mFrames > 45) {
                Click(window->ui()->btn_positiveLarge);
                bus->Dispatch(UICtrlMsg::C_CloseRedeemUI);
                bus->Dispatch(UICtrlMsg::C_OpenGiftWalletUI, QuorelCore::Payload(0));
                mStep = mScene == History ? Step::WalletOpen : Step::Done;
                mFrames = 0;
            }
            break;
        case Step::WalletOpen:
            // Leaves the wallet open for 90 frames before the balance screen replaces it.
            if (++mFrames > 90) {
                bus->Dispatch(UICtrlMsg::C_CloseGiftWalletUI);
                bus->Dispatch(UICtrlMsg::MM_BalanceUI_Open);
                mStep = Step::Done;
            }
            break;
        case Step::Done:
            break;
    }
}
