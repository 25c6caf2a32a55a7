// The gift-card and prop shops against the local game server, as a player goes through them:
// the server's cards, a redeem that takes the coins, the gift in the wallet and the coin history,
// a refused redeem, and prop purchases paid by the server's own answer.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/LanguageCtrl.h"
#include "engine/app/LogConsole.h"
#include "money/CashServerFixture.h"
#include "money/binders/MM502_redeem/btn_coin.h"
#include "money/binders/MM502_redeem/com_card.h"
#include "money/binders/MM502_redeem/com_giftWallet.h"
#include "money/binders/MM502_redeem/com_giftWalletIten.h"
#include "money/binders/MM502_redeem/com_redeem.h"
#include "money/model/MmGlobalCtrl.h"
#include "money/roads/RedeemModel.h"
#include "money/screens/BalanceUI.h"
#include "money/screens/BalanceUICtrl.h"
#include "money/screens/GiftOffRedeemUI.h"
#include "money/screens/GiftWalletUI.h"
#include "money/screens/GiftWalletUICtrl.h"
#include "money/screens/RedeemLoginUICtrl.h"
#include "money/screens/RedeemLoginUIRealize.h"
#include "money/screens/RedeemUICtrl.h"
#include "money/screens/RedeemUIRealize.h"
#include "net/WSNetMgr.h"
#include "net/protocol/C2S_update_credit.h"
#include "presentation/windows/CommonWindowUI.h"
#include "presentation/windows/CommonWindowUICtrl.h"
#include "shell/ui/MM503_profile/com_balance.h"
#include "shell/ui/MM503_profile/com_balanceItem.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;
using ProjectApp::UICtrlMsg;

// Here the replies come from a running server at their own time, so the tests wait for a state
// instead of reading it right after a click. Each test starts with 1150 coins on both sides.
class GiftShopAgainstServerTest : public BrixelTest::CashServerFixture {
  protected:
    void SetUp() override {
        CashServerFixture::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // checked here before anything is sent.
        if (HasFatalFailure()) {
            return;
        }
        // Coins the server's tables justify: 900 and 250.
        Earn(900, {"SuperNew1", 1, "coin"});
        Earn(250, {"RandomChest1", 0, "maxCoins"});
        // Earn changes nothing on the device, so 900 + 250 = 1150 shows that the server has booked
        // both. The amounts in the tests count on this start.
        ASSERT_TRUE(Wait([] { return Coins() == 1150; }));
    }
    // The position is a text, a number and a text, sent both as separate items and as one name:
    // {"SuperNew1", 1, "coin"} becomes "SuperNew1_1_coin". The texts are read with get, since dump
    // would put quotes around them.
    void Earn(int32_t change, QuorelCore::Json position) {
        ProjectApp::Protocol::C2S_update_credit request;
        request.data.change = change;
        request.data.conf_pos = std::vector<QuorelCore::Json>(position.begin(), position.end());
        // As the client names the cell: its items joined by "_".
        request.data.from = position[0].get<std::string>() + "_" + position[1].dump() + "_" +
                            position[2].get<std::string>();
        ASSERT_TRUE(QuorelCore::WSNetMgr::Instance()->Send(request));
    }
    // The balance the device believes in. It can differ from the server's, which two tests use by
    // overwriting it.
    static int32_t Coins() { return PreferencesMgr::Instance()->credit; }
    static void ToScreens(uint32_t id, const QuorelCore::Payload& payload = {}) {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(id, payload);
    }
    static ProjectApp::RedeemUICtrl* Shop() {
        return UICtrl<ProjectApp::RedeemUICtrl>("RedeemUICtrl");
    }
    static ProjectApp::RedeemLoginUICtrl* Account() {
        return UICtrl<ProjectApp::RedeemLoginUICtrl>("RedeemLoginUICtrl");
    }
    // Null when the child is missing from the list's tiles or of another type; the callers use the
    // result directly, so they wait for the tile or know that it is there.
    static UI::MM502_redeem::com_card* Tile(Toolkit::List* list, int i) {
        return dynamic_cast<UI::MM502_redeem::com_card*>(list->GetChildAt(i));
    }
    // Opens the gift-card shop and taps the tile of the card at `index` once it is shown.
    void OpenAccountFor(int index) {
        // The price of the card must be covered by the device's balance, or the tap opens no
        // account screen and the wait for it fails.
        ToScreens(UICtrlMsg::C_OpenRedeemUI);
        // An open page is not enough, because the cards follow with a later reply. The null check
        // has to stand first, as the list is read through the page.
        ASSERT_TRUE(Wait([index] {
            return Shop()->giftOnUi() != nullptr &&
                   Shop()->giftOnUi()->list_giftRedeem->NumChildren() > index;
        }));
        Tile(Shop()->giftOnUi()->list_giftRedeem, index)
            ->btn_card->DispatchEvent(Toolkit::EventType::Click);
        ASSERT_TRUE(Wait([] { return Account()->ui() != nullptr; }));
        // Both inputs get the same phone number, whatever their names say. The log check of the
        // first test searches for this very text.
        Account()->ui()->textp_email->SetText("0812345678");
        Account()->ui()->textp_retype->SetText("0812345678");
        // Returns right after the click, before the server has answered; the caller waits for the
        // outcome.
        Account()->ui()->btn_redeem->DispatchEvent(Toolkit::EventType::Click);
    }
    static ProjectApp::CommonWindowUICtrl* Window() {
        return UICtrl<ProjectApp::CommonWindowUICtrl>("CommonWindowUICtrl");
    }
};

// Follows one purchase through every place it must appear: the success window, the balance, the
// wallet and the history.
TEST_F(GiftShopAgainstServerTest, ABoughtCardIsInTheWalletAndTheCoinHistory) {
    OpenAccountFor(0);  // Google_play IDR10000 for 1000 coins, the configured country's first
    ASSERT_TRUE(Wait([] { return Window()->ui() != nullptr; }));
    EXPECT_EQ(Window()->ui()->text_title->Text(),
              ProjectApp::LanguageCtrl::Instance()->Get("SUCCESS"));
    // 1150 - 1000 = 150. The balance gets a wait of its own, as it need not change at the moment
    // the window opens.
    ASSERT_TRUE(Wait([] { return Coins() == 150; })) << "the server's balance";
    // Confirming the success window also closes the account screen, which the next line waits for.
    Window()->ui()->btn_positiveLarge->DispatchEvent(Toolkit::EventType::Click);
    ASSERT_TRUE(Wait([] { return Account()->ui() == nullptr; }));
    ToScreens(UICtrlMsg::C_CloseRedeemUI);

    ToScreens(UICtrlMsg::C_OpenGiftWalletUI, QuorelCore::Payload(0));
    auto* wallet = UICtrl<ProjectApp::GiftWalletUICtrl>("GiftWalletUICtrl");
    ASSERT_TRUE(Wait([wallet] {
        return wallet->ui() != nullptr && wallet->ui()->ui->list_giftWalletList->NumItems() == 1;
    }));
    // The condition is never true, so this simply lets time pass. The item count can be right
    // before the row itself exists, and the row is read next.
    RunUntil([] { return false; }, 0.2, 1.0 / 45, 1s);
    auto* row = dynamic_cast<UI::MM502_redeem::com_giftWalletIten*>(
        wallet->ui()->ui->list_giftWalletList->GetChildAt(0));
    ASSERT_NE(row, nullptr);
    // The name is put together from the provider, the type, and the currency joined to the amount.
    EXPECT_EQ(row->text_gift->Text(), "Google_play eGift IDR10000");
    EXPECT_EQ(row->cont_showStatus->SelectedIndex(), 0) << "processing";
    ToScreens(UICtrlMsg::C_CloseGiftWalletUI);

    ToScreens(UICtrlMsg::MM_BalanceUI_Open);
    auto* history = UICtrl<ProjectApp::BalanceUICtrl>("BalanceUICtrl");
    // Three entries: the two earnings from SetUp and the redeem.
    ASSERT_TRUE(Wait([history] {
        return history->ui() != nullptr && history->ui()->ui->list_balanceList->NumItems() == 3;
    }));
    RunUntil([] { return false; }, 0.2, 1.0 / 45, 1s);
    // The history runs from oldest to newest, so the redeem is at index 2.
    auto* line = dynamic_cast<UI::MM503_profile::com_balanceItem*>(
        history->ui()->ui->list_balanceList->GetChildAt(2));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text_change->Text(), "-1000");
    EXPECT_EQ(line->text_from->Text(), "redeem");
    // The amount of a line is the balance after the change, not the size of the change.
    EXPECT_EQ(line->text_amount->Text(), "150");
    // The request log shows the number only by its end.
    EXPECT_FALSE(Engine::LogConsole::HasLineContaining("0812345678"));
}

TEST_F(GiftShopAgainstServerTest, ARedeemTheServerRefusesTakesNoCoinsAndFilesNoGift) {
    // The device believes in more coins than the server holds.
    PreferencesMgr::Instance()->credit = 99999;
    // The price of 5000 passes the device's check against 99999, so the request reaches the
    // server, which holds only 1150.
    OpenAccountFor(2);  // Steam_Wallet for 5000 coins
    // The refusal is shown on the account screen itself, by its page at index 2; no success window
    // opens.
    ASSERT_TRUE(Wait([] {
        return Account()->ui() != nullptr && Account()->ui()->cont_showStatus->SelectedIndex() == 2;
    }));
    // The server's output is read on a thread of its own: its line may come after the screen.
    EXPECT_TRUE(Wait([this] {
        return ServerLines("Refused redeem: the balance 1150 does not cover 5000") == 1;
    }));
    EXPECT_EQ(Window()->ui(), nullptr);
    auto* wallet = UICtrl<ProjectApp::GiftWalletUICtrl>("GiftWalletUICtrl");
    ToScreens(UICtrlMsg::C_OpenGiftWalletUI, QuorelCore::Payload(0));
    // There is nothing to wait for, since a wallet with no gifts looks the same before and after
    // the reply. The time lets a wrongly filed gift turn up.
    RunUntil([] { return false; }, 2, 1.0 / 45, 4s);
    ASSERT_NE(wallet->ui(), nullptr);
    EXPECT_EQ(wallet->ui()->ui->list_giftWalletList->NumItems(), 0);
}

TEST_F(GiftShopAgainstServerTest, WithTheSwitchOffTheShopSellsPropsForTheServersCoins) {
    ASSERT_EQ(server.Command("gifts-switch off"), "ok");
    // The switch reaches the device some time after the command's "ok". The shop picks its page by
    // it, so opening before that could still bring up the gift cards.
    ASSERT_TRUE(Wait([] { return !ProjectApp::MmGlobalCtrl::instance()->giftSwitch(); }));
    ToScreens(UICtrlMsg::C_OpenRedeemUI);
    ASSERT_TRUE(Wait([] { return Shop()->giftOffUi() != nullptr; }));
    Toolkit::List* list = Shop()->giftOffUi()->ui->list_giftRedeem;
    // Copies the counts themselves, because the purchase changes the stored ones.
    const std::vector<int32_t> before =
        *PreferencesMgr::Instance()->Get(PreferencesField::propCount);
    Tile(list, 0)->btn_card->DispatchEvent(Toolkit::EventType::Click);  // a hammer, 1000 coins
    // 1150 - 1000 = 150, as for a card of the same price.
    ASSERT_TRUE(Wait([] { return Coins() == 150; }));
    std::vector<int32_t> after = before;
    after[0] += 1;
    // Read without another wait, so the prop must be added no later than the new balance shows.
    // Comparing the whole vector also proves that no other prop changed.
    EXPECT_EQ(*PreferencesMgr::Instance()->Get(PreferencesField::propCount), after);

    // The device's balance is wrong; the server refuses and nothing is added.
    PreferencesMgr::Instance()->credit = 99999;
    Tile(list, 0)->btn_card->DispatchEvent(Toolkit::EventType::Click);
    // A prop is paid with an update_credit of -1000, not with a redeem. The server holds 150 and
    // refuses, whatever the device believes.
    ASSERT_TRUE(Wait([this] { return ServerLines("Refused update_credit -1000") == 1; }));
    // Leaves time for a late change, so that the unchanged counts below mean something.
    RunUntil([] { return false; }, 2, 1.0 / 45, 4s);
    EXPECT_EQ(*PreferencesMgr::Instance()->Get(PreferencesField::propCount), after);
}

}  // namespace
