// The prop shop of the gift switch's off state: offers from "PropRedeem", the coin check, and
// purchases paired with their own coin answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GiftShopFixture.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/puzzle/PropRedeemVOModel.h"
#include "money/binders/MM502_redeem/btn_coin.h"
#include "money/binders/MM502_redeem/com_card.h"
#include "money/binders/MM502_redeem/com_cardImg.h"
#include "money/binders/MM502_redeem/com_redeem.h"
#include "money/roads/PropRedeemOrder.h"
#include "money/screens/CashCardGCtrl.h"
#include "money/screens/GiftOffRedeemUI.h"
#include "money/screens/RedeemUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;
using ProjectApp::RedeemUICtrl;
using ProjectApp::UICtrlMsg;
using ProjectApp::Data::PropRedeemVO;
using ProjectApp::Data::PropRedeemVOModel;

// Opens the shop with the gift switch off, so the tests meet the prop offers. Tile i shows table
// row i, and a purchase is a tap on the tile followed by a coin answer that the test sends itself.
class PropShopTest : public BrixelTest::GiftShopFixture {
  protected:
    void SetUp() override {
        GiftShopFixture::SetUp();
        // Set before the shop opens, since the switch decides which of the two sides is built.
        info()->basic().gifts_switch = false;
        ToScreens(UICtrlMsg::C_OpenRedeemUI);
        Step(0.5);
        ASSERT_NE(Shop(), nullptr);
        // Drops the requests made while opening, so the counts in the tests start from zero.
        sent.clear();
    }
    // Null unless the gift-off side is open, so Tile() and Buy() need a successful SetUp().
    static ProjectApp::GiftOffRedeemUI* Shop() {
        return UICtrl<RedeemUICtrl>("RedeemUICtrl")->giftOffUi();
    }
    static UI::MM502_redeem::com_card* Tile(int i) {
        return dynamic_cast<UI::MM502_redeem::com_card*>(
            Shop()->ui->list_giftRedeem->GetChildAt(i));
    }
    // Returns a copy, so a list taken before a purchase keeps the old counts for comparison.
    static std::vector<int32_t> Props() {
        return *PreferencesMgr::Instance()->Get(PreferencesField::propCount);
    }
    static const PropRedeemVO& Row(int i) {
        return *PropRedeemVOModel::Instance()->GetVOByIndex(i);
    }
    void Buy(int i) {
        Tile(i)->btn_card->DispatchEvent(Toolkit::EventType::Click);
        Step(0.1);
    }
    // The credit is the whole balance after the change, not the difference: CoinAnswer(7777) sends
    // {"credit":7777}. A non-empty err turns the answer into a refusal.
    void CoinAnswer(int32_t credit, const std::string& err = "") {
        Reply("S2C_update_credit", R"({"credit":)" + std::to_string(credit) + "}", err);
    }
};

TEST_F(PropShopTest, EveryRowIsOfferedWithItsTitlePriceIconAndFirstCount) {
    EXPECT_EQ(Shop()->ui->cont_gift->SelectedIndex(), 1) << "giftOff";
    EXPECT_TRUE(UICtrl<RedeemUICtrl>("RedeemUICtrl")->giftOnUi() == nullptr);
    EXPECT_TRUE(SentOf("C2S_gift_country").empty());
    const auto& rows = PropRedeemVOModel::Instance()->GetVOList();
    ASSERT_EQ(Shop()->ui->list_giftRedeem->NumChildren(), static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const PropRedeemVO& row = rows[static_cast<size_t>(i)];
        UI::MM502_redeem::com_card* tile = Tile(i);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->text_title->Text(), row.Title);
        EXPECT_EQ(tile->btn_card->text_diamondNumber->Text(), std::to_string(row.Coins));
        EXPECT_EQ(tile->com_img->gld_giftOff->Url(), "ui://A000_common/" + row.IconName);
        // The tile shows just the first count, even for a row that adds several props.
        EXPECT_EQ(tile->com_img->text_propCount->Text(), "x" + std::to_string(row.addCount[0]));
        // Here page 0 is the gift-off picture, while the shop's controller of the same name uses
        // page 1 for its gift-off side.
        EXPECT_EQ(tile->com_img->cont_gift->SelectedIndex(), 0) << "the giftOff picture";
    }
}

// Fills a row by hand and checks it against four prop counts, whose valid indexes are 0 to 3.
TEST_F(PropShopTest, ARowNamingPropsItCannotAddIsNotOffered) {
    PropRedeemVO row(nullptr);
    row.propIndex = {0, 2};
    row.addCount = {1, 3};
    EXPECT_TRUE(ProjectApp::GiftOffRedeemUI::Offerable(row, 4));
    // Index 4 is the first one outside four counts; adding to it would write past the end of the
    // prop list.
    row.propIndex = {0, 4};
    EXPECT_FALSE(ProjectApp::GiftOffRedeemUI::Offerable(row, 4)) << "outside the counts";
    row.propIndex = {0, 2};
    // Two props but one count: the second prop would have no amount to add.
    row.addCount = {1};
    EXPECT_FALSE(ProjectApp::GiftOffRedeemUI::Offerable(row, 4)) << "a count short";
}

// Tries both sides of the price in one test. The refused tap must send nothing, so the single
// request found at the end belongs to the second tap.
TEST_F(PropShopTest, ABalanceEqualToThePriceBuysAndOneCoinLessDoesNot) {
    const PropRedeemVO& hammer = Row(0);
    SetCoins(hammer.Coins - 1);
    Buy(0);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Not enough coins"}));
    EXPECT_TRUE(SentOf("C2S_update_credit").empty());
    SetCoins(hammer.Coins);
    Buy(0);
    const auto asks = SentOf("C2S_update_credit");
    ASSERT_EQ(asks.size(), 1u);
    // The change is the price with a minus sign, and conf_pos names the table, the row index and
    // the column it came from.
    EXPECT_EQ(asks[0]["change"], -hammer.Coins);
    EXPECT_EQ(asks[0]["conf_pos"], QuorelCore::Json::array({"PropRedeem", 0, "Coins"}));
}

// The delivery depends on which request is answered, not on the balance in the answer: 7777 is not
// 5000 less the price, yet the props arrive.
TEST_F(PropShopTest, PropsComeWithTheAnswerToTheirOwnRequestWhateverItsBalance) {
    const PropRedeemVO& package = Row(4);
    SetCoins(5000);
    const std::vector<int32_t> before = Props();
    Buy(4);
    EXPECT_EQ(Props(), before) << "nothing before the server answers";
    Buy(4);
    EXPECT_EQ(SentOf("C2S_update_credit").size(), 1u) << "one purchase waits at a time";
    CoinAnswer(7777);  // the balance after other roads' changes too
    std::vector<int32_t> after = before;
    // The two lists run side by side: propIndex[i] says which count grows and addCount[i] by how
    // much.
    for (size_t i = 0; i < package.propIndex.size(); ++i) {
        after[static_cast<size_t>(package.propIndex[i])] += package.addCount[i];
    }
    EXPECT_EQ(Props(), after);
    EXPECT_EQ(toasts, (std::vector<std::string>{Lang("SUCCESS")}));
    EXPECT_EQ(events, (std::vector<std::string>{"shop_item_package_buy_times"}));
    EXPECT_NE(Shop(), nullptr) << "the shop stays open";
    // This answer carries the balance one might expect, but the purchase is already settled, so it
    // must not deliver a second time.
    CoinAnswer(5000 - package.Coins);
    EXPECT_EQ(Props(), after) << "one purchase, one delivery";
}

// A coin request sent before the purchase is answered first: that answer, even a refusal, is
// not the purchase's. An answer that comes late still delivers.
TEST_F(PropShopTest, AnEarlierCoinRequestsAnswerIsNotThePurchasesAndALateOneStillDelivers) {
    SetCoins(5000);
    const std::vector<int32_t> before = Props();
    // Sends a coin request of its own ahead of the purchase. Answers are matched in the order of
    // sending, so the first one belongs to this request.
    PreferencesMgr::Instance()->SaveCredit(20, Row(0), "Coins");
    Buy(0);
    ASSERT_EQ(SentOf("C2S_update_credit").size(), 2u);
    CoinAnswer(5000, "REFUSED: not the purchase's");
    EXPECT_EQ(Props(), before);
    EXPECT_TRUE(toasts.empty());
    // Half a minute without an answer must neither fail the purchase nor forget it.
    Step(30.0);
    EXPECT_TRUE(toasts.empty()) << "no time limit fails it";
    CoinAnswer(5000 - Row(0).Coins);
    std::vector<int32_t> after = before;
    after[static_cast<size_t>(Row(0).propIndex[0])] += Row(0).addCount[0];
    EXPECT_EQ(Props(), after);
    EXPECT_EQ(toasts, (std::vector<std::string>{Lang("SUCCESS")}));
}

TEST_F(PropShopTest, ARefusalOrALostConnectionAddsNothingAndToastsForFailure) {
    SetCoins(5000);
    const std::vector<int32_t> before = Props();
    Buy(0);
    CoinAnswer(5000, "REFUSED: the balance does not cover it");
    EXPECT_EQ(Props(), before);
    EXPECT_EQ(toasts, (std::vector<std::string>{Lang("For failure")}));
    // The refusal has ended the first purchase. Otherwise this tap would be ignored, as a second
    // tap is while one waits.
    Buy(1);
    EXPECT_EQ(SentOf("C2S_update_credit").size(), 2u) << "free to buy again";
    // A lost connection fails the waiting purchase at once, without a step. The toasts aren't
    // cleared, so the list now holds both failures.
    QuorelCore::AppDispatcher::Instance()->Dispatch(QuorelCore::AppMsg::WebSocketServer_Disconnect);
    EXPECT_EQ(toasts, (std::vector<std::string>{Lang("For failure"), Lang("For failure")}));
    CoinAnswer(5000 - Row(1).Coins);
    EXPECT_EQ(Props(), before) << "an answer after the connection was lost is no one's";
    EXPECT_TRUE(events.empty());
}

// Needs no shop or fixture, because the event name depends on the id alone. Ids start at 1, while
// Row() counts from 0: the package bought as Row(4) logs the event listed here under 5. An id
// outside 1 to 5 gives an empty name.
TEST(PropRedeemOrderTest, EachOfferHasItsStatisticEventAndOthersNone) {
    const std::pair<int32_t, const char*> cases[] = {
        {1, "shop_item_hammer_buy_times"},
        {2, "shop_item_brush_buy_times"},
        {3, "shop_item_tranposition_buy_times"},
        {4, "shop_item_meteor_buy_times"},
        {5, "shop_item_package_buy_times"},
        {6, ""},
        {0, ""},
    };
    for (const auto& [id, event] : cases) {
        EXPECT_EQ(ProjectApp::PropRedeemOrder::EventOf(id), event) << id;
    }
}

}  // namespace
